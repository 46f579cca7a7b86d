#include "engine/deadline/deadline.h"

#include <stdexcept>

namespace qw {
namespace {

using Rule = DeadlineStep::Rule;

DeadlineStep Step(Rule rule, Day day, Day from = 0, std::int64_t count = 0, std::size_t index = 0) {
    return DeadlineStep{rule, day, from, count, index};
}

// Far more days than the whole date range: anything larger cannot end inside it.
constexpr std::int64_t kCountBeyondRange = 10'000'000;

// The last day of a period of `days` days (§ 188 (1)).
Day EndOfDays(Day start, std::int64_t days, DeadlineStart kind) {
    if (kind == DeadlineStart::Event) return IntervalAdd(Interval::Day, days, start);
    if (days == 0) return start;  // the start day itself
    return IntervalAdd(Interval::Day, days - 1, start);
}

// The last day of a period of whole months (§ 188 (2) and (3)), with its step.
Day EndOfMonths(Day start, std::int64_t months, DeadlineStart kind,
                std::vector<DeadlineStep>& steps) {
    const Day sameDay = IntervalAdd(Interval::Month, months, start);  // clipped to month end
    const bool dayMissing = DayOfMonth(sameDay) != DayOfMonth(start);
    if (dayMissing) {
        // The day of that number (or the day before it, for § 187 (2)) is missing from
        // the last month: the period ends with that month.
        steps.push_back(Step(Rule::MissingDayLastOfMonth, sameDay));
        return sameDay;
    }
    if (kind == DeadlineStart::Event) {
        steps.push_back(Step(Rule::SameNameOrNumber, sameDay));
        return sameDay;
    }
    const Day end = sameDay - 1;
    steps.push_back(Step(Rule::DayBeforeSameNameOrNumber, end));
    return end;
}

}  // namespace

bool IsDeadlineCountAllowed(std::int64_t count, DeadlineUnit unit, DeadlineStart kind) {
    if (count > 0) return true;
    return count == 0 && unit == DeadlineUnit::Days && kind == DeadlineStart::DayBegins;
}

bool IsDeadlineWorkday(Day day, const HolidayLookup& holidays, SkippedDay* why) {
    SkippedDay reason{day, SkipReason::Saturday, {}};
    std::string holiday = holidays ? holidays(day) : std::string();
    const Weekday weekday = WeekdayOf(day);
    if (!holiday.empty()) {
        reason.reason = SkipReason::Holiday;
        reason.holiday = std::move(holiday);
    } else if (weekday == Weekday::Saturday) {
        reason.reason = SkipReason::Saturday;
    } else if (weekday == Weekday::Sunday) {
        reason.reason = SkipReason::Sunday;
    } else {
        return true;
    }
    if (why != nullptr) *why = std::move(reason);
    return false;
}

DeadlineResult CalculateDeadline(const DeadlineRequest& request, const HolidayLookup& holidays) {
    if (!IsDeadlineCountAllowed(request.count, request.unit, request.kind)) {
        throw std::invalid_argument("deadline count not allowed");
    }
    CheckedDay(request.start);
    if (request.count > kCountBeyondRange) throw DateRangeError("date out of range");

    DeadlineResult result;
    auto& steps = result.steps;
    const Day start = request.start;
    steps.push_back(Step(
        request.kind == DeadlineStart::Event ? Rule::EventDayNotCounted : Rule::FirstDayCounted,
        start));

    const std::int64_t n = request.count;
    Day end = start;
    switch (request.unit) {
        case DeadlineUnit::HalfMonths:
            steps.push_back(Step(Rule::HalfMonthsAsDays, 0, 0, n));
            end = EndOfDays(start, 15 * n, request.kind);
            steps.push_back(Step(Rule::DaysEnd, end, 0, 15 * n));
            break;
        case DeadlineUnit::Days:
            end = EndOfDays(start, n, request.kind);
            steps.push_back(Step(Rule::DaysEnd, end, 0, n));
            break;
        case DeadlineUnit::Weeks:
            // The same weekday n weeks on, or the day before it.
            end = IntervalAdd(Interval::WeekOfYear, n, start);
            if (request.kind == DeadlineStart::DayBegins) --end;
            steps.push_back(Step(request.kind == DeadlineStart::Event
                                     ? Rule::SameNameOrNumber
                                     : Rule::DayBeforeSameNameOrNumber,
                                 end));
            break;
        case DeadlineUnit::Months:
            end = EndOfMonths(start, n, request.kind, steps);
            break;
        case DeadlineUnit::Years:
            end = EndOfMonths(start, 12 * n, request.kind, steps);
            break;
        case DeadlineUnit::MonthsAndAHalf: {
            const Day monthsEnd = EndOfMonths(start, n, request.kind, steps);
            end = IntervalAdd(Interval::Day, 15, monthsEnd);
            steps.push_back(Step(Rule::HalfMonthCountedLast, end, monthsEnd));
            break;
        }
    }
    result.unshiftedEnd = CheckedDay(end);

    if (!request.shiftToWorkday) {
        steps.push_back(Step(Rule::ShiftNotApplied, end));
        result.end = end;
        return result;
    }
    SkippedDay why;
    while (!IsDeadlineWorkday(end, holidays, &why)) {
        steps.push_back(Step(Rule::NotAWorkday, end, 0, 0, result.skipped.size()));
        result.skipped.push_back(std::move(why));
        end = CheckedDay(end + 1);
    }
    steps.push_back(Step(result.skipped.empty() ? Rule::EndIsWorkday : Rule::NextWorkday, end));
    result.end = end;
    return result;
}

}  // namespace qw

#include "engine/deadline/deadline.h"

#include <stdexcept>

namespace qw {
namespace {

using Rule = DeadlineStep::Rule;

DeadlineStep Step(Rule rule, Day day, Day from = 0, std::int64_t count = 0, std::size_t index = 0) {
    return DeadlineStep{rule, day, from, count, index};
}

// From this day on, a posted notice counts as received on the fourth day after posting,
// before it on the third: § 122 (2) Nr. 1 AO, § 41 (2) VwVfG and § 37 (2) SGB X as
// amended by the Postrechtsmodernisierungsgesetz of 15.07.2024 (BGBl. 2024 I Nr. 236), in
// force from 01.01.2025; Art. 97 EGAO as amended by its Art. 21 applies the four days to
// notices posted after 31.12.2024.
constexpr Day kFourDayReceiptFrom = CivilDay(Year{2025}, Month::January, 1);

// Far more days than the whole date range: anything larger cannot end inside it.
constexpr std::int64_t kCountBeyondRange = 10'000'000;

// The day of birth counts like the first day of a period (§ 187 (2) S. 2).
bool CountsFirstDay(DeadlineStart kind) {
    return kind != DeadlineStart::Event;
}

// The last day of a period of `days` days (§ 188 (1)).
Day EndOfDays(Day start, std::int64_t days, DeadlineStart kind) {
    if (!CountsFirstDay(kind)) return IntervalAdd(Interval::Day, days, start);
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
    if (!CountsFirstDay(kind)) {
        steps.push_back(Step(Rule::SameNameOrNumber, sameDay));
        return sameDay;
    }
    const Day end = sameDay - 1;
    steps.push_back(Step(Rule::DayBeforeSameNameOrNumber, end));
    return end;
}

// The last day the counting rules give for a period from `start` (§§ 188, 189), with the
// steps that explain it.
Day CountedEnd(Day start, std::int64_t n, DeadlineUnit unit, DeadlineStart kind,
               std::vector<DeadlineStep>& steps) {
    switch (unit) {
        case DeadlineUnit::HalfMonths: {
            steps.push_back(Step(Rule::HalfMonthsAsDays, 0, 0, n));
            const Day end = EndOfDays(start, 15 * n, kind);
            steps.push_back(Step(Rule::DaysEnd, end, 0, 15 * n));
            return end;
        }
        case DeadlineUnit::Days: {
            const Day end = EndOfDays(start, n, kind);
            steps.push_back(Step(Rule::DaysEnd, end, 0, n));
            return end;
        }
        case DeadlineUnit::Weeks: {
            // The same weekday n weeks on, or the day before it.
            Day end = IntervalAdd(Interval::WeekOfYear, n, start);
            if (CountsFirstDay(kind)) --end;
            steps.push_back(Step(
                CountsFirstDay(kind) ? Rule::DayBeforeSameNameOrNumber : Rule::SameNameOrNumber,
                end));
            return end;
        }
        case DeadlineUnit::Months:
            return EndOfMonths(start, n, kind, steps);
        case DeadlineUnit::Years:
            return EndOfMonths(start, 12 * n, kind, steps);
        case DeadlineUnit::MonthsAndAHalf: {
            const Day monthsEnd = EndOfMonths(start, n, kind, steps);
            const Day end = IntervalAdd(Interval::Day, 15, monthsEnd);
            steps.push_back(Step(Rule::HalfMonthCountedLast, end, monthsEnd));
            return end;
        }
    }
    return start;
}

Day CountedEnd(Day start, std::int64_t n, DeadlineUnit unit) {
    std::vector<DeadlineStep> ignored;
    return CountedEnd(start, n, unit, DeadlineStart::Event, ignored);
}

// A first guess of the latest day of receipt, within a few days of the answer.
Day BackwardGuess(Day target, std::int64_t n, DeadlineUnit unit) {
    switch (unit) {
        case DeadlineUnit::Days:
            return target - n;
        case DeadlineUnit::Weeks:
            return target - 7 * n;
        case DeadlineUnit::HalfMonths:
            return target - 15 * n;
        case DeadlineUnit::Months:
            return IntervalAdd(Interval::Month, -n, target);
        case DeadlineUnit::Years:
            return IntervalAdd(Interval::Month, -12 * n, target);
        case DeadlineUnit::MonthsAndAHalf:
            return IntervalAdd(Interval::Month, -n, target - 15);
    }
    return target;
}

// The latest day whose period, counted forward from an event on that day, is over by the
// end of `target`. The forward end never falls as the day moves on, so the guess is
// walked to the last day that still fits.
Day LatestReceipt(Day target, std::int64_t n, DeadlineUnit unit) {
    Day day = BackwardGuess(target, n, unit);
    while (CountedEnd(day + 1, n, unit) <= target) ++day;
    while (CountedEnd(day, n, unit) > target) --day;
    return day;
}

// Appends the step naming the place once, before the first day tested for holidays.
void NamePlace(const DeadlineRequest& request, std::vector<DeadlineStep>& steps) {
    if (request.placeName.empty()) return;
    for (const DeadlineStep& step : steps) {
        if (step.rule == Rule::PlaceHolidays) return;
    }
    steps.push_back(Step(Rule::PlaceHolidays, 0));
}

// `day`, or the first working day after it, with a step `skip` for each day passed over.
Day FirstWorkdayFrom(Day day, const HolidayLookup& holidays, Rule skip,
                     std::vector<SkippedDay>& skipped, std::vector<DeadlineStep>& steps) {
    SkippedDay why;
    while (!IsDeadlineWorkday(day, holidays, &why)) {
        steps.push_back(Step(skip, day, 0, 0, skipped.size()));
        skipped.push_back(std::move(why));
        day = CheckedDay(day + 1);
    }
    return day;
}

// The deemed receipt of a posted notice (§ 122 (2) AO and its twins), moved off a
// Saturday, Sunday or holiday unless the social-law rule keeps it.
Day ReceiptDay(const DeadlineRequest& request, const HolidayLookup& holidays,
               DeadlineResult& result) {
    auto& steps = result.steps;
    Day day = CheckedDay(DeemedReceiptDay(request.start));
    steps.push_back(Step(Rule::PostedDeemedDay, day, request.start, day - request.start));
    if (IsDeadlineWorkday(day, holidays)) return day;
    if (request.socialLaw) {
        // BSG, 06.05.2010, B 14 AS 12/09 R: § 37 (2) SGB X fixes the day itself.
        steps.push_back(Step(Rule::PostedNotMoved, day));
        return day;
    }
    // BFH, 14.10.2003, IX R 68/98: § 108 (3) AO moves the deemed day.
    NamePlace(request, steps);
    day = FirstWorkdayFrom(day, holidays, Rule::PostedNotAWorkday, result.receiptSkipped, steps);
    steps.push_back(Step(Rule::PostedMoved, day));
    return day;
}

// The reminder `days` before `end`, brought forward to a working day; refused when it is
// longer than the period of `periodDays` days.
std::optional<Day> ReminderDay(const DeadlineRequest& request, Day end, std::int64_t periodDays,
                               const HolidayLookup& holidays) {
    const std::int64_t days = request.reminderDays;
    if (days == 0 || (days > periodDays && request.reminderIsDefault)) return std::nullopt;
    if (days > periodDays) throw DeadlineInputError(DeadlineProblem::ReminderTooLong);
    Day reminder = end - days;
    while (!IsDeadlineWorkday(reminder, holidays) && reminder > kMinDay) --reminder;
    return CheckedDay(reminder);
}

DeadlineResult CalculateBackward(const DeadlineRequest& request, const HolidayLookup& holidays) {
    DeadlineResult result;
    result.placeName = request.placeName;
    auto& steps = result.steps;
    const Day target = request.start;
    steps.push_back(Step(Rule::BackwardTarget, target));
    const Day latest = CheckedDay(LatestReceipt(target, request.count, request.unit));
    steps.push_back(Step(Rule::EventDayNotCounted, latest));
    const Day forwardEnd =
        CountedEnd(latest, request.count, request.unit, DeadlineStart::Event, steps);
    steps.push_back(Step(Rule::BackwardLatest, latest, forwardEnd));
    // § 193 never shortens a notice period (BGH, 17.02.2005, III ZR 172/04).
    steps.push_back(Step(Rule::BackwardNoShift, latest));
    result.end = latest;
    result.unshiftedEnd = latest;
    result.reminder = ReminderDay(request, latest, target - latest, holidays);
    return result;
}

}  // namespace

bool IsDeadlineCountAllowed(std::int64_t count, DeadlineUnit unit, DeadlineStart kind) {
    if (count > 0) return true;
    return count == 0 && unit == DeadlineUnit::Days && CountsFirstDay(kind);
}

std::optional<DeadlineProblem> DeadlineRequestProblem(const DeadlineRequest& request) {
    if (!IsDeadlineCountAllowed(request.count, request.unit, request.kind)) {
        return DeadlineProblem::CountNotAllowed;
    }
    if (request.anchor != DeadlineAnchor::Start && request.kind != DeadlineStart::Event) {
        return DeadlineProblem::KindWithAnchor;
    }
    if (request.kind == DeadlineStart::Age && request.unit != DeadlineUnit::Days &&
        request.unit != DeadlineUnit::Months && request.unit != DeadlineUnit::Years) {
        return DeadlineProblem::AgeUnit;
    }
    if (request.reminderDays < 0) return DeadlineProblem::ReminderTooLong;
    return std::nullopt;
}

Day DeemedReceiptDay(Day posted) {
    return posted + (posted >= kFourDayReceiptFrom ? 4 : 3);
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
    if (const auto problem = DeadlineRequestProblem(request)) throw DeadlineInputError(*problem);
    CheckedDay(request.start);
    if (request.count > kCountBeyondRange) throw DateRangeError("date out of range");
    if (request.anchor == DeadlineAnchor::Before) return CalculateBackward(request, holidays);

    DeadlineResult result;
    result.placeName = request.placeName;
    auto& steps = result.steps;
    Day start = request.start;
    switch (request.anchor) {
        case DeadlineAnchor::Posted:
            start = ReceiptDay(request, holidays, result);
            result.received = start;
            steps.push_back(Step(Rule::EventDayNotCounted, start));
            break;
        case DeadlineAnchor::YearEnd:
            start = MakeDate(Year{YearOf(request.start)}, Month::December, 31);
            steps.push_back(Step(Rule::YearEndStart, start));
            break;
        case DeadlineAnchor::Start:
        case DeadlineAnchor::Before:
            steps.push_back(Step(request.kind == DeadlineStart::Event ? Rule::EventDayNotCounted
                                 : request.kind == DeadlineStart::DayBegins ? Rule::FirstDayCounted
                                                                            : Rule::AgeFirstDay,
                                 start));
            break;
    }

    Day end = CountedEnd(start, request.count, request.unit, request.kind, steps);
    result.unshiftedEnd = CheckedDay(end);

    if (request.kind == DeadlineStart::Age) {
        steps.push_back(Step(Rule::AgeNotMoved, end));
    } else if (!request.shiftToWorkday) {
        steps.push_back(Step(Rule::ShiftNotApplied, end));
    } else {
        NamePlace(request, steps);
        end = FirstWorkdayFrom(end, holidays, Rule::NotAWorkday, result.skipped, steps);
        steps.push_back(Step(result.skipped.empty() ? Rule::EndIsWorkday : Rule::NextWorkday, end));
    }
    result.end = end;
    // The period runs from the end of the event's day, or from the start of the first day.
    const Day origin = CountsFirstDay(request.kind) ? start - 1 : start;
    result.reminder = ReminderDay(request, end, end - origin, holidays);
    return result;
}

}  // namespace qw

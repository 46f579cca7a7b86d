#include "engine/planner/leave_plan.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/planner/free_runs.h"
#include "engine/stats/day_kinds.h"

namespace qw {
namespace {

PlannedRun ToDates(const FreeRunOnDays& run, const LeaveCosts& costs, Day firstOfYear) {
    PlannedRun planned{firstOfYear + run.first, firstOfYear + run.last, {}, {}};
    planned.leave.reserve(run.leave.size());
    for (int day : run.leave) {
        planned.leave.push_back(firstOfYear + day);
        if (costs[static_cast<std::size_t>(day)] == kHalfDayCost) {
            planned.halfDays.push_back(firstOfYear + day);
        }
    }
    return planned;
}

std::uint8_t LeaveCostOf(DayKind kind) {
    switch (kind) {
        case DayKind::Workday:
            return kWholeDayCost;
        case DayKind::HalfDay:
            return kHalfDayCost;
        case DayKind::OffWeekday:
        case DayKind::Holiday:
        case DayKind::Closing:
        case DayKind::Absence:
            break;
    }
    return kOffDayCost;
}

}  // namespace

std::vector<bool> OffDaysOfYear(int year, const YearHolidays& holidays) {
    const Day first = DayFromYmd(Year{year}, Month::January, 1);
    const int length = DayFromYmd(Year{year}, Month::December, 31) - first + 1;
    std::vector<bool> off(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const Weekday w = WeekdayOf(first + i);
        off[static_cast<std::size_t>(i)] = w == Weekday::Sunday || w == Weekday::Saturday;
    }
    for (const PlaceHoliday& holiday : holidays) {
        if (holiday.day >= first && holiday.day < first + length) {
            off[static_cast<std::size_t>(holiday.day - first)] = true;
        }
    }
    return off;
}

LeaveCosts LeaveCostsOfYear(int year, const HolidayPlace& place, const CountOptions& options) {
    // The planner has always planned Monday to Friday; only the person's own week moves it.
    CountOptions planned = options;
    planned.sixDayWeek = false;
    const std::vector<DayKind> kinds = DayKindsOfYear(year, place, planned);
    LeaveCosts costs(kinds.size());
    std::transform(kinds.begin(), kinds.end(), costs.begin(), LeaveCostOf);
    return costs;
}

LeaveCosts LeaveCostsOfYear(int year, const HolidayPlace& place, const CountOptions& options,
                            const SchoolHolidays* leaveOnlyWithin) {
    LeaveCosts costs = LeaveCostsOfYear(year, place, options);
    if (leaveOnlyWithin == nullptr) return costs;
    const Day firstOfYear = DayFromYmd(Year{year}, Month::January, 1);
    std::vector<bool> allowed(costs.size());
    for (std::size_t i = 0; i < costs.size(); ++i) {
        allowed[i] = leaveOnlyWithin->Contains(firstOfYear + static_cast<int>(i));
    }
    return WithLeaveOnlyOn(std::move(costs), allowed);
}

LeavePlan PlanLeave(int year, const HolidayPlace& place, LeaveHalves leave,
                    const CountOptions& options, const SchoolHolidays* leaveOnlyWithin) {
    if (!IsPlannableYear(year)) throw std::out_of_range("year outside 100..9999");
    if (!IsPlannableLeave(leave)) throw std::out_of_range("leave outside 0..60 days");
    const Day firstOfYear = DayFromYmd(Year{year}, Month::January, 1);
    const LeaveCosts costs = LeaveCostsOfYear(year, place, options, leaveOnlyWithin);

    LeavePlan plan;
    plan.year = year;
    plan.leaveHalvesAllowed = leave.halves;
    for (const FreeRunOnDays& run : FreeRunsOfLeave(costs, BestLeaveDays(costs, leave.halves))) {
        plan.runs.push_back(ToDates(run, costs, firstOfYear));
        plan.freeDays += run.Length();
        plan.leaveHalves += LeaveHalvesOf(costs, run.leave);
    }
    for (const FreeRunOnDays& run :
         BestSingleRuns(costs, LeaveHalves::Days(kSingleRunMaxLeave).halves, kSingleRunsPerLeave)) {
        plan.bestSingle.push_back(ToDates(run, costs, firstOfYear));
    }
    return plan;
}

std::optional<LeaveHalves> ParseLeaveDays(std::string_view text) {
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    if (whole.empty() || whole.size() > 2) return std::nullopt;
    int days = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        days = days * 10 + (c - '0');
    }
    if (separator == std::string_view::npos) return LeaveHalves::Days(days);
    const std::string_view fraction = text.substr(separator + 1);
    if (fraction == "0" || fraction == "00") return LeaveHalves::Days(days);
    if (fraction == "5" || fraction == "50") return LeaveHalves{2 * days + 1};
    return std::nullopt;
}

std::string IsoDate(Day day) {
    const Ymd ymd = YmdFromDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
    return text;
}

}  // namespace qw

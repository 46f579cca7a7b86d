#include "engine/planner/leave_plan.h"

#include <cstdio>
#include <stdexcept>

#include "engine/planner/free_runs.h"

namespace qw {
namespace {

PlannedRun ToDates(const FreeRunOnDays& run, Day firstOfYear) {
    PlannedRun planned{firstOfYear + run.first, firstOfYear + run.last, {}};
    planned.leave.reserve(run.leave.size());
    for (int day : run.leave) planned.leave.push_back(firstOfYear + day);
    return planned;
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

LeavePlan PlanLeave(int year, const HolidayPlace& place, int leaveDays) {
    if (!IsPlannableYear(year)) throw std::out_of_range("year outside 100..9999");
    if (!IsPlannableLeave(leaveDays)) throw std::out_of_range("leave days outside 0..60");
    const Day firstOfYear = DayFromYmd(Year{year}, Month::January, 1);
    const std::vector<bool> off = OffDaysOfYear(year, HolidaysOfYear(year, place));

    LeavePlan plan;
    plan.year = year;
    plan.leaveDaysAllowed = leaveDays;
    for (const FreeRunOnDays& run : FreeRunsOfLeave(off, BestLeaveDays(off, leaveDays))) {
        plan.runs.push_back(ToDates(run, firstOfYear));
        plan.freeDays += run.Length();
        plan.leaveDays += static_cast<int>(run.leave.size());
    }
    for (const FreeRunOnDays& run : BestSingleRuns(off, kSingleRunMaxLeave, kSingleRunsPerLeave)) {
        plan.bestSingle.push_back(ToDates(run, firstOfYear));
    }
    return plan;
}

std::string IsoDate(Day day) {
    const Ymd ymd = YmdFromDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
    return text;
}

}  // namespace qw

#pragma once
// The leave planner of a calendar year: where N days of leave give the most time off.
//
// A day of the year is off when it is a Saturday, a Sunday or a statutory holiday of the
// chosen place; every other day is a working day. Free runs are cut at 1 January and
// 31 December.

#include <string>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/holiday_place.h"
#include "engine/holidays/holidays_of_year.h"

namespace qw {

inline constexpr int kPlanFirstYear = 100;
inline constexpr int kPlanLastYear = 9999;
inline constexpr int kMaxPlannedLeaveDays = 60;
// The best single runs: this many for each number of leave days from 1 to kSingleRunMaxLeave.
inline constexpr int kSingleRunMaxLeave = 5;
inline constexpr std::size_t kSingleRunsPerLeave = 10;

struct PlannedRun {
    Day from = 0;
    Day to = 0;
    std::vector<Day> leave;  // ascending
    int FreeDays() const { return to - from + 1; }
    int LeaveDays() const { return static_cast<int>(leave.size()); }
    friend bool operator==(const PlannedRun&, const PlannedRun&) = default;
};

struct LeavePlan {
    int year = 0;
    int leaveDaysAllowed = 0;  // N asked for
    int freeDays = 0;          // the score: the days of all runs
    int leaveDays = 0;         // leave days the plan takes (at most N)
    std::vector<PlannedRun> runs;
    std::vector<PlannedRun> bestSingle;
};

// True when the planner takes this year and number of leave days.
inline bool IsPlannableYear(int year) {
    return year >= kPlanFirstYear && year <= kPlanLastYear;
}
inline bool IsPlannableLeave(int leaveDays) {
    return leaveDays >= 0 && leaveDays <= kMaxPlannedLeaveDays;
}

// Off days of the year, 1 January first.
std::vector<bool> OffDaysOfYear(int year, const YearHolidays& holidays);

// Throws std::out_of_range for a year or a number of leave days the planner does not take.
LeavePlan PlanLeave(int year, const HolidayPlace& place, int leaveDays);

// ISO 8601 "yyyy-mm-dd".
std::string IsoDate(Day day);

}  // namespace qw

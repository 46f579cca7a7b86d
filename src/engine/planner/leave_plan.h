#pragma once
// The leave planner of a calendar year: where N days of leave give the most time off.
//
// Without a working pattern of the person's own, a day of the year is off when it is a
// Saturday, a Sunday or a statutory holiday of the chosen place, and every other day is a
// working day; the six-day week does not change that. With a pattern the days off are
// those it gives (its weekdays off, holidays, closing days and absences), Monday to Friday
// worked unless it gives its own week, and a half day costs half a leave day. Leave is
// counted in half days throughout. Free runs are cut at 1 January and 31 December.
//
// Leave may be kept inside given ranges (the school holidays): a working day outside them
// is never taken, while the days off outside still join the free runs as always.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/holiday_place.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/planner/free_runs.h"
#include "engine/stats/count_options.h"
#include "engine/stats/school_holidays.h"

namespace qw {

inline constexpr int kPlanFirstYear = 100;
inline constexpr int kPlanLastYear = 9999;
inline constexpr int kMaxPlannedLeaveDays = 60;
// The best single runs: the longest few for each leave from half a day to kSingleRunMaxLeave
// days, in steps of half a day. Without half days only the whole days 1 to 5 occur.
inline constexpr int kSingleRunMaxLeave = 5;
inline constexpr std::size_t kSingleRunsPerLeave = 10;

// An amount of leave in half days: LeaveHalves{21} is 10,5 days.
struct LeaveHalves {
    int halves = 0;
    static constexpr LeaveHalves Days(int days) { return LeaveHalves{2 * days}; }
    friend constexpr bool operator==(LeaveHalves, LeaveHalves) = default;
};
inline constexpr LeaveHalves kMaxPlannedLeave = LeaveHalves::Days(kMaxPlannedLeaveDays);

// Leave days as typed: whole days or with a half, "10", "10,5", "10.5" (also "10,0",
// "10,50"), at most two digits before the separator; nullopt for anything else, "10,3"
// among them. The window and the command line read the same forms.
std::optional<LeaveHalves> ParseLeaveDays(std::string_view text);

struct PlannedRun {
    Day from = 0;
    Day to = 0;
    std::vector<Day> leave;     // ascending
    std::vector<Day> halfDays;  // the leave days that cost half a day, ascending
    int FreeDays() const { return to - from + 1; }
    int LeaveInHalves() const {
        return 2 * static_cast<int>(leave.size()) - static_cast<int>(halfDays.size());
    }
    friend bool operator==(const PlannedRun&, const PlannedRun&) = default;
};

struct LeavePlan {
    int year = 0;
    int leaveHalvesAllowed = 0;  // N asked for, in half days
    int freeDays = 0;            // the score: the days of all runs
    int leaveHalves = 0;         // the leave the plan takes (at most N), in half days
    std::vector<PlannedRun> runs;
    std::vector<PlannedRun> bestSingle;
};

// True when the planner takes this year and amount of leave.
inline bool IsPlannableYear(int year) {
    return year >= kPlanFirstYear && year <= kPlanLastYear;
}
inline bool IsPlannableLeave(LeaveHalves leave) {
    return leave.halves >= 0 && leave.halves <= kMaxPlannedLeave.halves;
}
inline bool IsPlannableLeave(int leaveDays) {
    return leaveDays >= 0 && leaveDays <= kMaxPlannedLeaveDays;
}

// Off days of the year without a pattern, 1 January first: Saturdays, Sundays and
// `holidays`.
std::vector<bool> OffDaysOfYear(int year, const YearHolidays& holidays);

// What each day of the year costs as leave, 1 January first (see the top of this file).
LeaveCosts LeaveCostsOfYear(int year, const HolidayPlace& place, const CountOptions& options);

// The same with the working days outside `leaveOnlyWithin` made kNoLeaveCost; null: no limit.
LeaveCosts LeaveCostsOfYear(int year, const HolidayPlace& place, const CountOptions& options,
                            const SchoolHolidays* leaveOnlyWithin);

// Throws std::out_of_range for a year or an amount of leave the planner does not take.
// `leaveOnlyWithin` null: leave may fall on any working day.
LeavePlan PlanLeave(int year, const HolidayPlace& place, LeaveHalves leave,
                    const CountOptions& options = {},
                    const SchoolHolidays* leaveOnlyWithin = nullptr);
// Whole days of leave.
inline LeavePlan PlanLeave(int year, const HolidayPlace& place, int leaveDays,
                           const CountOptions& options = {},
                           const SchoolHolidays* leaveOnlyWithin = nullptr) {
    if (!IsPlannableLeave(leaveDays)) throw std::out_of_range("leave days outside 0..60");
    return PlanLeave(year, place, LeaveHalves::Days(leaveDays), options, leaveOnlyWithin);
}

// ISO 8601 "yyyy-mm-dd".
std::string IsoDate(Day day);

}  // namespace qw

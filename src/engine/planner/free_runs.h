#pragma once
// Leave planning on a row of days, each off or a working day that costs leave: a whole
// working day two half days, a half working day one.
//
// Taking some working days as leave, the free runs are the maximal runs of consecutive days
// that are off or on leave; the row's ends cut them. A choice of leave days scores the total
// length of the free runs that hold at least one leave day.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qw {

// What each day of the row costs as leave, in half days.
using LeaveCosts = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kOffDayCost = 0;
inline constexpr std::uint8_t kHalfDayCost = 1;
inline constexpr std::uint8_t kWholeDayCost = 2;
// A working day that may not be taken as leave (outside the days the person may take it):
// it ends a free run like any working day without leave.
inline constexpr std::uint8_t kNoLeaveCost = 255;

inline constexpr bool MayTakeLeave(std::uint8_t cost) {
    return cost != kOffDayCost && cost != kNoLeaveCost;
}

// A row of off days and whole working days.
LeaveCosts WholeDayCosts(const std::vector<bool>& off);

// `costs` with every working day where `allowed` is false made kNoLeaveCost; off days stay
// off. `allowed` has one flag a day.
LeaveCosts WithLeaveOnlyOn(LeaveCosts costs, const std::vector<bool>& allowed);

// Days are indices into the row.
struct FreeRunOnDays {
    int first = 0;
    int last = 0;
    std::vector<int> leave;  // ascending, never empty
    int Length() const { return last - first + 1; }
    friend bool operator==(const FreeRunOnDays&, const FreeRunOnDays&) = default;
};

// The leave of `days`, in half days.
int LeaveHalvesOf(const LeaveCosts& costs, const std::vector<int>& days);

// The free runs that hold a leave day, in order; `leave` ascending days that may be taken.
std::vector<FreeRunOnDays> FreeRunsOfLeave(const LeaveCosts& costs, const std::vector<int>& leave);

// The best choice of leave days costing at most `maxHalves`: the highest score, then the
// least leave, then the earliest (the leave days compared in order). A dynamic programme
// over the days, linear in days times maxHalves.
std::vector<int> BestLeaveDays(const LeaveCosts& costs, int maxHalves);

// The best single free runs: for each leave from one half day to `maxHalvesPerRun` halves
// the `countPerLeave` longest (the earliest first among equals), all of them ordered by days
// per leave day, then the earliest first day, then less leave. A row without half days has
// runs of whole days only, so its groups are those of 1, 2, … leave days.
std::vector<FreeRunOnDays> BestSingleRuns(const LeaveCosts& costs, int maxHalvesPerRun,
                                          std::size_t countPerLeave);

// The same on a row of whole days, leave counted in days.
inline std::vector<FreeRunOnDays> FreeRunsOfLeave(const std::vector<bool>& off,
                                                  const std::vector<int>& leave) {
    return FreeRunsOfLeave(WholeDayCosts(off), leave);
}
inline std::vector<int> BestLeaveDays(const std::vector<bool>& off, int maxLeave) {
    return BestLeaveDays(WholeDayCosts(off), 2 * maxLeave);
}
inline std::vector<FreeRunOnDays> BestSingleRuns(const std::vector<bool>& off, int maxLeavePerRun,
                                                 std::size_t countPerLeave) {
    return BestSingleRuns(WholeDayCosts(off), 2 * maxLeavePerRun, countPerLeave);
}

}  // namespace qw

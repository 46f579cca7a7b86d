#pragma once
// Leave planning on a row of days, each off (weekend, holiday) or a working day.
//
// Taking some working days as leave, the free runs are the maximal runs of consecutive days
// that are off or on leave; the row's ends cut them. A choice of leave days scores the total
// length of the free runs that hold at least one leave day.

#include <cstddef>
#include <vector>

namespace qw {

// Days are indices into the row.
struct FreeRunOnDays {
    int first = 0;
    int last = 0;
    std::vector<int> leave;  // ascending, never empty
    int Length() const { return last - first + 1; }
    friend bool operator==(const FreeRunOnDays&, const FreeRunOnDays&) = default;
};

// The free runs that hold a leave day, in order; `leave` ascending working days.
std::vector<FreeRunOnDays> FreeRunsOfLeave(const std::vector<bool>& off,
                                           const std::vector<int>& leave);

// The best choice of at most `maxLeave` leave days: the highest score, then the fewest leave
// days, then the earliest (the leave days compared in order). A dynamic programme over the
// days, linear in days times maxLeave.
std::vector<int> BestLeaveDays(const std::vector<bool>& off, int maxLeave);

// The best single free runs: for each number of leave days from 1 to maxLeavePerRun the
// `countPerLeave` longest (the earliest first among equals), all of them ordered by days per
// leave day, then the earliest first day, then fewer leave days.
std::vector<FreeRunOnDays> BestSingleRuns(const std::vector<bool>& off, int maxLeavePerRun,
                                          std::size_t countPerLeave);

}  // namespace qw

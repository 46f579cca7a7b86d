#include "engine/planner/free_runs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qw {
namespace {

// A plan's worth as one number: the score first, then fewer leave days (at most 127).
constexpr int kScoreUnit = 128;
constexpr int kLeaveCost = 1;
constexpr int kImpossible = -1'000'000'000;

// Where the walk stands before a day, looking at the day before it:
enum Walk : std::uint8_t {
    kAfterWork = 0,    // a working day without leave (or the row's start): a run may begin
    kFreeNoLeave = 1,  // in a free run that stays without leave (does not count)
    kCounting = 2,     // in a free run that holds a leave day (counts)
    kCommitted = 3,    // in a free run that counts, its first leave day still to come
};
constexpr int kWalks = 4;

int Add(int value, int gain) {
    return value <= kImpossible / 2 ? kImpossible : value + gain;
}

}  // namespace

std::vector<FreeRunOnDays> FreeRunsOfLeave(const std::vector<bool>& off,
                                           const std::vector<int>& leave) {
    std::vector<FreeRunOnDays> runs;
    const int n = static_cast<int>(off.size());
    std::vector<bool> free = off;
    for (int day : leave) free[static_cast<std::size_t>(day)] = true;
    for (int day : leave) {
        if (!runs.empty() && day <= runs.back().last) {
            runs.back().leave.push_back(day);
            continue;
        }
        FreeRunOnDays run;
        run.first = day;
        while (run.first > 0 && free[static_cast<std::size_t>(run.first) - 1]) --run.first;
        run.last = day;
        while (run.last + 1 < n && free[static_cast<std::size_t>(run.last) + 1]) ++run.last;
        run.leave.push_back(day);
        runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<int> BestLeaveDays(const std::vector<bool>& off, int maxLeave) {
    const int n = static_cast<int>(off.size());
    const int capacities = maxLeave + 1;
    // best[(i * capacities + r) * kWalks + w]: the best worth of days i.. with r leave days
    // left, standing in walk w before day i.
    std::vector<int> best(static_cast<std::size_t>(n + 1) * capacities * kWalks, kImpossible);
    const auto at = [&](int i, int r, int w) -> int& {
        return best[(static_cast<std::size_t>(i) * capacities + r) * kWalks + w];
    };
    for (int r = 0; r < capacities; ++r) {
        // A run committed to leave must get it before the row ends.
        at(n, r, kAfterWork) = at(n, r, kFreeNoLeave) = at(n, r, kCounting) = 0;
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int r = 0; r < capacities; ++r) {
            if (off[static_cast<std::size_t>(i)]) {
                at(i, r, kAfterWork) =
                    std::max(at(i + 1, r, kFreeNoLeave), Add(at(i + 1, r, kCommitted), kScoreUnit));
                at(i, r, kFreeNoLeave) = at(i + 1, r, kFreeNoLeave);
                at(i, r, kCounting) = Add(at(i + 1, r, kCounting), kScoreUnit);
                at(i, r, kCommitted) = Add(at(i + 1, r, kCommitted), kScoreUnit);
            } else {
                const int takeLeave =
                    r > 0 ? Add(at(i + 1, r - 1, kCounting), kScoreUnit - kLeaveCost) : kImpossible;
                const int work = at(i + 1, r, kAfterWork);
                at(i, r, kAfterWork) = std::max(work, takeLeave);
                // Leave here would join the free run before it, which did not count.
                at(i, r, kFreeNoLeave) = work;
                at(i, r, kCounting) = std::max(work, takeLeave);
                at(i, r, kCommitted) = takeLeave;
            }
        }
    }

    // Walk forward along the best plans, taking a leave day wherever one of them does:
    // among plans of equal worth, that gives the earliest leave days. Every walk still
    // open has spent the same leave, so only the walk and what it gained so far differ.
    const int target = at(0, maxLeave, kAfterWork);
    std::array<int, kWalks> gained;
    gained.fill(kImpossible);
    gained[kAfterWork] = 0;
    int r = maxLeave;
    std::vector<int> leave;
    const auto reaches = [&](int gain, int i, int rr, int w) {
        return gain > kImpossible / 2 && Add(at(i, rr, w), gain) == target;
    };
    for (int i = 0; i < n; ++i) {
        std::array<int, kWalks> next;
        next.fill(kImpossible);
        const auto step = [&](int from, int to, int gain, int rr) {
            if (gained[from] <= kImpossible / 2) return;
            const int g = gained[from] + gain;
            if (reaches(g, i + 1, rr, to)) next[to] = g;
        };
        if (off[static_cast<std::size_t>(i)]) {
            step(kAfterWork, kFreeNoLeave, 0, r);
            step(kAfterWork, kCommitted, kScoreUnit, r);
            step(kFreeNoLeave, kFreeNoLeave, 0, r);
            step(kCounting, kCounting, kScoreUnit, r);
            step(kCommitted, kCommitted, kScoreUnit, r);
        } else {
            if (r > 0) {
                for (int from : {kAfterWork, kCounting, kCommitted}) {
                    step(from, kCounting, kScoreUnit - kLeaveCost, r - 1);
                }
            }
            if (next[kCounting] > kImpossible / 2) {
                leave.push_back(i);
                --r;
            } else {
                for (int from : {kAfterWork, kFreeNoLeave, kCounting}) step(from, kAfterWork, 0, r);
            }
        }
        gained = next;
    }
    return leave;
}

std::vector<FreeRunOnDays> BestSingleRuns(const std::vector<bool>& off, int maxLeavePerRun,
                                          std::size_t countPerLeave) {
    const int n = static_cast<int>(off.size());
    const auto isOff = [&](int i) { return static_cast<bool>(off[static_cast<std::size_t>(i)]); };
    // A free run begins at the row's start or after a working day without leave, and ends
    // at the row's end or before one; every working day inside it is leave.
    std::vector<std::vector<FreeRunOnDays>> byLeave(static_cast<std::size_t>(maxLeavePerRun) + 1);
    for (int first = 0; first < n; ++first) {
        if (first > 0 && isOff(first - 1)) continue;
        FreeRunOnDays run;
        run.first = first;
        for (int last = first; last < n; ++last) {
            if (!isOff(last)) {
                if (static_cast<int>(run.leave.size()) == maxLeavePerRun) break;
                run.leave.push_back(last);
            }
            if (!run.leave.empty() && (last + 1 == n || !isOff(last + 1))) {
                run.last = last;
                byLeave[run.leave.size()].push_back(run);
            }
        }
    }
    std::vector<FreeRunOnDays> best;
    for (std::vector<FreeRunOnDays>& runs : byLeave) {
        // Same leave, so the longest first; found in order of their first day.
        std::stable_sort(runs.begin(), runs.end(),
                         [](const auto& a, const auto& b) { return a.Length() > b.Length(); });
        const std::size_t kept = std::min(countPerLeave, runs.size());
        best.insert(best.end(), runs.begin(), runs.begin() + static_cast<long>(kept));
    }
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) {
        const long perLeaveA = static_cast<long>(a.Length()) * static_cast<long>(b.leave.size());
        const long perLeaveB = static_cast<long>(b.Length()) * static_cast<long>(a.leave.size());
        if (perLeaveA != perLeaveB) return perLeaveA > perLeaveB;
        if (a.first != b.first) return a.first < b.first;
        return a.leave.size() < b.leave.size();
    });
    return best;
}

}  // namespace qw

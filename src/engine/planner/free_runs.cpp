#include "engine/planner/free_runs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qw {
namespace {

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

bool IsOff(const LeaveCosts& costs, int day) {
    return costs[static_cast<std::size_t>(day)] == kOffDayCost;
}

}  // namespace

LeaveCosts WholeDayCosts(const std::vector<bool>& off) {
    LeaveCosts costs(off.size(), kWholeDayCost);
    for (std::size_t i = 0; i < off.size(); ++i) {
        if (off[i]) costs[i] = kOffDayCost;
    }
    return costs;
}

LeaveCosts WithLeaveOnlyOn(LeaveCosts costs, const std::vector<bool>& allowed) {
    for (std::size_t i = 0; i < costs.size() && i < allowed.size(); ++i) {
        if (!allowed[i] && costs[i] != kOffDayCost) costs[i] = kNoLeaveCost;
    }
    return costs;
}

int LeaveHalvesOf(const LeaveCosts& costs, const std::vector<int>& days) {
    int halves = 0;
    for (int day : days) halves += costs[static_cast<std::size_t>(day)];
    return halves;
}

std::vector<FreeRunOnDays> FreeRunsOfLeave(const LeaveCosts& costs, const std::vector<int>& leave) {
    std::vector<FreeRunOnDays> runs;
    const int n = static_cast<int>(costs.size());
    std::vector<bool> free(costs.size());
    for (int i = 0; i < n; ++i) free[static_cast<std::size_t>(i)] = IsOff(costs, i);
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

std::vector<int> BestLeaveDays(const LeaveCosts& costs, int maxHalves) {
    const int n = static_cast<int>(costs.size());
    // Without half days every cost is even: plan in whole days, half the table.
    const int unit = std::find(costs.begin(), costs.end(), kHalfDayCost) == costs.end() ? 2 : 1;
    const int budget = std::max(maxHalves, 0) / unit;
    // A day that may not be taken costs more than any budget, so no plan takes it.
    const int unaffordable = budget + 1;
    const auto costOf = [&](int i) {
        const std::uint8_t cost = costs[static_cast<std::size_t>(i)];
        return cost == kNoLeaveCost ? unaffordable : cost / unit;
    };
    // A plan's worth as one number: the score first, then less leave (never above budget).
    const int scoreUnit = budget + 1;
    const int capacities = budget + 1;
    // best[(i * capacities + r) * kWalks + w]: the best worth of days i.. with r units of
    // leave left, standing in walk w before day i.
    std::vector<int> best(static_cast<std::size_t>(n + 1) * capacities * kWalks, kImpossible);
    const auto at = [&](int i, int r, int w) -> int& {
        return best[(static_cast<std::size_t>(i) * capacities + r) * kWalks + w];
    };
    for (int r = 0; r < capacities; ++r) {
        // A run committed to leave must get it before the row ends.
        at(n, r, kAfterWork) = at(n, r, kFreeNoLeave) = at(n, r, kCounting) = 0;
    }
    for (int i = n - 1; i >= 0; --i) {
        const int cost = costOf(i);
        for (int r = 0; r < capacities; ++r) {
            if (cost == 0) {
                at(i, r, kAfterWork) =
                    std::max(at(i + 1, r, kFreeNoLeave), Add(at(i + 1, r, kCommitted), scoreUnit));
                at(i, r, kFreeNoLeave) = at(i + 1, r, kFreeNoLeave);
                at(i, r, kCounting) = Add(at(i + 1, r, kCounting), scoreUnit);
                at(i, r, kCommitted) = Add(at(i + 1, r, kCommitted), scoreUnit);
            } else {
                const int takeLeave =
                    r >= cost ? Add(at(i + 1, r - cost, kCounting), scoreUnit - cost) : kImpossible;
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
    const int target = at(0, budget, kAfterWork);
    std::array<int, kWalks> gained;
    gained.fill(kImpossible);
    gained[kAfterWork] = 0;
    int r = budget;
    std::vector<int> leave;
    const auto reaches = [&](int gain, int i, int rr, int w) {
        return gain > kImpossible / 2 && Add(at(i, rr, w), gain) == target;
    };
    for (int i = 0; i < n; ++i) {
        const int cost = costOf(i);
        std::array<int, kWalks> next;
        next.fill(kImpossible);
        const auto step = [&](int from, int to, int gain, int rr) {
            if (gained[from] <= kImpossible / 2) return;
            const int g = gained[from] + gain;
            if (reaches(g, i + 1, rr, to)) next[to] = g;
        };
        if (cost == 0) {
            step(kAfterWork, kFreeNoLeave, 0, r);
            step(kAfterWork, kCommitted, scoreUnit, r);
            step(kFreeNoLeave, kFreeNoLeave, 0, r);
            step(kCounting, kCounting, scoreUnit, r);
            step(kCommitted, kCommitted, scoreUnit, r);
        } else {
            if (r >= cost) {
                for (int from : {kAfterWork, kCounting, kCommitted}) {
                    step(from, kCounting, scoreUnit - cost, r - cost);
                }
            }
            if (next[kCounting] > kImpossible / 2) {
                leave.push_back(i);
                r -= cost;
            } else {
                for (int from : {kAfterWork, kFreeNoLeave, kCounting}) step(from, kAfterWork, 0, r);
            }
        }
        gained = next;
    }
    return leave;
}

std::vector<FreeRunOnDays> BestSingleRuns(const LeaveCosts& costs, int maxHalvesPerRun,
                                          std::size_t countPerLeave) {
    const int n = static_cast<int>(costs.size());
    const int maxHalves = std::max(maxHalvesPerRun, 0);
    // A free run begins at the row's start or after a working day without leave, and ends
    // at the row's end or before one; every working day inside it is leave.
    struct Found {
        FreeRunOnDays run;
        int halves = 0;
    };
    std::vector<std::vector<Found>> byHalves(static_cast<std::size_t>(maxHalves) + 1);
    for (int first = 0; first < n; ++first) {
        if (first > 0 && IsOff(costs, first - 1)) continue;
        Found found;
        found.run.first = first;
        for (int last = first; last < n; ++last) {
            if (!IsOff(costs, last)) {
                const std::uint8_t cost = costs[static_cast<std::size_t>(last)];
                if (!MayTakeLeave(cost) || found.halves + cost > maxHalves) break;
                found.halves += cost;
                found.run.leave.push_back(last);
            }
            if (!found.run.leave.empty() && (last + 1 == n || !IsOff(costs, last + 1))) {
                found.run.last = last;
                byHalves[static_cast<std::size_t>(found.halves)].push_back(found);
            }
        }
    }
    std::vector<Found> best;
    for (std::vector<Found>& runs : byHalves) {
        // Same leave, so the longest first; found in order of their first day.
        std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
            return a.run.Length() > b.run.Length();
        });
        const std::size_t kept = std::min(countPerLeave, runs.size());
        best.insert(best.end(), runs.begin(), runs.begin() + static_cast<long>(kept));
    }
    std::stable_sort(best.begin(), best.end(), [](const Found& a, const Found& b) {
        const long perLeaveA = static_cast<long>(a.run.Length()) * b.halves;
        const long perLeaveB = static_cast<long>(b.run.Length()) * a.halves;
        if (perLeaveA != perLeaveB) return perLeaveA > perLeaveB;
        if (a.run.first != b.run.first) return a.run.first < b.run.first;
        return a.halves < b.halves;
    });
    std::vector<FreeRunOnDays> runs;
    runs.reserve(best.size());
    for (Found& found : best) runs.push_back(std::move(found.run));
    return runs;
}

}  // namespace qw

// The leave planner: the best plan of a year with the most leave it takes, and its parts.

#include <benchmark/benchmark.h>

#include "engine/planner/free_runs.h"
#include "engine/planner/leave_plan.h"

namespace {

void BM_PlanLeaveYearSixtyDays(benchmark::State& state) {
    const qw::HolidayPlace rules = qw::HolidayPlace(qw::law::RegionId::Bayern);
    for (auto _ : state) benchmark::DoNotOptimize(qw::PlanLeave(2026, rules, 60));
}
BENCHMARK(BM_PlanLeaveYearSixtyDays)->Unit(benchmark::kMicrosecond);

void BM_BestLeaveDaysSixty(benchmark::State& state) {
    const std::vector<bool> off =
        qw::OffDaysOfYear(2026, qw::HolidaysOfYear(2026, qw::HolidayPlace(qw::StateId::Bayern)));
    for (auto _ : state) benchmark::DoNotOptimize(qw::BestLeaveDays(off, 60));
}
BENCHMARK(BM_BestLeaveDaysSixty)->Unit(benchmark::kMicrosecond);

}  // namespace

// The working-day count alone over the whole date range (no lists, no progress): the figure
// the numpy peer (numpy_workdays_peer.py) is compared with.
#include <benchmark/benchmark.h>

#include "engine/stats/range_counters.h"

static void BM_CountWorkdaysWholeRangeBayern(benchmark::State& state) {
    qw::WorkdayRules rules;
    rules.stateName = "Bayern";
    std::int32_t count = 0;
    for (auto _ : state) {
        count = qw::CountWorkdays(qw::kMinDay, qw::kMaxDay, rules, nullptr, nullptr);
        benchmark::DoNotOptimize(count);
    }
    state.counters["count"] = count;
}
BENCHMARK(BM_CountWorkdaysWholeRangeBayern)->Unit(benchmark::kMillisecond);

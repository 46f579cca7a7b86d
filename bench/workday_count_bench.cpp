// The working-day count over the whole date range and over one year, as the difference
// calculation makes it (every count of the range at once, with the options of the tab), and
// the day-by-day walk it replaced. bench/ratios.py sets the whole-range figure against
// numpy's busday_count (numpy_workdays_peer.py).
#include <benchmark/benchmark.h>

#include "engine/stats/range_counters.h"
#include "engine/stats/range_counts.h"

namespace {

qw::CountRules Bayern() {
    qw::WorkdayRules rules;
    rules.state = qw::StateId::Bayern;
    return qw::CountRulesOf(rules);
}

void CountRange(benchmark::State& state, qw::Day first, qw::Day last) {
    const qw::CountRules rules = Bayern();
    qw::RangeCounts counts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        counts = qw::CountRange(first, last, rules);
        benchmark::DoNotOptimize(counts);
    }
    state.counters["count"] = static_cast<double>(counts.workdays);
}

void BM_CountRangeWholeRangeBayern(benchmark::State& state) {
    CountRange(state, qw::kMinDay, qw::kMaxDay);
}
BENCHMARK(BM_CountRangeWholeRangeBayern)->Unit(benchmark::kMicrosecond);

void BM_CountRangeOneYearBayern(benchmark::State& state) {
    CountRange(state, qw::DayFromYmd(qw::Year{2024}, qw::Month::January, 1),
               qw::DayFromYmd(qw::Year{2024}, qw::Month::December, 31));
}
BENCHMARK(BM_CountRangeOneYearBayern)->Unit(benchmark::kMicrosecond);

// A range that begins and ends inside years: both ends need the year's holiday table.
void BM_CountRangeWholeRangeBayernMidYear(benchmark::State& state) {
    CountRange(state, qw::DayFromYmd(qw::Year{100}, qw::Month::March, 15),
               qw::DayFromYmd(qw::Year{9999}, qw::Month::October, 20));
}
BENCHMARK(BM_CountRangeWholeRangeBayernMidYear)->Unit(benchmark::kMicrosecond);

void BM_StepWorkdaysForwardMaximum(benchmark::State& state) {
    const qw::CountRules rules = Bayern();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qw::StepWorkdaysForward(
            qw::DayFromYmd(qw::Year{2000}, qw::Month::January, 1), 32767, rules));
    }
}
BENCHMARK(BM_StepWorkdaysForwardMaximum)->Unit(benchmark::kMicrosecond);

// The walk the tests hold the counts to.
void BM_WalkWorkdaysWholeRangeBayern(benchmark::State& state) {
    qw::WorkdayRules rules;
    rules.state = qw::StateId::Bayern;
    std::int32_t count = 0;
    for (auto _ : state) {
        count = qw::CountWorkdays(qw::kMinDay, qw::kMaxDay, rules, nullptr, nullptr);
        benchmark::DoNotOptimize(count);
    }
    state.counters["count"] = count;
}
BENCHMARK(BM_WalkWorkdaysWholeRangeBayern)->Unit(benchmark::kMillisecond);

}  // namespace

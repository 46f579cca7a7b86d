// Day-number conversions and formatting, the operations every per-day walk relies on.
#include <benchmark/benchmark.h>

#include "engine/core/date.h"

// Times two date operations: turning every day from kMinDay to kMaxDay into year, month and day,
// summed so no conversion can be optimized away, and formatting short dates.
static void BM_YmdFromDayWholeRange(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        for (qw::Day d = qw::kMinDay; d <= qw::kMaxDay; ++d) sum += qw::YmdFromDay(d).day;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_YmdFromDayWholeRange)->Unit(benchmark::kMillisecond);

static void BM_ShortDate(benchmark::State& state) {
    // The day advances on each iteration, so successive calls format different dates.
    qw::Day d = 40000;
    for (auto _ : state) benchmark::DoNotOptimize(qw::ShortDate(d++));
}
BENCHMARK(BM_ShortDate);

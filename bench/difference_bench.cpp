// The date-difference calculation and its overview text, for one year and for the whole
// date range (about 3.6 million days).

#include <benchmark/benchmark.h>

#include "engine/difference/difference.h"
#include "engine/difference/overview_text.h"

namespace {

// Takes both ends as dd.mm.yyyy texts; apart from the place, the options keep their defaults.
qw::DifferenceInputs Range(const char* start, const char* end) {
    qw::DifferenceInputs in;
    in.start = qw::ParseDate(start);
    in.end = qw::ParseDate(end);
    in.options.place = qw::StateId::Bayern;
    return in;
}

void BM_CalculateDifferenceOneYear(benchmark::State& state) {
    // Parsed once before the loop, so the timing covers the calculation alone.
    const qw::DifferenceInputs in = Range("01.01.2024", "31.12.2024");
    for (auto _ : state) benchmark::DoNotOptimize(qw::CalculateDifference(in, nullptr));
}
BENCHMARK(BM_CalculateDifferenceOneYear)->Unit(benchmark::kMicrosecond);

void BM_CalculateDifferenceWholeRange(benchmark::State& state) {
    const qw::DifferenceInputs in = Range("01.01.0100", "31.12.9999");
    for (auto _ : state) benchmark::DoNotOptimize(qw::CalculateDifference(in, nullptr));
}
BENCHMARK(BM_CalculateDifferenceWholeRange)->Unit(benchmark::kMillisecond);

void BM_OverviewFileTextWholeRange(benchmark::State& state) {
    // Calculated once, outside the timed loop; the result must stay alive because every pass reads
    // its overview.
    const auto result = qw::CalculateDifference(Range("01.01.0100", "31.12.9999"), nullptr);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Starts again on each pass, so after the loop it holds the size of one text, not a
        // running total.
        bytes = 0;
        qw::WriteOverviewText(*result.overview, "01.01.0100", "31.12.9999", qw::Language::German,
                              qw::OverviewTextKind::File,
                              [&](std::string_view piece) { bytes += piece.size(); });
        benchmark::DoNotOptimize(bytes);
    }
    // One text's size times the passes: 1,000 bytes over 50 iterations counts as 50,000 bytes
    // processed.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_OverviewFileTextWholeRange)->Unit(benchmark::kMillisecond);

}  // namespace

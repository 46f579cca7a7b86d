// The four counters of the reference walk over long ranges, with every found day recorded:
// what a list that stores its rows would cost, beside the lists made on demand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/holidays/holiday_name_of.h"
#include "engine/holidayviews/holiday_list.h"
#include "oracle/day_walk.h"

namespace {

// Compact rows, as the overview lists keep them.
class CompactSink : public qw::OverviewSink {
  public:
    void AddWorkday(qw::Day day) override { workdays_.push_back(day); }
    void AddSaturday(qw::Day day) override { saturdays_.push_back(day); }
    void AddSunday(qw::Day day) override { sundays_.push_back(day); }
    void AddHoliday(qw::Day day, qw::HolidayRowRef row, bool counted) override {
        holidays_.push_back({day, row, counted});
    }
    void AddBridgingDay(qw::Day day, qw::Day holiday, qw::HolidayRowRef row, bool after) override {
        bridgingDays_.push_back({day, holiday, row, after});
    }
    std::size_t Rows() const {
        return workdays_.size() + saturdays_.size() + sundays_.size() + holidays_.size() +
               bridgingDays_.size();
    }
    // Counts the bytes of stored rows only; sizeof includes any padding in the row structs, so
    // this is their real footprint in the vectors.
    std::size_t BytesUsed() const {
        return (workdays_.size() + saturdays_.size() + sundays_.size()) * sizeof(qw::Day) +
               holidays_.size() * sizeof(HolidayRow) + bridgingDays_.size() * sizeof(BridgingRow);
    }
    // Uses capacity instead of size: the vectors grow without a reserve call, so the gap to
    // BytesUsed is room allocated but not filled.
    std::size_t BytesReserved() const {
        return (workdays_.capacity() + saturdays_.capacity() + sundays_.capacity()) *
                   sizeof(qw::Day) +
               holidays_.capacity() * sizeof(HolidayRow) +
               bridgingDays_.capacity() * sizeof(BridgingRow);
    }

  private:
    struct HolidayRow {
        qw::Day day;
        qw::HolidayRowRef row;
        bool counted;
    };
    // Keeps two days per row, since a bridging day is a different day from the holiday it belongs
    // to.
    struct BridgingRow {
        qw::Day day;
        qw::Day holiday;
        qw::HolidayRowRef row;
        bool after;
    };
    // These three need only the day, because the vector a row sits in already tells its kind.
    std::vector<qw::Day> workdays_, saturdays_, sundays_;
    std::vector<HolidayRow> holidays_;
    std::vector<BridgingRow> bridgingDays_;
};

// The GUI's progress sink only stores the latest line and repaints a few times a second.
class LatestLineProgress : public qw::ProgressSink {
  public:
    void Show(qw::TextId shown, std::optional<qw::Day> day) override {
        text = shown;
        // A missing day is stored as 0, so last alone cannot tell it from day number 0.
        last = day.value_or(0);
    }
    qw::TextId text = qw::TextId::ProgressCheckingDates;
    qw::Day last = 0;
};

// Runs the four counters one after another over the same range, all feeding one sink, then reports
// row count, memory and time per day. Both ends of the range belong to it.
void AllFourCounters(benchmark::State& state, qw::Day from, qw::Day to, bool withProgress) {
    const qw::HolidayPlace place = qw::StateId::Bayern;
    const qw::CountOptions options;
    std::size_t rows = 0, used = 0, reserved = 0;
    for (auto _ : state) {
        // A new sink for each iteration keeps rows from piling up across passes; the timing
        // therefore includes growing and freeing its vectors.
        CompactSink sink;
        LatestLineProgress progress;
        // The progress object exists either way; only the pointer handed to the counters differs,
        // so two runs over one range show what reporting costs.
        qw::ProgressSink* p = withProgress ? &progress : nullptr;
        benchmark::DoNotOptimize(qw::CountWorkdays(from, to, place, options, &sink, p));
        benchmark::DoNotOptimize(qw::CountSaturdays(from, to, &sink, p));
        benchmark::DoNotOptimize(qw::CountSundays(from, to, &sink, p));
        benchmark::DoNotOptimize(qw::CountHolidays(from, to, place, options, &sink, p));
        // Overwritten on each pass, so the counters below describe a single walk, that of the last
        // iteration.
        rows = sink.Rows();
        used = sink.BytesUsed();
        reserved = sink.BytesReserved();
    }
    // The + 1 counts both ends: from 10 to 14 gives 5 days.
    state.counters["days"] = static_cast<double>(to - from + 1);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["MB_used"] = static_cast<double>(used) / (1024.0 * 1024.0);
    state.counters["MB_reserved"] = static_cast<double>(reserved) / (1024.0 * 1024.0);
    // The rate multiplies the days by the iterations and divides by the time; kInvert turns it
    // into time per day. With 1,000 days, 100 iterations and 1 ms in total, that is 100,000 days
    // in 0.001 s, or 1e-8 s per day. The value is in seconds, which the console shows with an n
    // prefix.
    state.counters["ns_per_day"] = benchmark::Counter(
        static_cast<double>(to - from + 1),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WholeRangeBayern(benchmark::State& state) {
    AllFourCounters(state, qw::kMinDay, qw::kMaxDay, false);
}
BENCHMARK(BM_WholeRangeBayern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRangeBayernWithProgress(benchmark::State& state) {
    AllFourCounters(state, qw::kMinDay, qw::kMaxDay, true);
}
BENCHMARK(BM_WholeRangeBayernWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();

// Growth with the range length: whole years from 01.01.0100.
void BM_RangeOfYears(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const qw::Day from = qw::DayFromYmd(qw::Year{100}, qw::Month::January, 1);
    // The - 1 makes the argument a number of whole years: 1 ends in year 100 itself, and 9900 ends
    // in 9999.
    AllFourCounters(state, from, qw::DayFromYmd(qw::Year{100 + years - 1}, qw::Month::December, 31),
                    false);
}
BENCHMARK(BM_RangeOfYears)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(9900)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_FillHolidayList(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(qw::FillHolidayList(2024, qw::Language::German, 0));
    }
}
BENCHMARK(BM_FillHolidayList)->Unit(benchmark::kMicrosecond);

void BM_HolidayNameOf(benchmark::State& state) {
    // Moves on one day per call, so the average covers ordinary days as well as holidays.
    qw::Day d = 45000;
    for (auto _ : state) benchmark::DoNotOptimize(qw::HolidayNameOf(d++));
}
BENCHMARK(BM_HolidayNameOf);

}  // namespace

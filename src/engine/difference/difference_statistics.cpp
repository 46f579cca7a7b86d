#include "engine/difference/difference_statistics.h"

#include <algorithm>
#include <variant>

#include "engine/difference/count_text.h"
#include "engine/stats/range_counts.h"

namespace qw {
namespace {

void ShowStep(ProgressSink* progress, TextId text) {
    if (progress != nullptr) progress->Show(text, std::nullopt);
}

}  // namespace

void RunDifferenceStatistics(Day start, Day end, const DifferenceInputs& inputs,
                             OverviewLists& lists, ProgressSink* progress,
                             DifferenceResult& result) {
    const DifferenceOptions& options = inputs.options;
    lists = OverviewLists(std::min(start, end), std::max(start, end), options.place,
                          options.counting, options.language);
    const RangeCounts& counts = lists.Counts();

    ShowStep(progress, TextId::ProgressWorkdays);
    // In hundredths, since a half day counts half.
    const std::int64_t halves = counts.WorkdayHalves();
    std::int64_t workdays = (start <= end ? halves : -halves) * 50;
    if (inputs.subDays != 0) {
        const std::int64_t sub = CheckedCount(inputs.subDays) * 100;
        // Days off shorten the span in its own direction.
        workdays = inputs.options.mode == DiffMode::Minus ? workdays + sub : workdays - sub;
    }
    result.Set(ResultField::Workdays, workdays);

    ShowStep(progress, TextId::ProgressCalendarWeeks);
    result.Set(ResultField::CalendarWeeks, IntervalDiff(Interval::WeekOfYear, start, end));

    ShowStep(progress, TextId::ProgressSaturdays);
    result.Set(ResultField::Saturdays, counts.saturdays);

    ShowStep(progress, TextId::ProgressSundays);
    result.Set(ResultField::Sundays, counts.sundays);

    ShowStep(progress, TextId::ProgressHolidays);
    result.Set(ResultField::Holidays, counts.countedHolidays);
    result.Set(ResultField::BridgingDays, counts.bridgingDays);
}

Day WorkdayTarget(Day start, std::int64_t n, DiffMode mode, const HolidayPlace& place,
                  const CountOptions& options) {
    if (mode == DiffMode::Minus) return StepWorkdaysBackward(start, -n, place, options);
    return StepWorkdaysForward(start, n, place, options);
}

}  // namespace qw

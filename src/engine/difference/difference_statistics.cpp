#include "engine/difference/difference_statistics.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/difference/count_text.h"
#include "engine/stats/range_counts.h"

namespace qw {
namespace {

void ShowStep(ProgressSink* progress, TextId text) {
    if (progress != nullptr) progress->Show(text, std::nullopt);
}

}  // namespace

HolidayPlace PlaceOf(const DifferenceInputs& inputs) {
    if (inputs.lawRegion) return *inputs.lawRegion;
    return inputs.state;
}

CountOptions CountOptionsOf(const DifferenceInputs& inputs) {
    return {inputs.sixDayWeek, inputs.onlyHolidaysNotSaturday, inputs.onlyHolidaysNotSunday};
}

void RunDifferenceStatistics(Day start, Day end, const DifferenceInputs& inputs,
                             OverviewLists& lists, ProgressSink* progress,
                             DifferenceResult& result) {
    lists = OverviewLists(std::min(start, end), std::max(start, end), PlaceOf(inputs),
                          CountOptionsOf(inputs), inputs.language);
    const RangeCounts& counts = lists.Counts();

    ShowStep(progress, TextId::ProgressWorkdays);
    std::int64_t workdays = start <= end ? counts.workdays : -counts.workdays;
    if (inputs.subDays) {
        const std::int64_t sub = LeadingDigitsValue(inputs.subDaysText);
        // Days off shorten the span in its own direction.
        workdays = inputs.mode == DiffMode::Minus ? workdays + sub : workdays - sub;
    }
    result.Set(ResultField::Workdays, NumberText(workdays));

    ShowStep(progress, TextId::ProgressCalendarWeeks);
    result.Set(ResultField::CalendarWeeks,
               NumberText(IntervalDiff(Interval::WeekOfYear, start, end)));

    ShowStep(progress, TextId::ProgressSaturdays);
    result.Set(ResultField::Saturdays, NumberText(counts.saturdays));

    ShowStep(progress, TextId::ProgressSundays);
    result.Set(ResultField::Sundays, NumberText(counts.sundays));

    ShowStep(progress, TextId::ProgressHolidays);
    result.Set(ResultField::Holidays, NumberText(counts.countedHolidays));
    result.Set(ResultField::BridgingDays, NumberText(counts.bridgingDays));
}

Day WorkdayTarget(Day start, std::int64_t n, DiffMode mode, const HolidayPlace& place,
                  const CountOptions& options) {
    if (mode == DiffMode::Minus) return StepWorkdaysBackward(start, -n, place, options);
    return StepWorkdaysForward(start, n, place, options);
}

}  // namespace qw

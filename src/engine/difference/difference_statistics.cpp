#include "engine/difference/difference_statistics.h"

#include "engine/core/number_text.h"
#include "engine/difference/count_text.h"

namespace qw {
namespace {

void ShowStep(ProgressSink* progress, int textNumber) {
    if (progress != nullptr) progress->Show(textNumber, std::nullopt);
}

}  // namespace

WorkdayRules WorkdayRulesOf(const DifferenceInputs& inputs) {
    WorkdayRules rules;
    rules.sixDayWeek = inputs.sixDayWeek;
    rules.stateName = inputs.stateName;
    rules.language = inputs.language;
    rules.notSaturdayHolidays = inputs.onlyHolidaysNotSaturday;
    rules.notSundayHolidays = inputs.onlyHolidaysNotSunday;
    return rules;
}

void RunDifferenceStatistics(Day start, Day end, const DifferenceInputs& inputs,
                             OverviewLists& lists, ProgressSink* progress,
                             DifferenceResult& result) {
    const WorkdayRules rules = WorkdayRulesOf(inputs);

    ShowStep(progress, 233);
    std::int64_t workdays = CountWorkdays(start, end, rules, &lists, progress);
    if (inputs.subDays) {
        const std::int64_t sub = LeadingDigitsValue(inputs.subDaysText);
        // Days off shorten the span in its own direction.
        workdays = inputs.mode == DiffMode::Minus ? workdays + sub : workdays - sub;
    }
    result.Set(ResultField::Workdays, NumberText(workdays));

    ShowStep(progress, 234);
    result.Set(ResultField::CalendarWeeks,
               NumberText(IntervalDiff(Interval::WeekOfYear, start, end)));

    ShowStep(progress, 235);
    result.Set(ResultField::Saturdays,
               NumberText(std::int64_t{CountSaturdays(start, end, &lists, progress)}));

    ShowStep(progress, 236);
    result.Set(ResultField::Sundays,
               NumberText(std::int64_t{CountSundays(start, end, &lists, progress)}));

    ShowStep(progress, 237);
    result.Set(ResultField::Holidays,
               NumberText(std::int64_t{CountHolidays(start, end, rules, &lists, progress)}));
    result.Set(ResultField::BridgingDays,
               NumberText(static_cast<std::int64_t>(lists.RowCount(OverviewList::BridgingDays))));
}

Day WorkdayTarget(Day start, std::int64_t n, DiffMode mode, const WorkdayRules& rules) {
    if (mode == DiffMode::Minus) return SubtractWorkdays(start, -n, rules, nullptr);
    return AddWorkdays(start, n, rules, nullptr);
}

}  // namespace qw

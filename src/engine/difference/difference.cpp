#include "engine/difference/difference.h"

#include <new>

#include "engine/core/number_text.h"
#include "engine/difference/count_text.h"
#include "engine/difference/difference_statistics.h"
#include "engine/difference/hierarchical_reading.h"
#include "engine/difference/span_fractions.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/range_counts.h"

namespace qw {
namespace {

constexpr ResultField kNumberFields[] = {
    ResultField::Years,        ResultField::Months,   ResultField::Weeks,
    ResultField::Days,         ResultField::Hours,    ResultField::Minutes,
    ResultField::Quarters,     ResultField::Workdays, ResultField::CalendarWeeks,
    ResultField::Saturdays,    ResultField::Sundays,  ResultField::Holidays,
    ResultField::BridgingDays,
};

// Fields that turn red when their text begins with "-".
constexpr ResultField kSignedFields[] = {
    ResultField::Years,     ResultField::Days,     ResultField::Hours,
    ResultField::Minutes,   ResultField::Workdays, ResultField::CalendarWeeks,
    ResultField::Saturdays, ResultField::Sundays,  ResultField::Holidays,
    ResultField::Months,    ResultField::Weeks,    ResultField::Quarters,
};

void ShowStep(ProgressSink* progress, TextId text) {
    if (progress != nullptr) progress->Show(text, std::nullopt);
}

// The unit's interval, or nullopt for days.
std::optional<Interval> UnitInterval(const DifferenceInputs& in) {
    switch (in.unit) {
        case DiffUnit::Days:
            break;
        case DiffUnit::Weeks:
            return Interval::WeekOfYear;
        case DiffUnit::Months:
            return Interval::Month;
        case DiffUnit::Years:
            return Interval::Year;
    }
    return std::nullopt;
}

// Steps 4 to 21 of the calculation, from the count to the red marks. Throws on failure;
// fields written until then stay in `r`.
void RunCalculation(const DifferenceInputs& in, ProgressSink* progress, DifferenceResult& r) {
    const Day start = ParseDateOrThrow(in.startText);

    std::int64_t n = 0;
    if (in.mode == DiffMode::Plus) n = ReadCount(in.plusDays);
    if (in.mode == DiffMode::Minus) n = ReadCount(in.minusDays);

    // Other units become days, always measured forward from the start (also for minus).
    if (const auto unit = UnitInterval(in)) {
        n = IntervalDiff(Interval::Day, start, IntervalAdd(*unit, n, start));
    }

    Day end = 0;
    if (in.mode == DiffMode::Until) {
        end = ParseDateOrThrow(in.endText);
    } else {
        ShowStep(progress,
                 in.mode == DiffMode::Plus ? TextId::ProgressPlus : TextId::ProgressMinus);
        const std::int64_t sign = in.mode == DiffMode::Plus ? 1 : -1;
        if (in.pmInWorkdays) {
            end = WorkdayTarget(start, n, in.mode, PlaceOf(in), CountOptionsOf(in));
        } else {
            const std::int64_t target = static_cast<std::int64_t>(start) + sign * n;
            if (target < kMinDay || target > kMaxDay) throw DateRangeError("target out of range");
            end = static_cast<Day>(target);
        }
        end = CheckedDay(end);
        r.newEndText = ShortDate(end);
    }
    ShowStep(progress, TextId::ProgressNewEndDate);

    if (start == end) {
        r.outcome = DiffOutcome::EqualDates;
        return;
    }

    // Including the start date adds one day in the direction of the difference.
    std::int64_t days = in.mode == DiffMode::Until ? DaysBetweenPickers(in)
                                                   : IntervalDiff(Interval::Day, start, end);
    if (in.includeStartDate) days += days >= 0 ? 1 : -1;
    r.Set(ResultField::Days, NumberText(days));

    ShowStep(progress, TextId::ProgressResults);
    r.Set(ResultField::Hours, NumberText(days * 24));
    r.Set(ResultField::Minutes, NumberText(days * 24 * 60));

    r.Set(ResultField::StartDate, LongDate(start));
    r.Set(ResultField::EndDate, LongDate(end));

    RunDifferenceStatistics(start, end, in, *r.overview, progress, r);

    const bool reversed = start > end;
    const Day x = reversed ? end : start;
    const Day y = reversed ? start : end;

    const SpanFractions spans = ComputeSpanFractions(x, y);
    r.Set(ResultField::Years, HundredthsText(spans.years));
    r.Set(ResultField::Months, HundredthsText(spans.months));
    r.Set(ResultField::Weeks, HundredthsText(spans.weeks));
    r.Set(ResultField::Quarters, HundredthsText(spans.quarters));

    const HierarchicalSteps steps = ComputeHierarchicalSteps(x, y);
    r.history = BuildHistoryLog(steps, in.language);
    r.Set(ResultField::Hierarchical, HierarchicalText(steps, in.language));

    ShowStep(progress, TextId::ProgressCleaningUp);

    if (reversed) {
        for (const ResultField f :
             {ResultField::Years, ResultField::Months, ResultField::Weeks, ResultField::Quarters}) {
            r.Set(f, "-" + r.Field(f));
        }
        r.red[static_cast<std::size_t>(ResultField::Hierarchical)] = true;
    }
    for (const ResultField f : kSignedFields) {
        if (!r.Field(f).empty() && r.Field(f).front() == '-') {
            r.red[static_cast<std::size_t>(f)] = true;
        }
    }
}

}  // namespace

std::optional<InputMessage> CheckDifferenceInputs(const DifferenceInputs& in) {
    // The English texts skip the input check; a bad input then ends in the failure exit.
    if (in.language == Language::English) return std::nullopt;
    if (!IsDate(in.startText))
        return InputMessage{TextId::NotADate, TextId::DateQuestionTitle, InputField::StartDate};
    if (in.mode == DiffMode::Until && !IsDate(in.endText)) {
        return InputMessage{TextId::NotADate, TextId::DateQuestionTitle, InputField::EndDate};
    }
    if (in.mode == DiffMode::Plus && !IsCountText(in.plusDays)) {
        return InputMessage{TextId::EnterNumbers, TextId::DaysQuestionTitle, InputField::PlusCount};
    }
    if (in.mode == DiffMode::Minus && !IsCountText(in.minusDays)) {
        return InputMessage{TextId::EnterNumbers, TextId::DaysQuestionTitle,
                            InputField::MinusCount};
    }
    return std::nullopt;
}

std::int32_t DaysBetweenPickers(const DifferenceInputs& inputs) {
    if (inputs.mode != DiffMode::Until) return 0;
    return static_cast<std::int32_t>(IntervalDiff(Interval::Day, ParseDateOrThrow(inputs.startText),
                                                  ParseDateOrThrow(inputs.endText)));
}

DifferenceResult CalculateDifference(const DifferenceInputs& inputs, ProgressSink* progressSink) {
    // Without chkShowCalcInfo nothing is shown, whatever sink the caller passed.
    ProgressSink* progress = inputs.showCalcInfo ? progressSink : nullptr;
    DifferenceResult r;
    r.overview = std::make_shared<OverviewLists>(PlaceName(PlaceOf(inputs), inputs.language),
                                                 inputs.language);

    if (auto message = CheckDifferenceInputs(inputs)) {
        r.outcome = DiffOutcome::InputMessage;
        r.message = message;
        return r;
    }

    r.fieldsWritten = true;
    for (const ResultField f : kNumberFields) r.Set(f, "0");
    r.Set(ResultField::Hierarchical, "0");
    ShowStep(progress, TextId::ProgressCheckingDates);

    try {
        RunCalculation(inputs, progress, r);
    } catch (const DateRangeError&) {
        r.outcome = DiffOutcome::Failed;
        r.red.fill(false);
        // A picker that holds no date (the English texts skip the input check), or else the
        // target of plus or minus, which moves one way only, left the range.
        const bool pickersHoldDates = ParseDate(inputs.startText) &&
                                      (inputs.mode != DiffMode::Until || ParseDate(inputs.endText));
        if (!pickersHoldDates) {
            r.failureReason = TextId::NotADate;
        } else if (inputs.mode == DiffMode::Minus) {
            r.failureReason = TextId::ResultBeforeFirstDate;
        } else {
            r.failureReason = TextId::ResultAfterLastDate;
        }
    } catch (const NotACountError&) {
        r.outcome = DiffOutcome::Failed;
        r.red.fill(false);
        r.failureReason = TextId::CountNotANumber;
    } catch (const CountTooLargeError&) {
        r.outcome = DiffOutcome::Failed;
        r.red.fill(false);
        r.failureReason = TextId::CountTooLarge;
    } catch (const WorkdayOverflowError&) {
        r.outcome = DiffOutcome::Failed;
        r.red.fill(false);
        r.failureReason = TextId::TooManyWorkdays;
    } catch (const std::bad_alloc&) {
        // A run over a huge range that finds no memory for its lists is a failure of this
        // run; any other exception is a fault in the program and must not pass for one.
        r.outcome = DiffOutcome::Failed;
        r.red.fill(false);
        r.failureReason = TextId::CalculationFailed;
    }
    return r;
}

}  // namespace qw

#include "engine/difference/difference.h"

#include <new>

#include "engine/difference/count_text.h"
#include "engine/difference/difference_statistics.h"
#include "engine/difference/hierarchical_reading.h"
#include "engine/difference/span_fractions.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/range_counts.h"

namespace qw {
namespace {

// Fields that turn red when their value is negative.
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
std::optional<Interval> UnitInterval(DiffUnit unit) {
    switch (unit) {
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

Day PickerDayOrThrow(const std::optional<Day>& day) {
    if (!day) throw DateRangeError("picker holds no date");
    return *day;
}

// Steps 4 to 21 of the calculation, from the count to the red marks. Throws on failure;
// fields set until then stay in `r`.
void RunCalculation(const DifferenceInputs& in, ProgressSink* progress, DifferenceResult& r) {
    const DifferenceOptions& options = in.options;
    const Day start = PickerDayOrThrow(in.start);

    if (!in.count) throw NotACountError("not a count");
    std::int64_t n = CheckedCount(*in.count);

    // Other units become days, always measured forward from the start (also for minus).
    if (const auto unit = UnitInterval(options.unit)) {
        n = IntervalDiff(Interval::Day, start, IntervalAdd(*unit, n, start));
    }

    Day end = 0;
    if (options.mode == DiffMode::Until) {
        end = PickerDayOrThrow(in.end);
    } else {
        ShowStep(progress,
                 options.mode == DiffMode::Plus ? TextId::ProgressPlus : TextId::ProgressMinus);
        const std::int64_t sign = options.mode == DiffMode::Plus ? 1 : -1;
        if (options.pmInWorkdays) {
            end = WorkdayTarget(start, n, options.mode, options.place, options.counting);
        } else {
            const std::int64_t target = static_cast<std::int64_t>(start) + sign * n;
            if (target < kMinDay || target > kMaxDay) throw DateRangeError("target out of range");
            end = static_cast<Day>(target);
        }
        end = CheckedDay(end);
        r.newEnd = end;
    }
    ShowStep(progress, TextId::ProgressNewEndDate);

    if (start == end) {
        r.outcome = DiffOutcome::EqualDates;
        return;
    }

    // Including the start date adds one day in the direction of the difference.
    std::int64_t days = options.mode == DiffMode::Until ? DaysBetweenPickers(in)
                                                        : IntervalDiff(Interval::Day, start, end);
    if (options.includeStartDate) days += days >= 0 ? 1 : -1;
    r.Set(ResultField::Days, days);

    ShowStep(progress, TextId::ProgressResults);
    r.Set(ResultField::Hours, days * 24);
    r.Set(ResultField::Minutes, days * 24 * 60);

    r.startDate = start;
    r.endDate = end;

    RunDifferenceStatistics(start, end, in, *r.overview, progress, r);

    const bool reversed = start > end;
    const Day x = reversed ? end : start;
    const Day y = reversed ? start : end;

    const SpanFractions spans = ComputeSpanFractions(x, y);
    r.Set(ResultField::Years, spans.years);
    r.Set(ResultField::Months, spans.months);
    r.Set(ResultField::Weeks, spans.weeks);
    r.Set(ResultField::Quarters, spans.quarters);

    const HierarchicalSteps steps = ComputeHierarchicalSteps(x, y);
    r.history = BuildHistoryLog(steps, options.language);
    r.hierarchical = steps;

    ShowStep(progress, TextId::ProgressCleaningUp);

    if (reversed) {
        // The spans are measured from the earlier date; a reversed range shows them negated.
        for (const ResultField f :
             {ResultField::Years, ResultField::Months, ResultField::Weeks, ResultField::Quarters}) {
            r.numbers[static_cast<std::size_t>(f)].negated = true;
        }
        r.reversed = true;
    }
}

}  // namespace

bool HoldsHundredths(ResultField field) {
    // Working days hold halves when the person has half days.
    return field == ResultField::Years || field == ResultField::Months ||
           field == ResultField::Weeks || field == ResultField::Quarters ||
           field == ResultField::Workdays;
}

bool IsNumberField(ResultField field) {
    return field != ResultField::StartDate && field != ResultField::EndDate &&
           field != ResultField::Hierarchical;
}

bool DifferenceResult::IsWritten(ResultField f) const {
    if (f == ResultField::StartDate) return startDate.has_value();
    if (f == ResultField::EndDate) return endDate.has_value();
    return true;
}

bool DifferenceResult::IsRed(ResultField f) const {
    // A run that failed or stopped at equal dates marks nothing.
    if (outcome != DiffOutcome::Done) return false;
    if (f == ResultField::Hierarchical) return reversed;
    for (const ResultField signedField : kSignedFields) {
        if (signedField == f) return Number(f).IsNegative();
    }
    return false;
}

std::variant<DifferenceInputs, InputMessage> ReadDifferenceInputs(const DifferenceEntry& entry) {
    const DifferenceOptions& options = entry.options;
    DifferenceInputs in;
    in.options = options;
    in.start = ParseDate(entry.startText);
    in.end = ParseDate(entry.endText);
    if (options.mode == DiffMode::Plus) in.count = CountValue(entry.plusDays);
    if (options.mode == DiffMode::Minus) in.count = CountValue(entry.minusDays);
    // The field of days to take off is read as far as it holds digits.
    if (entry.subDays) in.subDays = LeadingDigitsCount(entry.subDaysText);

    // The English texts skip the input check; a bad input then ends in the failure exit.
    if (options.language == Language::English) return in;
    if (!in.start)
        return InputMessage{TextId::NotADate, TextId::DateQuestionTitle, InputField::StartDate};
    if (options.mode == DiffMode::Until && !in.end) {
        return InputMessage{TextId::NotADate, TextId::DateQuestionTitle, InputField::EndDate};
    }
    if (options.mode == DiffMode::Plus && !in.count) {
        return InputMessage{TextId::EnterNumbers, TextId::DaysQuestionTitle, InputField::PlusCount};
    }
    if (options.mode == DiffMode::Minus && !in.count) {
        return InputMessage{TextId::EnterNumbers, TextId::DaysQuestionTitle,
                            InputField::MinusCount};
    }
    return in;
}

std::int32_t DaysBetweenPickers(const DifferenceInputs& inputs) {
    if (inputs.options.mode != DiffMode::Until) return 0;
    return static_cast<std::int32_t>(
        IntervalDiff(Interval::Day, PickerDayOrThrow(inputs.start), PickerDayOrThrow(inputs.end)));
}

DifferenceResult CalculateDifference(const DifferenceInputs& inputs, ProgressSink* progressSink) {
    // Without chkShowCalcInfo nothing is shown, whatever sink the caller passed.
    ProgressSink* progress = inputs.options.showCalcInfo ? progressSink : nullptr;
    DifferenceResult r;
    r.overview = std::make_shared<OverviewLists>(
        PlaceName(inputs.options.place, inputs.options.language), inputs.options.language);
    ShowStep(progress, TextId::ProgressCheckingDates);

    const auto fail = [&r](TextId reason) {
        r.outcome = DiffOutcome::Failed;
        r.failureReason = reason;
    };
    try {
        RunCalculation(inputs, progress, r);
    } catch (const DateRangeError&) {
        // A picker that holds no date (the English texts skip the input check), or else the
        // target of plus or minus, which moves one way only, left the range.
        const bool pickersHoldDates =
            inputs.start && (inputs.options.mode != DiffMode::Until || inputs.end);
        if (!pickersHoldDates) {
            fail(TextId::NotADate);
        } else if (inputs.options.mode == DiffMode::Minus) {
            fail(TextId::ResultBeforeFirstDate);
        } else {
            fail(TextId::ResultAfterLastDate);
        }
    } catch (const NotACountError&) {
        fail(TextId::CountNotANumber);
    } catch (const CountTooLargeError&) {
        fail(TextId::CountTooLarge);
    } catch (const WorkdayOverflowError&) {
        fail(TextId::TooManyWorkdays);
    } catch (const std::bad_alloc&) {
        // A run over a huge range that finds no memory for its lists is a failure of this
        // run; any other exception is a fault in the program and must not pass for one.
        fail(TextId::CalculationFailed);
    }
    return r;
}

}  // namespace qw

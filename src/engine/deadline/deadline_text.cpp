#include "engine/deadline/deadline_text.h"

#include <initializer_list>

#include "engine/core/windows1252.h"

namespace qw {
namespace {

using Rule = DeadlineStep::Rule;

TextId StepText(Rule rule) {
    switch (rule) {
        case Rule::EventDayNotCounted:
            return TextId::DeadlineStepEventDay;
        case Rule::FirstDayCounted:
            return TextId::DeadlineStepFirstDay;
        case Rule::HalfMonthsAsDays:
            return TextId::DeadlineStepHalfMonths;
        case Rule::DaysEnd:
            return TextId::DeadlineStepDays;
        case Rule::SameNameOrNumber:
            return TextId::DeadlineStepSameDay;
        case Rule::DayBeforeSameNameOrNumber:
            return TextId::DeadlineStepDayBefore;
        case Rule::MissingDayLastOfMonth:
            return TextId::DeadlineStepMissingDay;
        case Rule::HalfMonthCountedLast:
            return TextId::DeadlineStepHalfMonthLast;
        case Rule::NotAWorkday:
            return TextId::DeadlineStepNotAWorkday;
        case Rule::NextWorkday:
            return TextId::DeadlineStepNextWorkday;
        case Rule::EndIsWorkday:
            return TextId::DeadlineStepIsWorkday;
        case Rule::ShiftNotApplied:
            return TextId::DeadlineStepNoShift;
    }
    return TextId::DeadlineStepEventDay;
}

// "Freitag, 31.10.2025": the weekday matters in every step.
std::string StepDate(Day day) {
    return FormatDate(day, "dddd, dd.mm.yyyy");
}

// Replaces %1, %2 … in a catalogue text.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) out += *(values.begin() + index);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string SkipReasonText(const SkippedDay& skipped, Language language) {
    switch (skipped.reason) {
        case SkipReason::Saturday:
            return TextS(TextId::Saturday, language);
        case SkipReason::Sunday:
            return TextS(TextId::Sunday, language);
        case SkipReason::Holiday:
            return skipped.holiday;
    }
    return skipped.holiday;
}

std::vector<std::string> DeadlineStepLines(const DeadlineResult& result, Language language) {
    std::vector<std::string> lines;
    for (const DeadlineStep& step : result.steps) {
        const std::string_view pattern = Text(StepText(step.rule), language);
        switch (step.rule) {
            case Rule::HalfMonthsAsDays:
                lines.push_back(
                    Fill(pattern, {std::to_string(step.count), std::to_string(15 * step.count)}));
                break;
            case Rule::DaysEnd:
                lines.push_back(Fill(pattern, {std::to_string(step.count), StepDate(step.day)}));
                break;
            case Rule::HalfMonthCountedLast:
                lines.push_back(Fill(pattern, {StepDate(step.from), StepDate(step.day)}));
                break;
            case Rule::NotAWorkday:
                lines.push_back(Fill(
                    pattern,
                    {StepDate(step.day), SkipReasonText(result.skipped[step.index], language)}));
                break;
            default:
                lines.push_back(Fill(pattern, {StepDate(step.day)}));
                break;
        }
    }
    return lines;
}

std::string_view DeadlineUnitText(DeadlineUnit unit, Language language) {
    switch (unit) {
        case DeadlineUnit::Days:
            return Text(TextId::UnitDays, language);
        case DeadlineUnit::Weeks:
            return Text(TextId::UnitWeeks, language);
        case DeadlineUnit::Months:
            return Text(TextId::UnitMonths, language);
        case DeadlineUnit::Years:
            return Text(TextId::UnitYears, language);
        case DeadlineUnit::HalfMonths:
            return Text(TextId::DeadlineHalfMonths, language);
        case DeadlineUnit::MonthsAndAHalf:
            return Text(TextId::DeadlineMonthsAndAHalf, language);
    }
    return Text(TextId::UnitDays, language);
}

std::vector<std::string> DeadlineResultLines(const DeadlineResult& result, Language language) {
    std::vector<std::string> lines;
    lines.push_back(TextS(TextId::DeadlineEnd, language) + " " + LongDate(result.end));
    if (result.Shifted()) {
        lines.push_back(TextS(TextId::DeadlineMoved, language) + " " +
                        LongDate(result.unshiftedEnd));
    }
    lines.push_back("");
    lines.push_back(TextS(TextId::DeadlineExplanation, language));
    for (std::string& line : DeadlineStepLines(result, language)) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> DeadlineReportLines(const DeadlineRequest& request,
                                             const DeadlineResult& result,
                                             std::string_view regionName, Language language) {
    const auto label = [language](TextId id) { return TextS(id, language); };
    std::vector<std::string> lines;
    lines.push_back(label(TextId::DeadlineReportTitle));
    lines.push_back("");
    lines.push_back(label(TextId::DeadlineStartDay) + ": " + StepDate(request.start));
    lines.push_back(label(TextId::DeadlineKind) + " " +
                    label(request.kind == DeadlineStart::Event ? TextId::DeadlineEventKind
                                                               : TextId::DeadlineDayBeginsKind));
    lines.push_back(label(TextId::DeadlineLength) + ": " + std::to_string(request.count) + " " +
                    std::string(DeadlineUnitText(request.unit, language)));
    lines.push_back(label(TextId::DeadlinePlace) + " " + std::string(regionName));
    lines.push_back("");
    for (std::string& line : DeadlineResultLines(result, language)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string DeadlineReportText(const DeadlineRequest& request, const DeadlineResult& result,
                               std::string_view regionName, Language language) {
    std::string text;
    for (const std::string& line : DeadlineReportLines(request, result, regionName, language)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string DeadlineReportFileBytes(const DeadlineRequest& request, const DeadlineResult& result,
                                    std::string_view regionName, Language language) {
    return ToWindows1252(DeadlineReportText(request, result, regionName, language));
}

}  // namespace qw

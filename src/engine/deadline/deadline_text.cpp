#include "engine/deadline/deadline_text.h"

#include <initializer_list>

#include "engine/core/windows1252.h"

namespace qw {
namespace {

using Rule = DeadlineStep::Rule;

constexpr int kSundayText = 198;
constexpr int kSaturdayText = 204;
constexpr int kDaysText = 239;
constexpr int kWeeksText = 240;
constexpr int kMonthsText = 241;
constexpr int kYearsText = 242;
constexpr int kStartDayLabel = 381;
constexpr int kEventKindText = 382;
constexpr int kDayBeginsKindText = 383;
constexpr int kLengthLabel = 386;
constexpr int kHalfMonthsText = 387;
constexpr int kMonthsAndAHalfText = 388;
constexpr int kHolidaysLabel = 390;
constexpr int kEndLabel = 394;
constexpr int kMovedLabel = 395;
constexpr int kExplanationLabel = 396;
constexpr int kReportTitle = 412;
constexpr int kKindLabel = 413;

int StepText(Rule rule) {
    switch (rule) {
        case Rule::EventDayNotCounted:
            return 397;
        case Rule::FirstDayCounted:
            return 398;
        case Rule::HalfMonthsAsDays:
            return 399;
        case Rule::DaysEnd:
            return 400;
        case Rule::SameNameOrNumber:
            return 401;
        case Rule::DayBeforeSameNameOrNumber:
            return 402;
        case Rule::MissingDayLastOfMonth:
            return 403;
        case Rule::HalfMonthCountedLast:
            return 404;
        case Rule::NotAWorkday:
            return 405;
        case Rule::NextWorkday:
            return 406;
        case Rule::EndIsWorkday:
            return 407;
        case Rule::ShiftNotApplied:
            return 408;
    }
    return 397;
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
            return TextS(kSaturdayText, language);
        case SkipReason::Sunday:
            return TextS(kSundayText, language);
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
            return Text(kDaysText, language);
        case DeadlineUnit::Weeks:
            return Text(kWeeksText, language);
        case DeadlineUnit::Months:
            return Text(kMonthsText, language);
        case DeadlineUnit::Years:
            return Text(kYearsText, language);
        case DeadlineUnit::HalfMonths:
            return Text(kHalfMonthsText, language);
        case DeadlineUnit::MonthsAndAHalf:
            return Text(kMonthsAndAHalfText, language);
    }
    return Text(kDaysText, language);
}

std::vector<std::string> DeadlineResultLines(const DeadlineResult& result, Language language) {
    std::vector<std::string> lines;
    lines.push_back(TextS(kEndLabel, language) + " " + LongDate(result.end));
    if (result.Shifted()) {
        lines.push_back(TextS(kMovedLabel, language) + " " + LongDate(result.unshiftedEnd));
    }
    lines.push_back("");
    lines.push_back(TextS(kExplanationLabel, language));
    for (std::string& line : DeadlineStepLines(result, language)) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> DeadlineReportLines(const DeadlineRequest& request,
                                             const DeadlineResult& result,
                                             std::string_view regionName, Language language) {
    const auto label = [language](int number) { return TextS(number, language); };
    std::vector<std::string> lines;
    lines.push_back(label(kReportTitle));
    lines.push_back("");
    lines.push_back(label(kStartDayLabel) + ": " + StepDate(request.start));
    lines.push_back(
        label(kKindLabel) + " " +
        label(request.kind == DeadlineStart::Event ? kEventKindText : kDayBeginsKindText));
    lines.push_back(label(kLengthLabel) + ": " + std::to_string(request.count) + " " +
                    std::string(DeadlineUnitText(request.unit, language)));
    lines.push_back(label(kHolidaysLabel) + " " + std::string(regionName));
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

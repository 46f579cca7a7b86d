#include "engine/difference/difference_report.h"

#include "engine/core/date.h"
#include "engine/core/windows1252.h"

namespace qw {

std::string PickerShortText(std::string_view pickerText) {
    if (const auto day = ParseDate(pickerText)) return ShortDate(*day);
    return std::string(pickerText);
}

std::string BuildDifferenceReport(std::string_view startPickerText, std::string_view endPickerText,
                                  const std::array<std::string, kResultFieldCount>& fields,
                                  Language language, std::string_view patternLine) {
    const auto field = [&](ResultField f) -> const std::string& {
        return fields[static_cast<std::size_t>(f)];
    };
    std::string out;
    const auto dateLine = [&](TextId label, std::string_view picker, ResultField longField) {
        out += Text(label, language);
        out += ' ';
        out += PickerShortText(picker);
        out += " (";
        out += field(longField);
        out += ')';
    };
    dateLine(TextId::ReportStartDate, startPickerText, ResultField::StartDate);
    out += "\r\n";
    dateLine(TextId::ReportEndDate, endPickerText, ResultField::EndDate);

    struct Line {
        TextId label;
        ResultField field;
    };
    static constexpr Line kLines[] = {
        {TextId::DiffInYears, ResultField::Years},
        {TextId::DiffInMonths, ResultField::Months},
        {TextId::DiffInWeeks, ResultField::Weeks},
        {TextId::DiffInDays, ResultField::Days},
        {TextId::DiffInHours, ResultField::Hours},
        {TextId::DiffInMinutes, ResultField::Minutes},
        {TextId::DiffInQuarters, ResultField::Quarters},
        {TextId::Hierarchical, ResultField::Hierarchical},
        {TextId::Workdays, ResultField::Workdays},
        {TextId::CalendarWeeks, ResultField::CalendarWeeks},
        {TextId::Saturdays, ResultField::Saturdays},
        {TextId::Sundays, ResultField::Sundays},
        {TextId::Holidays, ResultField::Holidays},
    };
    for (const Line& line : kLines) {
        out += "\r\n";
        out += Text(line.label, language);
        out += ": ";
        out += field(line.field);
    }
    if (!patternLine.empty()) {
        out += "\r\n";
        out += patternLine;
    }
    return out;
}

std::string TextFileBytes(std::string_view text) {
    std::string withEnd(text);
    withEnd += "\r\n";
    return ToWindows1252(withEnd);
}

}  // namespace qw

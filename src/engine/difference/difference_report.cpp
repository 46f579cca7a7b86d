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
                                  Language language) {
    const auto field = [&](ResultField f) -> const std::string& {
        return fields[static_cast<std::size_t>(f)];
    };
    std::string out;
    const auto dateLine = [&](int textNumber, std::string_view picker, ResultField longField) {
        out += Text(textNumber, language);
        out += ' ';
        out += PickerShortText(picker);
        out += " (";
        out += field(longField);
        out += ')';
    };
    dateLine(148, startPickerText, ResultField::StartDate);
    out += "\r\n";
    dateLine(149, endPickerText, ResultField::EndDate);

    struct Line {
        int textNumber;
        ResultField field;
    };
    static constexpr Line kLines[] = {
        {112, ResultField::Years},     {277, ResultField::Months},
        {278, ResultField::Weeks},     {113, ResultField::Days},
        {114, ResultField::Hours},     {115, ResultField::Minutes},
        {279, ResultField::Quarters},  {280, ResultField::Hierarchical},
        {218, ResultField::Workdays},  {219, ResultField::CalendarWeeks},
        {220, ResultField::Saturdays}, {221, ResultField::Sundays},
        {222, ResultField::Holidays},
    };
    for (const Line& line : kLines) {
        out += "\r\n";
        out += Text(line.textNumber, language);
        out += ": ";
        out += field(line.field);
    }
    return out;
}

std::string TextFileBytes(std::string_view text) {
    std::string withEnd(text);
    withEnd += "\r\n";
    return ToWindows1252(withEnd);
}

}  // namespace qw

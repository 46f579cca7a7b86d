#include "engine/holidayviews/holiday_list_export.h"

#include <algorithm>

#include "engine/core/windows1252.h"

namespace qw {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr TextId kImportHeaderText = TextId::OutlookImportHeader;

}  // namespace

std::string HolidayRowText(const HolidayListRow& row) {
    return row.dateText + '\t' + row.weekday + '\t' + row.name + '\t' + row.remark;
}

std::string HolidayListText(const std::vector<HolidayListRow>& rows) {
    std::string text;
    for (const HolidayListRow& row : rows) {
        text += HolidayRowText(row);
        text += kCrLf;
    }
    return text;
}

std::string HolidayListFileBytes(const std::vector<HolidayListRow>& rows,
                                 TextFileEncoding encoding) {
    return EncodeTextFile(HolidayListText(rows) + kCrLf, encoding);
}

std::string CalendarImportText(const std::vector<HolidayListRow>& rows, Language language) {
    std::string text = TextS(kImportHeaderText, language);
    text += ' ';
    text += std::to_string(rows.size());
    text += kCrLf;
    for (const HolidayListRow& row : rows) {
        std::string name = row.name;
        std::replace(name.begin(), name.end(), '/', '-');
        // "yyyy/mm/dd" writes the German date separator; Outlook wants slashes.
        std::string date = FormatDate(row.date, "yyyy/mm/dd");
        std::replace(date.begin(), date.end(), '.', '/');
        text += name;
        text += ", ";
        text += date;
        text += kCrLf;
    }
    return text;
}

std::string CalendarImportFileBytes(const std::vector<HolidayListRow>& rows, Language language) {
    return ToWindows1252(CalendarImportText(rows, language) + kCrLf);
}

}  // namespace qw

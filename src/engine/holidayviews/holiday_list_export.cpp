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

namespace {

std::string CalendarImportHead(std::size_t rowCount, Language language) {
    std::string text = TextS(kImportHeaderText, language);
    text += ' ';
    text += std::to_string(rowCount);
    text += kCrLf;
    return text;
}

std::string CalendarImportLines(const std::vector<HolidayListRow>& rows) {
    std::string text;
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

}  // namespace

std::string CalendarImportText(const std::vector<HolidayListRow>& rows, Language language) {
    return CalendarImportHead(rows.size(), language) + CalendarImportLines(rows);
}

std::string CalendarImportFileBytes(const std::vector<HolidayListRow>& rows, Language language) {
    return ToWindows1252(CalendarImportText(rows, language) + kCrLf);
}

std::string CalendarImportHeadBytes(std::size_t rowCount, Language language) {
    return ToWindows1252(CalendarImportHead(rowCount, language));
}

std::string CalendarImportRowBytes(const std::vector<HolidayListRow>& rows) {
    return ToWindows1252(CalendarImportLines(rows));
}

std::string CalendarImportTailBytes() {
    return kCrLf;
}

}  // namespace qw

#include "engine/holidayviews/state_icalendar_export.h"

#include "engine/holidayviews/icalendar_export.h"

namespace qw {

std::string StateICalendarBegin(std::string_view placeName, std::string_view period,
                                Language language) {
    return ICalendarBegin(StateHolidaysCaption(placeName, language) + " " + std::string(period),
                          language);
}

std::string StateICalendarEvents(const std::vector<ListedStateHoliday>& holidays,
                                 std::string_view placeCode, std::string_view placeName,
                                 Language language, std::string_view dtstamp) {
    std::string out;
    for (const ListedStateHoliday& holiday : holidays) {
        out += ICalendarEvent({holiday.date, StateICalendarUid(holiday.date, placeCode),
                               holiday.name, placeName, StatutoryHolidayCategory(language)},
                              dtstamp);
    }
    return out;
}

std::string StateICalendarUid(Day date, std::string_view placeCode) {
    std::string code;
    for (const char c : placeCode) {
        code += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return FormatDate(date, "yyyymmdd") + "-" + code + "@qwdatecalc.example";
}

}  // namespace qw

#include "engine/holidays/holiday_catalogue.h"

#include "engine/holidays/holiday_catalogue_rows.h"

namespace qw {
namespace {

void CheckYear(int year) {
    if (year < kFirstYear || year > kLastYear) throw DateRangeError("year out of range");
}

}  // namespace

void GetHolidayCatalogue(int year, Language language, std::vector<HolidayEntry>& entries) {
    CheckYear(year);
    entries.clear();
    entries.reserve(kHolidayCatalogueSize);
    for (const CatalogueRow& row : HolidayCatalogueRows()) {
        if (!row.InForce(year)) continue;
        HolidayEntry entry;
        entry.name = std::string(row.name);
        entry.date = row.DateIn(year);
        entry.remark = row.remark.text != TextId{} ? TextS(row.remark.text, language)
                                                   : std::string(row.remark.fixed);
        entries.push_back(std::move(entry));
    }
}

std::vector<HolidayEntry> HolidayCatalogue(int year, Language language) {
    std::vector<HolidayEntry> entries;
    GetHolidayCatalogue(year, language, entries);
    return entries;
}

std::vector<Day> Friday13Days(int year) {
    std::vector<Day> days;
    for (int month = 1; month <= 12; ++month) {
        const Day d = DayFromYmd(Year{year}, Month{month}, 13);
        if (WeekdayOf(d) == Weekday::Friday) days.push_back(d);
    }
    return days;
}

}  // namespace qw

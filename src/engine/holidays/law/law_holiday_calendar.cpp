#include "engine/holidays/law/law_holiday_calendar.h"

#include "engine/holidays/law/law_holiday_rows.h"

namespace qw::law {

void HolidayCalendar::Load(int year) {
    first_ = DayFromYmd(Year{year}, Month::January, 1);
    last_ = DayFromYmd(Year{year}, Month::December, 31);
    numbers_.fill(0);
    for (const RowOnDay& r : RowsOfYear(year, region_)) {
        numbers_[static_cast<std::size_t>(r.date - first_)] = static_cast<std::uint8_t>(r.row + 1);
    }
}

std::string_view HolidayNameOfNumber(int number) {
    const auto rows = HolidayRows();
    if (number < 1 || static_cast<std::size_t>(number) > rows.size()) return {};
    return rows[static_cast<std::size_t>(number - 1)].name;
}

}  // namespace qw::law

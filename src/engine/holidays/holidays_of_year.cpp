#include "engine/holidays/holidays_of_year.h"

#include <algorithm>

#include "engine/holidays/state_holiday_table.h"

namespace qw {
namespace {

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

void Add(YearHolidays& holidays, Day day, HolidayRowRef row) {
    if (holidays.count == holidays.days.size()) return;
    holidays.days[holidays.count++] = {day, row};
}

YearHolidays FixedHolidaysOfYear(int year, StateId entry) {
    const Day first = DayFromYmd(Year{year}, Month::January, 1);
    const Day last = DayFromYmd(Year{year}, Month::December, 31);
    const auto rows = StatutoryHolidayRows();
    const StateHolidayTable table = BuildStateHolidayTable(year, entry);
    YearHolidays holidays;
    for (int slot = 1; slot <= kStateHolidaySlotCount; ++slot) {
        const StateHolidaySlot& s = table.Slot(slot);
        // The first slot on a day names it; a later one on the same day adds nothing.
        if (!s.applies || s.date < first || s.date > last || table.FirstSlotOn(s.date) != slot) {
            continue;
        }
        Add(holidays, s.date, HolidayRowRef(rows[static_cast<std::size_t>(slot - 1)]));
    }
    std::stable_sort(holidays.days.begin(), holidays.days.begin() + holidays.count,
                     [](const PlaceHoliday& a, const PlaceHoliday& b) { return a.day < b.day; });
    return holidays;
}

YearHolidays LawHolidaysOfYear(int year, law::RegionId region) {
    const auto rows = law::HolidayRows();
    YearHolidays holidays;
    for (const law::RowOnDay& r : law::RowsOfYear(year, region)) {
        Add(holidays, r.date, HolidayRowRef(rows[r.row]));
    }
    return holidays;
}

}  // namespace

std::string_view HolidayRowRef::Name() const {
    return std::visit(Overloaded{[](std::monostate) { return std::string_view(); },
                                 [](const auto* row) { return row->name; }},
                      row_);
}

YearHolidays HolidaysOfYear(int year, const HolidayPlace& place) {
    return std::visit(
        Overloaded{[year](StateId entry) { return FixedHolidaysOfYear(year, entry); },
                   [year](law::RegionId region) { return LawHolidaysOfYear(year, region); }},
        place);
}

std::optional<PlaceHoliday> HolidayOn(Day day, const HolidayPlace& place) {
    for (const PlaceHoliday& holiday : HolidaysOfYear(YearOf(day), place)) {
        if (holiday.day == day) return holiday;
    }
    return std::nullopt;
}

std::vector<HolidayRowRef> RowsKeptBy(const HolidayPlace& place) {
    std::vector<HolidayRowRef> rows;
    if (const auto* region = std::get_if<law::RegionId>(&place)) {
        for (const law::LawRow& row : law::HolidayRows()) {
            if (law::RowAppliesTo(row, *region)) rows.emplace_back(row);
        }
        return rows;
    }
    for (const StatutoryRow& row : StatutoryHolidayRows()) {
        if (row.KeptBy(std::get<StateId>(place))) rows.emplace_back(row);
    }
    return rows;
}

std::string PlaceName(const HolidayPlace& place, Language language) {
    return std::visit(
        Overloaded{[language](StateId entry) { return StateNameOf(entry, language); },
                   [language](law::RegionId region) {
                       return std::string(law::RegionName(law::RegionOf(region), language));
                   }},
        place);
}

}  // namespace qw

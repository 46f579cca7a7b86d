#pragma once
// The one holiday query: the statutory holidays a place keeps in a year, each with the row
// of its table. Counters, overview lists, calendar marks, the leave planner and deadlines
// all read it, so a fixed selector entry and a region under the law of each year are told
// apart here and nowhere else.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/holiday_place.h"
#include "engine/holidays/holiday_rule.h"
#include "engine/holidays/law/law_holiday_rows.h"
#include "engine/holidays/state_names.h"

namespace qw {

// The row of a holiday day: a row of the fixed table or of the law by year. The row's own
// type is kept, so a law row is never read as a slot of the fixed table.
class HolidayRowRef {
  public:
    constexpr HolidayRowRef() = default;
    constexpr explicit HolidayRowRef(const HolidayRow<StateId>& row) : row_(&row) {}
    constexpr explicit HolidayRowRef(const law::LawRow& row) : row_(&row) {}

    constexpr bool IsSet() const { return !std::holds_alternative<std::monostate>(row_); }
    // The name the lists show ("Pfingsmontag"); empty when not set.
    std::string_view Name() const;
    friend bool operator==(const HolidayRowRef&, const HolidayRowRef&) = default;

  private:
    std::variant<std::monostate, const HolidayRow<StateId>*, const law::LawRow*> row_;
};

struct PlaceHoliday {
    Day day = 0;
    HolidayRowRef row{};
    std::string_view Name() const { return row.Name(); }
    friend bool operator==(const PlaceHoliday&, const PlaceHoliday&) = default;
};

// Room for the most holiday days any place keeps in a year (under the law of a year before
// 1991 Augsburg keeps 16).
inline constexpr std::size_t kMaxHolidaysOfYear = 20;

struct YearHolidays {
    std::array<PlaceHoliday, kMaxHolidaysOfYear> days{};
    std::size_t count = 0;
    const PlaceHoliday* begin() const { return days.data(); }
    const PlaceHoliday* end() const { return days.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
};

// The holidays of `place` in `year`, in date order, one per day: a day two rows share is
// named by the first (01.05.2008: "Christi Himmelfahrt"). For law::RegionId::AllStates the
// days every state keeps.
YearHolidays HolidaysOfYear(int year, const HolidayPlace& place);

// The holiday on `day` at `place`, as HolidaysOfYear names it.
std::optional<PlaceHoliday> HolidayOn(Day day, const HolidayPlace& place);
inline bool IsHoliday(Day day, const HolidayPlace& place) {
    return HolidayOn(day, place).has_value();
}

// Every row `place` keeps in some year, in table order: the holidays its lists may name.
std::vector<HolidayRowRef> RowsKeptBy(const HolidayPlace& place);

// The place's name as lists and reports show it ("Bayern", "<Alle einheitlichen>",
// "Augsburg").
std::string PlaceName(const HolidayPlace& place, Language language);

}  // namespace qw

#pragma once
// Sorting the holiday list as a header click does, and finding the entry next to today.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/holidayviews/holiday_list.h"

namespace qw {

enum class SortOrder { Ascending, Descending };

// Every header click reverses one shared direction, whichever column is clicked; a
// rebuild starts ascending, so the first click sorts descending.
inline SortOrder ToggledSortOrder(SortOrder order) {
    return order == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
}

// The column a click sorts by: "Datum" sorts by the hidden "yyyymmdd" key.
HolidayColumn SortColumnOf(HolidayColumn clicked);

// Stable sort by the clicked column. Text columns compare without regard to case, with
// ä/ö/ü as a/o/u and ß as ss (German dictionary order); equal rows keep their order.
void SortHolidayRows(std::vector<HolidayListRow>& rows, HolidayColumn clicked, SortOrder order);

// In a list in date order: with next, the first row after today; otherwise the row before
// it (the last row dated today or earlier). nullopt when there is none.
std::optional<std::size_t> NearestHolidayRow(const std::vector<HolidayListRow>& rowsInDateOrder,
                                             Day today, bool next);

}  // namespace qw

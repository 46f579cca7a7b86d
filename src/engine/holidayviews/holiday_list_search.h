#pragma once
// The list search: literal text, case-insensitive, in every cell including the hidden key.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/holidayviews/holiday_list.h"

namespace qw {

// True when `text` (not empty) occurs in at least one of the five cells, ignoring case
// (ASCII letters and the German umlauts).
bool HolidayRowMatches(const HolidayListRow& row, std::string_view text);
// Indices of the matching rows, in list order; each row once.
std::vector<std::size_t> FindHolidayRows(const std::vector<HolidayListRow>& rows,
                                         std::string_view text);

}  // namespace qw

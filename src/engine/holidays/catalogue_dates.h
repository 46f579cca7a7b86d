#pragma once
// The dates of the 68 catalogue rows of a year, shared by the catalogue and by
// HolidayNameOf (which reads rows 0..62 with its own row 12).

#include <array>

#include "engine/core/date.h"
#include "engine/holidays/holiday_catalogue.h"

namespace qw::detail {

// Row 12 by the catalogue's year rules (03.10. from 1990, 17.06. before).
std::array<Day, kHolidayCatalogueSize> CatalogueDates(int year);
// The fixed catalogue names of the rows; row 12 reads "Tag der Deutschen Einheit".
std::string_view CatalogueName(std::size_t row);

inline constexpr std::size_t kUnityDayRow = 12;

}  // namespace qw::detail

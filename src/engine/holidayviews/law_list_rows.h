#pragma once
// The statutory holidays under the law of a year that the holiday catalogue has no row for
// (Internationaler Frauentag, Weltkindertag, Tag der Befreiung), as rows of the holiday list.

#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/holidayviews/holiday_list.h"

namespace qw {

// Appends one row a missing holiday of `year`, its remark naming where it is kept
// ("(Berlin, Mecklenburg-Vorpommern)"); `rows` holds the list's rows of that year.
void AddLawOnlyRows(int year, Language language, std::vector<HolidayListRow>& rows);

}  // namespace qw

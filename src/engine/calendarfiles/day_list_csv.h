#pragma once
// A plain list of days: one date or range a line, and an optional category as its name.
//
//   # Urlaub 2026
//   Datum;Kategorie
//   24.12.2026;Urlaub
//   2026-12-28..2026-12-31,Urlaub
//   07.01.2026	Homeoffice
//
// - Dates as TT.MM.JJJJ (leading zeros optional) or YYYY-MM-DD; a range "from..to".
// - The category is separated by ';', ',' or a tab (the first of them on the line).
//   Cells may be quoted ("..." with "" for a quotation mark).
// - Blank lines and lines starting with '#' are skipped, and so is a first line whose first
//   cell holds no digit (a header). A third cell must be empty.
// - A UTF-8 byte order mark, CRLF and LF are accepted.

#include <string_view>

#include "engine/calendarfiles/calendar_event.h"

namespace qw {

CalendarReadResult ReadDayListCsv(std::string_view content);

}  // namespace qw

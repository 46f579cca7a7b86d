#pragma once
// The person's own absences or home-office days from the contents of a file the user chose:
// iCalendar or a CSV day list, whichever the text is.

#include <string>
#include <string_view>

#include "engine/calendarfiles/calendar_event.h"
#include "engine/calendarfiles/day_list_csv.h"
#include "engine/calendarfiles/icalendar_reader.h"
#include "engine/core/text_catalogue.h"

namespace qw {

// iCalendar when the text starts with BEGIN:VCALENDAR (after a UTF-8 byte order mark and
// blank lines, in any case), else the CSV day list.
CalendarReadResult ReadCalendarDays(std::string_view content);

// "Zeile 12: <reason> <detail>" / "Line 12: ..."; without the line part for line 0.
std::string CalendarReadErrorText(const CalendarReadError& error, Language language);

}  // namespace qw

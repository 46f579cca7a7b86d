#pragma once
// A small RFC 5545 reader for absence and home-office calendars: the VEVENTs of one or more
// VCALENDAR objects as ranges of German civil dates.
//
// - DTSTART as DATE or DATE-TIME (floating, UTC, TZID); DTEND (exclusive) or DURATION.
//   Without either, a DATE event is one day and a DATE-TIME event the day of its start.
//   A timed event covers the local date of its start through that of its end; an end at
//   exactly 00:00 does not take that day.
// - RRULE (see recurrence_rule.h), RDATE (DATE or DATE-TIME), EXDATE (any number, comma
//   lists): an occurrence is removed when its start date is an EXDATE date.
// - An event with RECURRENCE-ID replaces the occurrence of the same UID on that date.
// - STATUS:CANCELLED events are left out; VTIMEZONE, VALARM, VTODO, VJOURNAL and unknown
//   components are skipped whole, as are properties the days do not depend on.

#include <string_view>

#include "engine/calendarfiles/calendar_event.h"

namespace qw {

CalendarReadResult ReadICalendar(std::string_view content);

}  // namespace qw

#pragma once
// DATE, DATE-TIME and DURATION values of iCalendar (RFC 5545, 3.3.4, 3.3.5, 3.3.6).

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/calendarfiles/berlin_time.h"
#include "engine/calendarfiles/icalendar_lines.h"
#include "engine/core/calendar_types.h"
#include "engine/core/text_id.h"

namespace qw {

struct CalendarTime {
    enum class Kind {
        Date,   // a whole day
        Local,  // a wall-clock time: floating, or with TZID (see LocalSeconds)
        Utc     // ends in "Z"
    };
    Kind kind = Kind::Date;
    // Seconds from day 0 as written (for Utc: UTC; otherwise the wall clock; a Date: 00:00).
    CalendarSeconds written = 0;

    Day WrittenDay() const;
};

// "20261224" or "20261224T090000" or "20261224T090000Z". A VALUE=DATE or VALUE=DATE-TIME
// parameter of the line must agree with the form; without one the form decides. The date
// must lie in 01.01.0100..31.12.9999. The error is a catalogue text.
std::variant<CalendarTime, TextId> ParseCalendarTime(std::string_view text,
                                                     std::string_view valueParameter);

// The German wall-clock time of a value. A UTC time is converted to German civil time; a
// TZID time is taken as the wall-clock time of that zone, its date as written: the files
// are the user's own calendar, nearly always in Europe/Berlin, and the reader has no zone
// database. A floating time (no zone) is the wall clock by definition.
CalendarSeconds LocalSeconds(const CalendarTime& time);

// "P1D", "P2W", "PT2H30M", "P1DT12H", with an optional "+"; nullopt for anything else,
// a negative duration included. Days and weeks are nominal (24 hours of wall clock).
std::optional<CalendarSeconds> ParseDuration(std::string_view text);

// The value of a property as a time: its VALUE parameter and value. Errors name the line.
std::variant<CalendarTime, CalendarReadError> CalendarTimeOf(const ContentLine& property);
// The same for one item of a comma list (EXDATE, RDATE).
std::variant<CalendarTime, CalendarReadError> CalendarTimeOf(const ContentLine& property,
                                                             std::string_view item);

}  // namespace qw

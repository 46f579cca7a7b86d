#pragma once
// What the calendar-file readers hand on: the person's own absences or home-office days as
// ranges of local dates, or the one fault that made a file unreadable.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/calendar_types.h"
#include "engine/core/text_id.h"

namespace qw {

// One occurrence, in German civil dates.
struct CalendarEvent {
    Day first = 0;  // a day number of engine/core/date.h
    Day last = 0;   // inclusive, never before first
    // iCalendar: SUMMARY, else CATEGORIES; CSV: the category column. May be empty. Valid
    // UTF-8 on one line, at most kMaxCalendarNameBytes long.
    std::string name;

    friend bool operator==(const CalendarEvent&, const CalendarEvent&) = default;
};

struct CalendarReadError {
    std::size_t line = 0;  // 1-based physical line where the fault is; 0: the file as a whole
    TextId reason = TextId::CalendarBadProperty;
    // The offending property or value, shortened, with control characters and bytes that
    // are not UTF-8 written as \xNN.
    std::string detail;

    friend bool operator==(const CalendarReadError&, const CalendarReadError&) = default;
};

// Sorted by first day (then last day, then name).
using CalendarReadResult = std::variant<std::vector<CalendarEvent>, CalendarReadError>;

// One file may not yield more occurrences than this, so a small hostile file cannot take
// the memory.
inline constexpr std::size_t kMaxCalendarEvents = 100000;
// Longer names are cut (at a character boundary): a name is copied into every occurrence.
inline constexpr std::size_t kMaxCalendarNameBytes = 200;

}  // namespace qw

#pragma once
// Reading results as short texts, so a table of cases shows the days it expects.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/calendarfiles/calendar_days.h"
#include "engine/core/date.h"

namespace qw::test {

// "24.12.2026-26.12.2026 Urlaub", one an occurrence; "ERROR <line> <reason> <detail>" for
// an error.
inline std::vector<std::string> Occurrences(const CalendarReadResult& result) {
    std::vector<std::string> out;
    if (const auto* error = std::get_if<CalendarReadError>(&result)) {
        // Appended piece by piece: GCC 12 warns (-Wrestrict) about a chain of string +.
        std::string text = "ERROR ";
        text += std::to_string(error->line);
        text += ' ';
        text += CalendarReadErrorText(*error, Language::English);
        out.push_back(text);
        return out;
    }
    for (const CalendarEvent& event : std::get<std::vector<CalendarEvent>>(result)) {
        std::string text = ShortDate(event.first);
        if (event.last != event.first) {
            text += '-';
            text += ShortDate(event.last);
        }
        if (!event.name.empty()) {
            text += ' ';
            text += event.name;
        }
        out.push_back(text);
    }
    return out;
}

// The error of a result, or a failed expectation when there is none.
inline CalendarReadError ErrorOf(const CalendarReadResult& result) {
    if (const auto* error = std::get_if<CalendarReadError>(&result)) return *error;
    ADD_FAILURE() << "expected an error, got " << Occurrences(result).size() << " events";
    return {};
}

}  // namespace qw::test

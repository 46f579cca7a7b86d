#pragma once
// Reads a calendar file the user chose (absences, home-office days) without being led
// astray by what the path names: a folder, a pipe or a device is refused before anything is
// read (a FIFO never blocks), and so is a file over kMaxCalendarFileBytes; the read is
// bounded, so a file that grows while it is read cannot take the memory.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/calendarfiles/calendar_event.h"
#include "engine/core/text_catalogue.h"
#include "engine/stats/working_pattern.h"

namespace qw::files {

inline constexpr std::size_t kMaxCalendarFileBytes = std::size_t{10} * 1024 * 1024;

// Why a calendar file was not read.
struct CalendarFileError {
    enum class Kind {
        System,          // the system refused; `error` holds its errno (ENOENT, EACCES ...)
        Folder,          // the path is a folder
        NotRegularFile,  // a pipe, a device, a socket
        TooLarge         // more than kMaxCalendarFileBytes
    };
    Kind kind = Kind::System;
    int error = 0;

    bool operator==(const CalendarFileError&) const = default;
};

// The bytes of the file.
std::variant<std::string, CalendarFileError> LoadCalendarFile(const std::string& path);

// "Die Datei konnte nicht gelesen werden (Keine Berechtigung)", "Die Datei ist größer als
// 10 MB" ... in the interface language, without the path (the caller puts it in front).
std::string CalendarFileErrorText(const CalendarFileError& error, Language language);

// Loads and reads the file in one step: the events, or one message in the interface
// language that the caller prefixes with the option or field and the path, e.g.
// "--absences urlaub.ics: Zeile 4: Ungültige RRULE: FREQ=SOMETIMES".
std::variant<std::vector<CalendarEvent>, std::string> LoadCalendarDays(const std::string& path,
                                                                       Language language);

// The same as the named days of a working pattern (absences, home office).
std::variant<std::vector<NamedDayRange>, std::string> LoadPatternDays(const std::string& path,
                                                                      Language language);

}  // namespace qw::files

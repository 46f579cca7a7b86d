#pragma once
// The content lines of an iCalendar text (RFC 5545, 3.1): unfolded, and split into name,
// parameters and value.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/calendarfiles/calendar_event.h"

namespace qw {

struct UnfoldedLine {
    std::size_t line = 0;  // the physical line the content line starts on
    std::string text;
};

// The content lines of a text one at a time: split at LF (a CR before it is dropped), a
// line that starts with a space or a tab joined to the one before without that first
// character; blank lines are left out. One line at a time, so a file of millions of short
// lines needs no more memory than its longest line.
class ICalendarLineReader {
  public:
    explicit ICalendarLineReader(std::string_view content) : rest_(content) {}
    // False at the end of the text.
    bool Next(UnfoldedLine& line);

  private:
    std::string_view TakePhysicalLine();

    std::string_view rest_;
    std::size_t physical_ = 0;  // the number of the line taken last
    bool atEnd_ = false;
};

struct ContentLine {
    std::size_t line = 0;
    std::string name;  // upper case
    // Parameter names in upper case; values without their quotes, several joined by ",".
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string value;

    // The value of a parameter, or "" when it is not there.
    std::string_view Parameter(std::string_view name) const;
};

// name *(";" param-name "=" param-value *("," param-value)) ":" value, where a quoted
// parameter value may hold ':' ';' and ','.
std::variant<ContentLine, CalendarReadError> ParseContentLine(const UnfoldedLine& line);

}  // namespace qw

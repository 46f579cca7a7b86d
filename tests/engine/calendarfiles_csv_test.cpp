// The CSV day list: dates, ranges, categories, a header, and the faults with their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarfiles_test_support.h"
#include "engine/calendarfiles/day_list_csv.h"

namespace qw {
namespace {

using test::ErrorOf;
using test::Occurrences;

struct CsvCase {
    const char* what;
    const char* text;
    std::vector<std::string> expected;
};

const CsvCase kCsvCases[] = {
    {"dates in both forms, leading zeros optional",
     "24.12.2026\n2026-12-28\n1.2.2027\n2027-3-4\n",
     {"24.12.2026", "28.12.2026", "01.02.2027", "04.03.2027"}},
    {"ranges, sorted by their first day",
     "28.12.2026..31.12.2026\n2026-07-01 .. 2026-07-03\n",
     {"01.07.2026-03.07.2026", "28.12.2026-31.12.2026"}},
    {"a one-day range", "05.01.2026..05.01.2026\n", {"05.01.2026"}},
    {"categories after ';' ',' or a tab; a comma stays in a ';' line",
     "05.01.2026;Urlaub\n06.01.2026,Homeoffice\n07.01.2026\tKrank\n08.01.2026; Urlaub, Sommer \n",
     {"05.01.2026 Urlaub", "06.01.2026 Homeoffice", "07.01.2026 Krank",
      "08.01.2026 Urlaub, Sommer"}},
    {"a header line, comments, blank lines, CRLF and a byte order mark",
     "\xEF\xBB\xBF"
     "Datum;Kategorie\r\n# Urlaub\r\n\r\n   \r\n05.01.2026;Urlaub\r\n",
     {"05.01.2026 Urlaub"}},
    {"quoted cells, with a doubled quotation mark and the separator inside",
     "\"05.01.2026\";\"Urlaub; \"\"lang\"\"\"\n",
     {"05.01.2026 Urlaub; \"lang\""}},
    {"an empty third cell is fine", "05.01.2026;Urlaub;\n", {"05.01.2026 Urlaub"}},
    {"no final line end", "05.01.2026", {"05.01.2026"}},
    {"nothing at all", "", {}},
};

TEST(CalendarCsv, Cases) {
    for (const CsvCase& c : kCsvCases) {
        EXPECT_EQ(Occurrences(ReadDayListCsv(c.text)), c.expected) << c.what;
    }
}

struct CsvErrorCase {
    const char* what;
    const char* text;
    std::size_t line;
    TextId reason;
    const char* detail;
};

const CsvErrorCase kCsvErrorCases[] = {
    {"a bad date on a later line", "Datum\n05.01.2026\n\n31.02.2026;Urlaub\n", 4,
     TextId::CsvBadDate, "31.02.2026"},
    {"a first line with a bad date is no header", "32.01.2026;Urlaub\n", 1, TextId::CsvBadDate,
     "32.01.2026"},
    {"a reversed range", "05.01.2026..04.01.2026\n", 1, TextId::CalendarEndBeforeStart,
     "05.01.2026..04.01.2026"},
    {"a range with a bad end", "05.01.2026..\n", 1, TextId::CsvBadDate, "05.01.2026.."},
    {"a third cell", "\r\n05.01.2026;Urlaub;Extra\r\n", 2, TextId::CsvTooManyColumns,
     "05.01.2026;Urlaub;Extra"},
    {"a date before the range", "31.12.0099\n", 1, TextId::CsvBadDate, "31.12.0099"},
    {"an ISO date before the range", "0099-12-31\n", 1, TextId::CsvBadDate, "0099-12-31"},
    {"an unclosed quotation mark", "\"05.01.2026;Urlaub\n", 1, TextId::CsvUnclosedQuote,
     "\"05.01.2026;Urlaub"},
};

TEST(CalendarCsv, Errors) {
    for (const CsvErrorCase& c : kCsvErrorCases) {
        const CalendarReadError error = ErrorOf(ReadDayListCsv(c.text));
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.reason, c.reason) << c.what;
        EXPECT_EQ(error.detail, c.detail) << c.what;
    }
}

TEST(CalendarCsv, TooManyLinesAreRefused) {
    std::string text;
    for (std::size_t i = 0; i <= kMaxCalendarEvents; ++i) text += "05.01.2026\n";
    const CalendarReadError error = ErrorOf(ReadDayListCsv(text));
    EXPECT_EQ(error.line, kMaxCalendarEvents + 1);
    EXPECT_EQ(error.reason, TextId::CalendarTooManyEvents);
}

}  // namespace
}  // namespace qw

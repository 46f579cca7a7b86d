// The iCalendar reader against days worked out by hand from RFC 5545 and the German
// summer-time rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarfiles_test_support.h"
#include "engine/calendarfiles/icalendar_reader.h"

namespace qw {
namespace {

using test::ErrorOf;
using test::Occurrences;

// A calendar around `body` with CRLF line ends; the body starts on line 3.
std::string Calendar(std::string_view body) {
    std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\n";
    text += body;
    text += "END:VCALENDAR\n";
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

struct ReadCase {
    const char* what;
    const char* body;
    std::vector<std::string> expected;
};

const ReadCase kReadCases[] = {
    {"weekly course on Tuesdays and Thursdays, one evening left out, UNTIL in UTC inclusive",
     "BEGIN:VEVENT\n"
     "DTSTART;TZID=Europe/Berlin:20260901T180000\n"
     "DTEND;TZID=Europe/Berlin:20260901T193000\n"
     "RRULE:FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20260917T160000Z\n"
     "EXDATE;TZID=Europe/Berlin:20260910T180000\n"
     "SUMMARY:Kurs\n"
     "END:VEVENT\n",
     {"01.09.2026 Kurs", "03.09.2026 Kurs", "08.09.2026 Kurs", "15.09.2026 Kurs",
      "17.09.2026 Kurs"}},
    {"DATE event: DTEND is exclusive",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20261224\nDTEND;VALUE=DATE:20261227\n"
     "SUMMARY:Urlaub\nEND:VEVENT\n",
     {"24.12.2026-26.12.2026 Urlaub"}},
    {"DATE event without DTEND is one day; a DATE-TIME one the day of its start",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:20260107T230000\nEND:VEVENT\n",
     {"05.01.2026", "07.01.2026"}},
    {"UTC 23:30 on the eve of the March change is 00:30 CET",
     "BEGIN:VEVENT\nDTSTART:20260328T233000Z\nDTEND:20260329T003000Z\nEND:VEVENT\n",
     {"29.03.2026"}},
    {"UTC 22:30 on the eve of the October change is 00:30 CEST",
     "BEGIN:VEVENT\nDTSTART:20261024T223000Z\nEND:VEVENT\n",
     {"25.10.2026"}},
    {"the evening after the March change is CEST, after the October change CET",
     "BEGIN:VEVENT\nDTSTART:20260329T223000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:20261025T223000Z\nEND:VEVENT\n",
     {"30.03.2026", "25.10.2026"}},
    {"1990: summer time ended on the last Sunday of September",
     "BEGIN:VEVENT\nDTSTART:19900929T223000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:19901006T223000Z\nEND:VEVENT\n",
     {"30.09.1990", "06.10.1990"}},
    {"1980: summer time began on 06.04.; 1979 had none",
     "BEGIN:VEVENT\nDTSTART:19800405T223000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:19800406T223000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:19790701T223000Z\nEND:VEVENT\n",
     {"01.07.1979", "05.04.1980", "07.04.1980"}},
    {"a timed event that ends at 00:00 does not take the next day",
     "BEGIN:VEVENT\nDTSTART;TZID=Europe/Berlin:20260301T220000\n"
     "DTEND;TZID=Europe/Berlin:20260302T000000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:20260303T220000\nDTEND:20260305T000100\nEND:VEVENT\n",
     {"01.03.2026", "03.03.2026-05.03.2026"}},
    {"a quoted TZID may hold ':' and ';'",
     "BEGIN:VEVENT\nDTSTART;TZID=\"Custom: Zone;X\";X-P=a,\"b:c\":20260305T100000\n"
     "SUMMARY:Quoted\nEND:VEVENT\n",
     {"05.03.2026 Quoted"}},
    {"a folded SUMMARY (space and tab) with escapes",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260410\nSUMMARY:Fort\n bildung\\, Teil\n\t1\\; "
     "\\\\ ok\\nEnde\nEND:VEVENT\n",
     {"10.04.2026 Fortbildung, Teil1; \\ ok Ende"}},
    {"CATEGORIES names an event without SUMMARY",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260410\nCATEGORIES:HOMEOFFICE,Arbeit\\, mobil\n"
     "END:VEVENT\n",
     {"10.04.2026 HOMEOFFICE, Arbeit, mobil"}},
    {"MONTHLY on the 31st skips the months without one; COUNT counts DTSTART",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260131\nRRULE:FREQ=MONTHLY;COUNT=4\nEND:VEVENT\n",
     {"31.01.2026", "31.03.2026", "31.05.2026", "31.07.2026"}},
    {"YEARLY on 29 February meets leap years only",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240229\nRRULE:FREQ=YEARLY;COUNT=2\nEND:VEVENT\n",
     {"29.02.2024", "29.02.2028"}},
    {"YEARLY on the last Friday of December",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20261225\nRRULE:FREQ=YEARLY;BYMONTH=12;BYDAY=-1FR;COUNT=2\n"
     "END:VEVENT\n",
     {"25.12.2026", "31.12.2027"}},
    {"MONTHLY on the first Monday",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nRRULE:FREQ=MONTHLY;BYDAY=1MO;COUNT=3\n"
     "END:VEVENT\n",
     {"05.01.2026", "02.02.2026", "02.03.2026"}},
    {"MONTHLY on the last day of the month (BYMONTHDAY=-1), UNTIL as DATE",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260131\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1;UNTIL=20260430\n"
     "END:VEVENT\n",
     {"31.01.2026", "28.02.2026", "31.03.2026", "30.04.2026"}},
    {"DAILY every second day, each keeps the event's length of two days",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260101\nDTEND;VALUE=DATE:20260103\n"
     "RRULE:FREQ=DAILY;INTERVAL=2;COUNT=3\nEND:VEVENT\n",
     {"01.01.2026-02.01.2026", "03.01.2026-04.01.2026", "05.01.2026-06.01.2026"}},
    {"WEEKLY every other week with WKST=SU: the weeks start on Sunday",
     // 05.01.2026 is a Monday; its week is 04.01.-10.01., the next one (11.01.-17.01.) is
     // skipped, so the first Sunday after the start is 18.01.
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
     "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU;COUNT=4\nEND:VEVENT\n",
     {"05.01.2026", "18.01.2026", "19.01.2026", "01.02.2026"}},
    {"WEEKLY every other week with WKST=MO (the default)",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
     "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;COUNT=4\nEND:VEVENT\n",
     {"05.01.2026", "11.01.2026", "19.01.2026", "25.01.2026"}},
    {"DURATION of a week and of two hours",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260601\nDURATION:P1W\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART:20260610T220000\nDURATION:PT2H\nEND:VEVENT\n",
     {"01.06.2026-07.06.2026", "10.06.2026"}},
    {"RDATE adds a day, a day the rule has already is kept once",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260601\nRRULE:FREQ=DAILY;COUNT=2\n"
     "RDATE;VALUE=DATE:20260602,20260610\nEND:VEVENT\n",
     {"01.06.2026", "02.06.2026", "10.06.2026"}},
    {"EXDATE in several lines and lists, also on DTSTART",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260601\nRRULE:FREQ=DAILY;COUNT=5\n"
     "EXDATE;VALUE=DATE:20260601,20260603\nEXDATE;VALUE=DATE:20260605\nEND:VEVENT\n",
     {"02.06.2026", "04.06.2026"}},
    {"a moved occurrence (RECURRENCE-ID) replaces the one of its UID; a cancelled one drops it",
     "BEGIN:VEVENT\nUID:kurs-1\nDTSTART;VALUE=DATE:20260601\nRRULE:FREQ=WEEKLY;COUNT=3\n"
     "SUMMARY:Kurs\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:kurs-1\nRECURRENCE-ID;VALUE=DATE:20260608\nDTSTART;VALUE=DATE:20260609\n"
     "SUMMARY:Kurs verlegt\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:kurs-1\nRECURRENCE-ID;VALUE=DATE:20260615\nDTSTART;VALUE=DATE:20260615\n"
     "STATUS:CANCELLED\nEND:VEVENT\n",
     {"01.06.2026 Kurs", "09.06.2026 Kurs verlegt"}},
    {"cancelled events, VTIMEZONE, VALARM, VTODO and X- components are skipped",
     "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nBEGIN:DAYLIGHT\nDTSTART:19700329T020000\n"
     "END:DAYLIGHT\nEND:VTIMEZONE\n"
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260701\nSTATUS:cancelled\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260702\nBEGIN:VALARM\nTRIGGER:-PT15M\n"
     "DTSTART:20000101\nEND:VALARM\nDESCRIPTION:x\nX-FOO;A=1:bar\nEND:VEVENT\n"
     "BEGIN:VTODO\nDTSTART;VALUE=DATE:20260703\nEND:VTODO\n"
     "BEGIN:X-THING\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20260704\nEND:VEVENT\nEND:X-THING\n",
     {"02.07.2026"}},
    {"events come out sorted by their first day",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20261201\nEND:VEVENT\n"
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260101\nEND:VEVENT\n",
     {"01.01.2026", "01.12.2026"}},
    {"the last day of the range",
     "BEGIN:VEVENT\nDTSTART;VALUE=DATE:99991231\nEND:VEVENT\n",
     {"31.12.9999"}},
};

TEST(CalendarICalendar, HandWorkedCases) {
    for (const ReadCase& c : kReadCases) {
        EXPECT_EQ(Occurrences(ReadICalendar(Calendar(c.body))), c.expected) << c.what;
    }
}

TEST(CalendarICalendar, LfLineEndsByteOrderMarkAndSeveralCalendars) {
    const std::string text =
        "\xEF\xBB\xBF"
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nEND:VEVENT\nEND:VCALENDAR\n"
        "\nbegin:vcalendar\nbegin:vevent\ndtstart;value=date:20260106\nend:vevent\n"
        "end:vcalendar";
    EXPECT_EQ(Occurrences(ReadICalendar(text)),
              (std::vector<std::string>{"05.01.2026", "06.01.2026"}));
}

TEST(CalendarICalendar, LongNamesAreCutAndBadBytesReplaced) {
    const std::string name(500, 'x');
    const auto events = std::get<std::vector<CalendarEvent>>(ReadICalendar(
        Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nSUMMARY:" + name +
                 "\nEND:VEVENT\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20260106\nSUMMARY:a\xFF"
                 "b\nEND:VEVENT\n")));
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, std::string(kMaxCalendarNameBytes, 'x'));
    EXPECT_EQ(events[1].name,
              "a\xEF\xBF\xBD"
              "b");
}

struct RefusalCase {
    const char* what;
    std::string text;
    std::size_t line;
    TextId reason;
    const char* detail;
};

const RefusalCase kRefusalCases[] = {
    {"an unsupported rule part names its line and the part",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
              "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=-1;COUNT=3\nEND:VEVENT\n"),
     5, TextId::CalendarUnsupported, "RRULE BYSETPOS"},
    {"HOURLY is not supported",
     Calendar("BEGIN:VEVENT\nDTSTART:20260105T080000\nRRULE:FREQ=HOURLY;COUNT=3\nEND:VEVENT\n"), 5,
     TextId::CalendarUnsupported, "RRULE FREQ=HOURLY"},
    {"a rule without an end",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n"), 5,
     TextId::CalendarRuleWithoutEnd, ""},
    {"a rule that runs past 31.12.9999",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:99991201\nRRULE:FREQ=MONTHLY;COUNT=3\n"
              "END:VEVENT\n"),
     5, TextId::CalendarRuleBeyondRange, ""},
    {"a rule whose COUNT can never be reached",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
              "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30;COUNT=2\nEND:VEVENT\n"),
     5, TextId::CalendarRuleBeyondRange, ""},
    {"COUNT and UNTIL together",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
              "RRULE:FREQ=DAILY;COUNT=2;UNTIL=20260110\nEND:VEVENT\n"),
     5, TextId::CalendarBadRule, "COUNT + UNTIL"},
    {"an ordinal weekday in a weekly rule",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nRRULE:FREQ=WEEKLY;BYDAY=1MO;COUNT=2\n"
              "END:VEVENT\n"),
     5, TextId::CalendarBadRule, "BYDAY"},
    {"an unknown rule part",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\nRRULE:FREQ=DAILY;COUNT=2;FOO=1\n"
              "END:VEVENT\n"),
     5, TextId::CalendarBadRule, "FOO=1"},
    {"a missing END names the BEGIN it belongs to",
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260105\r\nEND:VCALENDAR\r\n", 4,
     TextId::CalendarUnbalanced, "END:VCALENDAR"},
    {"a calendar that is never closed",
     "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260105\r\nEND:VEVENT\r\n", 1,
     TextId::CalendarUnbalanced, "BEGIN:VCALENDAR"},
    {"an unbalanced skipped component",
     Calendar("BEGIN:VTIMEZONE\nBEGIN:STANDARD\nEND:VTIMEZONE\n"), 5, TextId::CalendarUnbalanced,
     "END:VTIMEZONE"},
    {"a bad date", Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260230\nEND:VEVENT\n"), 4,
     TextId::CalendarBadDate, "DTSTART:20260230"},
    {"a bad time", Calendar("BEGIN:VEVENT\nDTSTART:20260201T246000\nEND:VEVENT\n"), 4,
     TextId::CalendarBadDate, "DTSTART:20260201T246000"},
    {"VALUE=DATE with a date-time",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260201T100000\nEND:VEVENT\n"), 4,
     TextId::CalendarBadDate, "DTSTART:20260201T100000"},
    {"a date before the range", Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:00991231\nEND:VEVENT\n"),
     4, TextId::CalendarDateOutOfRange, "DTSTART:00991231"},
    {"an end past the range names the end",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:99991230\nDURATION:P3D\nEND:VEVENT\n"), 5,
     TextId::CalendarDateOutOfRange, "DURATION:P3D"},
    {"UTC late on 31.12.9999 is 01.01.10000 in Germany",
     Calendar("BEGIN:VEVENT\nDTSTART:99991231T233000Z\nEND:VEVENT\n"), 4,
     TextId::CalendarDateOutOfRange, "DTSTART:99991231T233000Z"},
    {"DTEND before DTSTART",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260210\nDTEND;VALUE=DATE:20260209\nEND:VEVENT\n"),
     5, TextId::CalendarEndBeforeStart, "DTEND:20260209"},
    {"a VEVENT without DTSTART names its BEGIN", Calendar("BEGIN:VEVENT\nSUMMARY:x\nEND:VEVENT\n"),
     3, TextId::CalendarEventWithoutStart, ""},
    {"a line without a colon",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260210\nSUMMARY Urlaub\nEND:VEVENT\n"), 5,
     TextId::CalendarNoColon, "SUMMARY Urlaub"},
    {"an unclosed quote in a parameter",
     Calendar("BEGIN:VEVENT\nDTSTART;TZID=\"Europe:20260210T100000\nEND:VEVENT\n"), 4,
     TextId::CalendarBadProperty, "DTSTART;TZID=\"Europe:20260210T100000"},
    {"an error in a folded line names the line where it starts",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260210\nRRULE:FREQ=DAILY;\n COUNT=2;BYWEEKNO\n "
              "=1\nEND:VEVENT\n"),
     5, TextId::CalendarUnsupported, "RRULE BYWEEKNO"},
    {"two DTSTART",
     Calendar("BEGIN:VEVENT\nDTSTART:20260210T100000\nDTSTART:20260211T100000\n"
              "END:VEVENT\n"),
     5, TextId::CalendarDuplicate, "DTSTART"},
    {"a bad duration",
     Calendar("BEGIN:VEVENT\nDTSTART:20260210T100000\nDURATION:P1H\nEND:VEVENT\n"), 5,
     TextId::CalendarBadDuration, "DURATION:P1H"},
    {"RDATE periods are not supported",
     Calendar("BEGIN:VEVENT\nDTSTART:20260210T100000\n"
              "RDATE;VALUE=PERIOD:20260211T100000Z/PT1H\nEND:VEVENT\n"),
     5, TextId::CalendarUnsupported, "RDATE;VALUE=PERIOD"},
    {"a property outside the calendar", "VERSION:2.0\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", 1,
     TextId::CalendarOutsideCalendar, "VERSION:2.0"},
    {"no calendar at all", "", 0, TextId::CalendarNoCalendar, ""},
    {"components nested too deeply",
     [] {
         std::string body;
         for (int i = 0; i < 40; ++i) body += "BEGIN:X-DEEP\n";
         return Calendar(body);
     }(),
     34, TextId::CalendarNestedTooDeeply, "BEGIN:X-DEEP"},
    {"more than 100,000 occurrences",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20000101\nRRULE:FREQ=DAILY;COUNT=100001\n"
              "END:VEVENT\n"),
     5, TextId::CalendarTooManyEvents, ""},
    {"control characters in the detail are written out",
     Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:2026\x01"
              "0210\nEND:VEVENT\n"),
     4, TextId::CalendarBadDate, "DTSTART:2026\\x010210"},
};

TEST(CalendarICalendar, Refusals) {
    for (const RefusalCase& c : kRefusalCases) {
        const CalendarReadError error = ErrorOf(ReadICalendar(c.text));
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.reason, c.reason) << c.what;
        EXPECT_EQ(error.detail, c.detail) << c.what;
    }
}

// Rules that look at millions of days and find none must not run for minutes.
TEST(CalendarICalendar, RulesThatTakeTooMuchWorkAreRefused) {
    std::string body;
    for (int i = 0; i < 10; ++i) {
        body +=
            "BEGIN:VEVENT\nDTSTART;VALUE=DATE:01000101\n"
            "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30;UNTIL=99991231\nEND:VEVENT\n";
    }
    const CalendarReadError error = ErrorOf(ReadICalendar(Calendar(body)));
    EXPECT_EQ(error.reason, TextId::CalendarTooMuchWork);
}

TEST(CalendarICalendar, ErrorTextInBothLanguages) {
    const CalendarReadError error{12, TextId::CalendarUnsupported, "RRULE BYSETPOS"};
    EXPECT_EQ(CalendarReadErrorText(error, Language::German),
              "Zeile 12: Wird nicht unterstützt: RRULE BYSETPOS");
    EXPECT_EQ(CalendarReadErrorText(error, Language::English),
              "Line 12: Not supported: RRULE BYSETPOS");
    EXPECT_EQ(CalendarReadErrorText({0, TextId::CalendarNoCalendar, ""}, Language::German),
              "BEGIN:VCALENDAR … END:VCALENDAR fehlt");
}

TEST(CalendarICalendar, ContentDecidesTheReader) {
    EXPECT_EQ(Occurrences(ReadCalendarDays("\xEF\xBB\xBF\r\n  \n" +
                                           Calendar("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20260105\n"
                                                    "END:VEVENT\n"))),
              std::vector<std::string>{"05.01.2026"});
    EXPECT_EQ(Occurrences(ReadCalendarDays("05.01.2026;Urlaub\n")),
              std::vector<std::string>{"05.01.2026 Urlaub"});
}

}  // namespace
}  // namespace qw

#include <gtest/gtest.h>

#include "engine/core/date.h"
#include "engine/core/windows1252.h"
#include "engine/dateinfo/calendar_selection_text.h"
#include "engine/dateinfo/date_info_report.h"

namespace qw {
namespace {

TEST(DateInfoReport, GermanLinesFor24December2006) {
    const Day d = ParseDateOrThrow("24.12.2006");
    const DateInfoSheet sheet = BuildDateInfoSheet(d, Language::German, "Heiligabend");
    const std::string expected =
        "Datum: 24.12.2006\r\n"
        "Wochentag: Sonntag (24.)\r\n"
        "Monat: Dezember (12.)\r\n"
        "Jahr: 2006\r\n"
        "Kalenderwoche: 51\r\n"
        "Tag des Jahres: 358\r\n"
        "Feiertag: Heiligabend\r\n"
        "Tierkreiszeichen: Steinbock (j)\r\n"
        "Mondphase: 1/4 Mond, zunehmend\r\n"
        "------------------------------\r\n"
        "Tage des Monats: 31 (Dezember)\r\n"
        "Wochen des Jahres:  52 (2006)\r\n"
        "Tage des Jahres: 365 (2006)\r\n"
        "Schaltjahr: Nein (Februar = 28 Tage)\r\n"
        "Quartal: IV (4)\r\n";
    EXPECT_EQ(DateInfoReportText(d, sheet, Language::German), expected);
}

TEST(DateInfoReport, FileBytesAreWindows1252WithOneMoreLineEnd) {
    const Day d = ParseDateOrThrow("23.07.2010");
    const DateInfoSheet sheet = BuildDateInfoSheet(d, Language::German, "");
    const std::string bytes = DateInfoReportFileBytes(d, sheet, Language::German);
    const std::string text = DateInfoReportText(d, sheet, Language::German);
    ASSERT_TRUE(bytes.ends_with("Quartal: III (3)\r\n\r\n"));
    EXPECT_NE(bytes.find("Tierkreiszeichen: L\xF6we (e)\r\n"), std::string::npos);
    EXPECT_EQ(FromWindows1252(bytes), text + "\r\n");
}

TEST(DateInfoReport, EnglishLabels) {
    const Day d = ParseDateOrThrow("01.01.2010");
    const DateInfoSheet sheet = BuildDateInfoSheet(d, Language::English, "Neujahr");
    const std::vector<std::string> lines = DateInfoReportLines(d, sheet, Language::English);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Date: 01.01.2010");
    EXPECT_EQ(lines[1], "Weekday: Friday (01.)");
    EXPECT_EQ(lines[4], "Calendarweek: 53");
    EXPECT_EQ(lines[6], "Holiday: Neujahr");
    EXPECT_EQ(lines[11], "Weeks of the year: 52 (2010)");
    EXPECT_EQ(lines[13], "Leap year: No (February = 28 days)");
}

TEST(CalendarSelectionText, OneDayAndARange) {
    const Day christmasEve = ParseDateOrThrow("24.12.2006");
    EXPECT_EQ(CalendarSelectionText(christmasEve, christmasEve, Language::German),
              "Sonntag, 24. Dezember 2006 (24.12.2006)");
    EXPECT_EQ(CalendarSelectionText(ParseDateOrThrow("22.12.2006"), ParseDateOrThrow("26.12.2006"),
                                    Language::German),
              "Freitag, 22. Dezember 2006 (22.12.2006) bis Dienstag, 26. Dezember 2006 "
              "(26.12.2006)");
    EXPECT_EQ(CalendarSelectionText(ParseDateOrThrow("01.03.2010"), ParseDateOrThrow("02.03.2010"),
                                    Language::English),
              "Monday, 01 March 2010 (01.03.2010) to Tuesday, 02 March 2010 (02.03.2010)");
}

}  // namespace
}  // namespace qw

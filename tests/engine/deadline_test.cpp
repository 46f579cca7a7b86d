#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/deadline/deadline.h"
#include "engine/deadline/deadline_holidays.h"
#include "engine/deadline/deadline_text.h"

namespace qw {
namespace {

using Kind = DeadlineStart;
using Unit = DeadlineUnit;

Day P(const char* text) {
    return ParseDateOrThrow(text);
}

// The holidays at the place of the act: the year-exact state-law table, whose rows name
// their laws.
enum class Place { None, Hamburg, Bayern, Berlin, Hessen };

HolidayLookup HolidaysOf(Place place) {
    switch (place) {
        case Place::None:
            return {};
        case Place::Hamburg:
            return LawHolidayLookup(law::RegionId::Hamburg);
        case Place::Bayern:
            return LawHolidayLookup(law::RegionId::Bayern);
        case Place::Berlin:
            return LawHolidayLookup(law::RegionId::Berlin);
        case Place::Hessen:
            return LawHolidayLookup(law::RegionId::Hessen);
    }
    return {};
}

struct Case {
    const char* source;
    const char* start;
    Kind kind;
    int count;
    Unit unit;
    Place place;
    bool shift;
    const char* unshiftedEnd;
    const char* end;
};

const Case kCases[] = {
    // Month ends (§ 188 (2), (3)).
    {"ra-kotz.de, 'Wie berechnet man eine Monatsfrist?': 04.04.2001 -> 04.05.2001", "04.04.2001",
     Kind::Event, 1, Unit::Months, Place::None, true, "04.05.2001", "04.05.2001"},
    {"ra-kotz.de, Monatsfrist: 31.01.2001 -> 28.02.2001", "31.01.2001", Kind::Event, 1,
     Unit::Months, Place::None, true, "28.02.2001", "28.02.2001"},
    {"Jansen, SGG § 64 Rz. 6 (Haufe): served 31.1., ends 28.2., in leap years 29.2.", "31.01.2024",
     Kind::Event, 1, Unit::Months, Place::None, true, "29.02.2024", "29.02.2024"},
    {"BGH, 07.11.2016, AnwZ (Brfg) 5/16: served Wed 30.12.2015, two months end Mon 29.02.2016",
     "30.12.2015", Kind::Event, 2, Unit::Months, Place::None, true, "29.02.2016", "29.02.2016"},
    {"ra-kotz.de, Monatsfrist, citing BGH NJW 84, 1358: 28.02.2001 -> 28.03.2001, not 31.03.",
     "28.02.2001", Kind::Event, 1, Unit::Months, Place::None, true, "28.03.2001", "28.03.2001"},
    {"Gerichtsvollzieher-Geschäftsanweisung § 9 Nr. 2 (Haufe): arrest of 31 March, by 30 April",
     "31.03.2025", Kind::Event, 1, Unit::Months, Place::None, true, "30.04.2025", "30.04.2025"},
    {"FU Berlin, netjura Fristberechnung: a quarter from an event on 6 March ends 6 June",
     "06.03.2025", Kind::Event, 3, Unit::Months, Place::None, false, "06.06.2025", "06.06.2025"},
    // 30.11. + 1 month, ending on a Sunday before 31.12., and 31.12. is no holiday.
    {"Prütting/Wegen/Weinreich, BGB § 193 Rn 4: served 30.11., Sunday 30.12. -> Monday 31.12.",
     "30.11.2012", Kind::Event, 1, Unit::Months, Place::Hessen, true, "30.12.2012", "31.12.2012"},
    {"Prütting/Wegen/Weinreich, BGB § 193 Rn 4: the two-month period from 30.11. ends 30.1.",
     "30.11.2012", Kind::Event, 2, Unit::Months, Place::Hessen, true, "30.01.2013", "30.01.2013"},
    // 24.12. is no holiday.
    {"OLG Frankfurt, 17.03.2022, 5 UF 184/21: notice of 24.11.2021, ends Friday 24.12.2021",
     "24.11.2021", Kind::Event, 1, Unit::Months, Place::Hessen, true, "24.12.2021", "24.12.2021"},
    // Beginnfrist (§ 187 (2)).
    {"M. Ebert, Fristberechnung Ausnahmefall: a one-month contract from 01.10. ends 31.10.",
     "01.10.2024", Kind::DayBegins, 1, Unit::Months, Place::None, true, "31.10.2024", "31.10.2024"},
    {"M. Ebert, Fristberechnung Ausnahmefall: a one-week lease from a Tuesday ends on Monday",
     "07.01.2025", Kind::DayBegins, 1, Unit::Weeks, Place::None, true, "13.01.2025", "13.01.2025"},
    // Weeks and days.
    {"Gerichtsvollzieher-Geschäftsanweisung § 9 Nr. 2: seized Wed 13 July, a week ends Wed 20",
     "13.07.2022", Kind::Event, 1, Unit::Weeks, Place::None, true, "20.07.2022", "20.07.2022"},
    {"Haufe TVöD Office, Fristende: § 4 KSchG, served Wed 3.6., three weeks end Wed 24.6.",
     "03.06.2020", Kind::Event, 3, Unit::Weeks, Place::None, true, "24.06.2020", "24.06.2020"},
    {"dein-gesetz.de, § 187 BGB: 14 days from an event on the 1st end on the 15th", "01.07.2025",
     Kind::Event, 14, Unit::Days, Place::None, true, "15.07.2025", "15.07.2025"},
    // § 193 and the place of the act.
    {"ra-kotz.de, Monatsfrist: 05.04.2001 -> Saturday 05.05.2001 -> Monday 07.05.2001",
     "05.04.2001", Kind::Event, 1, Unit::Months, Place::None, true, "05.05.2001", "07.05.2001"},
    {"Rule of ra-kotz.de (Saturday -> next working day); Ostermontag 2025 is 21.04.", "19.03.2025",
     Kind::Event, 1, Unit::Months, Place::Bayern, true, "19.04.2025", "22.04.2025"},
    {"Rule of ra-kotz.de (Saturday -> next working day); Pfingstmontag 2025 is 09.06.",
     "07.05.2025", Kind::Event, 1, Unit::Months, Place::Hamburg, true, "07.06.2025", "10.06.2025"},
    {"Haufe, Berufungsrecht Rz. 97: a regional holiday counts at the place of the act; "
     "Reformationstag is kept in Hamburg",
     "24.10.2025", Kind::Event, 1, Unit::Weeks, Place::Hamburg, true, "31.10.2025", "03.11.2025"},
    {"The same week in Bayern, which does not keep Reformationstag", "24.10.2025", Kind::Event, 1,
     Unit::Weeks, Place::Bayern, true, "31.10.2025", "31.10.2025"},
    {"Berlin keeps 8 March from 2019 (Tagesspiegel, 2019-01, on the amended Feiertagsgesetz)",
     "08.02.2019", Kind::Event, 1, Unit::Months, Place::Berlin, true, "08.03.2019", "11.03.2019"},
    {"Before 2019, 8 March was a working day in Berlin", "08.02.2018", Kind::Event, 1, Unit::Months,
     Place::Berlin, true, "08.03.2018", "08.03.2018"},
    // A person's age (§ 187 (2) sentence 2), § 193 does not apply.
    {"unterhaltend.com 2024-02-29 (Statistisches Bundesamt, BGB): born 29.02., of age at the end "
     "of 28.02.",
     "29.02.2004", Kind::DayBegins, 18, Unit::Years, Place::None, false, "28.02.2022",
     "28.02.2022"},
    {"§ 188 (2), second case: in a leap year the year of life ends the day before 29.02.",
     "29.02.2000", Kind::DayBegins, 4, Unit::Years, Place::None, false, "28.02.2004", "28.02.2004"},
    // Half months (§ 189).
    {"FU Berlin, netjura Fristberechnung: 1.5 months from 17.01.2005 end 04.03.2005", "17.01.2005",
     Kind::Event, 1, Unit::MonthsAndAHalf, Place::None, true, "04.03.2005", "04.03.2005"},
    {"FU Berlin, netjura Fristberechnung: in a leap year the same period ends 03.03.", "17.01.2004",
     Kind::Event, 1, Unit::MonthsAndAHalf, Place::None, true, "03.03.2004", "03.03.2004"},
    {"§ 189 (1) BGB: half a month is 15 days", "01.07.2025", Kind::Event, 1, Unit::HalfMonths,
     Place::None, true, "16.07.2025", "16.07.2025"},
};

TEST(Deadline, WorkedExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.source);
        const DeadlineRequest request{P(c.start), c.kind, c.count, c.unit, c.shift};
        const DeadlineResult result = CalculateDeadline(request, HolidaysOf(c.place));
        EXPECT_EQ(ShortDate(result.unshiftedEnd), c.unshiftedEnd);
        EXPECT_EQ(ShortDate(result.end), c.end);
        EXPECT_EQ(result.Shifted(), std::string(c.end) != c.unshiftedEnd);
    }
}

TEST(Deadline, SkippedDaysNameTheirReason) {
    const DeadlineRequest request{P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true};
    const DeadlineResult result = CalculateDeadline(request, HolidaysOf(Place::Hamburg));
    const std::vector<SkippedDay> expected = {
        {P("31.10.2025"), SkipReason::Holiday, "Reformationstag"},
        {P("01.11.2025"), SkipReason::Saturday, ""},
        {P("02.11.2025"), SkipReason::Sunday, ""},
    };
    EXPECT_EQ(result.skipped, expected);

    // A holiday on a weekend is named as the holiday.
    SkippedDay why;
    EXPECT_FALSE(IsDeadlineWorkday(P("01.11.2025"), HolidaysOf(Place::Bayern), &why));
    EXPECT_EQ(why.holiday, "Allerheiligen");
}

TEST(Deadline, ExplanationNamesEachParagraph) {
    const DeadlineRequest request{P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true};
    const DeadlineResult result = CalculateDeadline(request, HolidaysOf(Place::Hamburg));
    const std::vector<std::string> german = DeadlineStepLines(result, Language::German);
    const std::vector<std::string> expected = {
        "§ 187 Abs. 1 BGB: Der Tag des Ereignisses, Freitag, 24.10.2025, wird nicht mitgerechnet.",
        "§ 188 Abs. 2 BGB: Die Frist endet am Tag gleicher Benennung oder Zahl wie der Tag des "
        "Ereignisses, Freitag, 31.10.2025.",
        "§ 193 BGB, § 222 Abs. 2 ZPO: Freitag, 31.10.2025 ist kein Werktag (Reformationstag).",
        "§ 193 BGB, § 222 Abs. 2 ZPO: Samstag, 01.11.2025 ist kein Werktag (Samstag).",
        "§ 193 BGB, § 222 Abs. 2 ZPO: Sonntag, 02.11.2025 ist kein Werktag (Sonntag).",
        "§ 193 BGB, § 222 Abs. 2 ZPO: Die Frist endet am nächsten Werktag, Montag, 03.11.2025.",
    };
    EXPECT_EQ(german, expected);
    const std::vector<std::string> english = DeadlineStepLines(result, Language::English);
    ASSERT_EQ(english.size(), expected.size());
    EXPECT_EQ(english[3],
              "§ 193 BGB, § 222 (2) ZPO: Samstag, 01.11.2025 is no working day (Saturday).");

    const DeadlineRequest halfMonth{P("17.01.2005"), Kind::Event, 1, Unit::MonthsAndAHalf, false};
    const std::vector<std::string> lines =
        DeadlineStepLines(CalculateDeadline(halfMonth, {}), Language::German);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2],
              "§ 189 Abs. 2 BGB: Die 15 Tage des halben Monats werden zuletzt gezählt: Donnerstag, "
              "17.02.2005 und 15 Tage ergeben Freitag, 04.03.2005.");
    EXPECT_EQ(lines[3],
              "Ohne § 193 BGB: Die Frist endet am Freitag, 04.03.2005, auch wenn er kein Werktag "
              "ist.");
}

TEST(Deadline, MissingDayIsExplainedByParagraph188Subsection3) {
    const DeadlineRequest request{P("31.01.2001"), Kind::Event, 1, Unit::Months, true};
    const std::vector<std::string> lines =
        DeadlineStepLines(CalculateDeadline(request, {}), Language::German);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("§ 188 Abs. 3 BGB:", 0), 0u) << lines[1];
}

TEST(Deadline, ZeroDaysIsTheFirstDayOnlyWhenTheDayBeginsThePeriod) {
    const DeadlineRequest beginning{P("15.07.2025"), Kind::DayBegins, 0, Unit::Days, true};
    EXPECT_EQ(CalculateDeadline(beginning, {}).end, P("15.07.2025"));
    for (const Unit unit :
         {Unit::Weeks, Unit::Months, Unit::Years, Unit::HalfMonths, Unit::MonthsAndAHalf}) {
        EXPECT_FALSE(IsDeadlineCountAllowed(0, unit, Kind::DayBegins));
    }
    EXPECT_FALSE(IsDeadlineCountAllowed(0, Unit::Days, Kind::Event));
    EXPECT_FALSE(IsDeadlineCountAllowed(-1, Unit::Days, Kind::DayBegins));
    const DeadlineRequest event{P("15.07.2025"), Kind::Event, 0, Unit::Days, true};
    EXPECT_THROW(CalculateDeadline(event, {}), std::invalid_argument);
}

TEST(Deadline, EndsPastTheLastDateFailLikeTheRestOfTheProgram) {
    const DeadlineRequest request{P("15.12.9999"), Kind::Event, 1, Unit::Months, true};
    EXPECT_THROW(CalculateDeadline(request, {}), DateRangeError);
    // Ending on 31.12.9999 is fine; a shift past it is not.
    const DeadlineRequest lastDay{P("30.12.9999"), Kind::Event, 1, Unit::Days, true};
    EXPECT_EQ(CalculateDeadline(lastDay, {}).end, kMaxDay);
    EXPECT_THROW(
        CalculateDeadline(
            lastDay,
            [](Day d) { return d == kMaxDay ? std::string("Testfeiertag") : std::string(); }),
        DateRangeError);
    const DeadlineRequest huge{P("01.01.2000"), Kind::Event, 4'000'000'000'000LL, Unit::Years,
                               true};
    EXPECT_THROW(CalculateDeadline(huge, {}), DateRangeError);
}

// Properties over many starts, counts and units, in a region with holidays.
TEST(Deadline, Properties) {
    const HolidayLookup holidays = HolidaysOf(Place::Hamburg);
    const Unit units[] = {Unit::Days,  Unit::Weeks,      Unit::Months,
                          Unit::Years, Unit::HalfMonths, Unit::MonthsAndAHalf};
    for (Day start = P("01.10.2024"); start <= P("31.12.2025"); start += 3) {
        for (const Unit unit : units) {
            for (const Kind kind : {Kind::Event, Kind::DayBegins}) {
                for (const int count : {1, 2, 5, 13}) {
                    const DeadlineRequest request{start, kind, count, unit, true};
                    const DeadlineResult shifted = CalculateDeadline(request, holidays);
                    DeadlineRequest plain = request;
                    plain.shiftToWorkday = false;
                    const DeadlineResult unshifted = CalculateDeadline(plain, holidays);
                    // Without § 193 the end is the computed end; with it, never earlier and
                    // always a working day of the place.
                    ASSERT_EQ(unshifted.end, unshifted.unshiftedEnd);
                    ASSERT_EQ(shifted.unshiftedEnd, unshifted.end);
                    ASSERT_GE(shifted.end, shifted.unshiftedEnd);
                    ASSERT_TRUE(IsDeadlineWorkday(shifted.end, holidays));
                    ASSERT_EQ(shifted.skipped.size(),
                              static_cast<std::size_t>(shifted.end - shifted.unshiftedEnd));
                    if (unit == Unit::Days && kind == Kind::Event) {
                        ASSERT_EQ(unshifted.end, start + count);
                    }
                    if (unit == Unit::Days && kind == Kind::DayBegins) {
                        ASSERT_EQ(unshifted.end, start + count - 1);
                    }
                }
            }
        }
    }
}

TEST(Deadline, FixedSelectorEntriesMapToTheirLawRegion) {
    for (std::size_t i = 0; i < kStateCount; ++i) {
        const auto state = static_cast<StateId>(i);
        const std::string entry = StateNameOf(state, Language::German);
        const law::Region& region = law::RegionOf(LawRegionOf(state));
        SCOPED_TRACE(entry);
        if (state == StateId::AllUniform) {
            EXPECT_EQ(region.code, "DE");
        } else {
            // The entry and the region start with the same state name ("Rheinland Pfalz").
            EXPECT_EQ(region.name.substr(0, 6), entry.substr(0, 6));
            EXPECT_EQ(entry.find('(') == std::string::npos,
                      region.name.find('(') == std::string::npos);
        }
    }
}

TEST(Deadline, ReportHoldsInputsResultAndExplanation) {
    const DeadlineRequest request{P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true};
    const DeadlineResult result = CalculateDeadline(request, HolidaysOf(Place::Hamburg));
    const std::vector<std::string> lines =
        DeadlineReportLines(request, result, "Hamburg", Language::German);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Fristberechnung nach §§ 187-193 BGB");
    EXPECT_EQ(lines[2], "Ereignis- oder Anfangstag: Freitag, 24.10.2025");
    EXPECT_EQ(lines[3], "Fristbeginn: Ereignis im Laufe des Tages, z. B. Zustellung");
    EXPECT_EQ(lines[4], "Dauer: 1 Wochen");
    EXPECT_EQ(lines[5], "Feiertage am Ort der Handlung: Hamburg");
    EXPECT_EQ(lines[7], "Fristende: Montag, 03. November 2025");
    EXPECT_EQ(lines[8], "Verschoben, rechnerisches Ende: Freitag, 31. Oktober 2025");
    EXPECT_EQ(lines[10], "Erläuterung:");
    EXPECT_EQ(
        lines.back(),
        "§ 193 BGB, § 222 Abs. 2 ZPO: Die Frist endet am nächsten Werktag, Montag, 03.11.2025.");
}

}  // namespace
}  // namespace qw

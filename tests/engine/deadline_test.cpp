#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/deadline/deadline.h"
#include "engine/deadline/deadline_holidays.h"
#include "engine/deadline/deadline_icalendar.h"
#include "engine/deadline/deadline_presets.h"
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

DeadlineRequest Req(Day start, Kind kind, std::int64_t count, Unit unit, bool shift) {
    DeadlineRequest request;
    request.start = start;
    request.kind = kind;
    request.count = count;
    request.unit = unit;
    request.shiftToWorkday = shift;
    return request;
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
        const DeadlineRequest request = Req(P(c.start), c.kind, c.count, c.unit, c.shift);
        const DeadlineResult result = CalculateDeadline(request, HolidaysOf(c.place));
        EXPECT_EQ(ShortDate(result.unshiftedEnd), c.unshiftedEnd);
        EXPECT_EQ(ShortDate(result.end), c.end);
        EXPECT_EQ(result.Shifted(), std::string(c.end) != c.unshiftedEnd);
    }
}

TEST(Deadline, SkippedDaysNameTheirReason) {
    const DeadlineRequest request = Req(P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true);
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
    const DeadlineRequest request = Req(P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true);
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
              "§ 193 BGB, § 222 (2) ZPO: Saturday, 01.11.2025 is no working day (Saturday).");

    const DeadlineRequest halfMonth =
        Req(P("17.01.2005"), Kind::Event, 1, Unit::MonthsAndAHalf, false);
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
    const DeadlineRequest request = Req(P("31.01.2001"), Kind::Event, 1, Unit::Months, true);
    const std::vector<std::string> lines =
        DeadlineStepLines(CalculateDeadline(request, {}), Language::German);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("§ 188 Abs. 3 BGB:", 0), 0u) << lines[1];
}

TEST(Deadline, ZeroDaysIsTheFirstDayOnlyWhenTheDayBeginsThePeriod) {
    const DeadlineRequest beginning = Req(P("15.07.2025"), Kind::DayBegins, 0, Unit::Days, true);
    EXPECT_EQ(CalculateDeadline(beginning, {}).end, P("15.07.2025"));
    for (const Unit unit :
         {Unit::Weeks, Unit::Months, Unit::Years, Unit::HalfMonths, Unit::MonthsAndAHalf}) {
        EXPECT_FALSE(IsDeadlineCountAllowed(0, unit, Kind::DayBegins));
    }
    EXPECT_FALSE(IsDeadlineCountAllowed(0, Unit::Days, Kind::Event));
    EXPECT_FALSE(IsDeadlineCountAllowed(-1, Unit::Days, Kind::DayBegins));
    const DeadlineRequest event = Req(P("15.07.2025"), Kind::Event, 0, Unit::Days, true);
    EXPECT_THROW(CalculateDeadline(event, {}), std::invalid_argument);
}

TEST(Deadline, EndsPastTheLastDateFailLikeTheRestOfTheProgram) {
    const DeadlineRequest request = Req(P("15.12.9999"), Kind::Event, 1, Unit::Months, true);
    EXPECT_THROW(CalculateDeadline(request, {}), DateRangeError);
    // Ending on 31.12.9999 is fine; a shift past it is not.
    const DeadlineRequest lastDay = Req(P("30.12.9999"), Kind::Event, 1, Unit::Days, true);
    EXPECT_EQ(CalculateDeadline(lastDay, {}).end, kMaxDay);
    EXPECT_THROW(
        CalculateDeadline(
            lastDay,
            [](Day d) { return d == kMaxDay ? std::string("Testfeiertag") : std::string(); }),
        DateRangeError);
    const DeadlineRequest huge =
        Req(P("01.01.2000"), Kind::Event, 4'000'000'000'000LL, Unit::Years, true);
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
                    const DeadlineRequest request = Req(start, kind, count, unit, true);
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
        const law::Region& region = law::RegionOf(law::RegionOfFixedEntry(state));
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
    DeadlineRequest request = Req(P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true);
    request.placeName = "Hamburg";
    const DeadlineResult result = CalculateDeadline(request, HolidaysOf(Place::Hamburg));
    const std::vector<std::string> lines = DeadlineReportLines(request, result, Language::German);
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

// The modes of practice: age, notices by post, periods counted back, limitation, the
// default place and the presets. Holidays are those every state keeps unless named.
struct ModeCase {
    const char* source;
    const char* date;
    Kind kind;
    DeadlineAnchor anchor;
    int count;
    Unit unit;
    law::RegionId place;
    const char* received;  // "" when not posted
    const char* end;
};

const ModeCase kModeCases[] = {
    // Christmas with no place chosen: 25 and 26 December are holidays in every state.
    {"§ 193 BGB; 25./26.12. in every state's holiday law: 25.11.2024 + 1 month -> Fri 27.12.",
     "25.11.2024", Kind::Event, DeadlineAnchor::Start, 1, Unit::Months, law::RegionId::AllStates,
     "", "27.12.2024"},
    // The Easter chain: Good Friday 03.04.2026, Easter Monday 06.04.2026.
    {"§ 193 BGB; Karfreitag and Ostermontag in every state: 20.03.2026 + 14 days -> Tue 07.04.",
     "20.03.2026", Kind::Event, DeadlineAnchor::Start, 14, Unit::Days, law::RegionId::AllStates, "",
     "07.04.2026"},
    {"§ 193 BGB; Neujahr: 01.12.2025 + 1 month ends Thu 01.01.2026 -> Fri 02.01.2026", "01.12.2025",
     Kind::Event, DeadlineAnchor::Start, 1, Unit::Months, law::RegionId::AllStates, "",
     "02.01.2026"},
    // Age: §§ 187 (2) S. 2, 188 (2); coming of age on a Sunday is not moved.
    {"§ 187 (2) S. 2, § 188 (2) BGB: born 15.05.2000, 18 years end Mon 14.05.2018", "15.05.2000",
     Kind::Age, DeadlineAnchor::Start, 18, Unit::Years, law::RegionId::AllStates, "", "14.05.2018"},
    {"§ 188 (2), § 193 not for age: born 07.06.2008, 18 years end Sat 06.06.2026, not moved",
     "07.06.2008", Kind::Age, DeadlineAnchor::Start, 18, Unit::Years, law::RegionId::AllStates, "",
     "06.06.2026"},
    {"§ 188 (2), (3) BGB: born 29.02.2004, 18 years end 28.02.2022 in a common year", "29.02.2004",
     Kind::Age, DeadlineAnchor::Start, 18, Unit::Years, law::RegionId::AllStates, "", "28.02.2022"},
    {"§ 188 (2) BGB: born 29.02.2004, 20 years end 28.02.2024, the day before the birthday",
     "29.02.2004", Kind::Age, DeadlineAnchor::Start, 20, Unit::Years, law::RegionId::AllStates, "",
     "28.02.2024"},
    // Notices by post: three days up to 31.12.2024, four from 01.01.2025 (PostModG).
    {"§ 122 (2) Nr. 1 AO old: posted Thu 18.12.1997 (BFH IX R 68/98), 3rd day Sun 21.12 -> "
     "Mon 22.12.1997; one month ends Thu 22.01.1998",
     "18.12.1997", Kind::Event, DeadlineAnchor::Posted, 1, Unit::Months,
     law::RegionId::SchleswigHolstein, "22.12.1997", "22.01.1998"},
    {"§ 122 (2) Nr. 1 AO old: posted Mon 30.12.2024, 3rd day Thu 02.01.2025; + 1 month Sun "
     "02.02. -> Mon 03.02.2025",
     "30.12.2024", Kind::Event, DeadlineAnchor::Posted, 1, Unit::Months, law::RegionId::AllStates,
     "02.01.2025", "03.02.2025"},
    {"§ 122 (2) Nr. 1 AO as amended from 01.01.2025: posted Thu 02.01.2025, 4th day Mon 06.01.",
     "02.01.2025", Kind::Event, DeadlineAnchor::Posted, 1, Unit::Months, law::RegionId::Berlin,
     "06.01.2025", "06.02.2025"},
    {"§ 108 (3) AO: posted Thu 02.01.2025 in Bayern, 4th day Mon 06.01. is Heilige Drei Koenige "
     "-> Tue 07.01.; one month ends Fri 07.02.2025",
     "02.01.2025", Kind::Event, DeadlineAnchor::Posted, 1, Unit::Months, law::RegionId::Bayern,
     "07.01.2025", "07.02.2025"},
    {"§ 108 (3) AO: posted Fri 27.03.2026, 4th day Tue 31.03.; posted Mon 30.03.2026, 4th day "
     "Fri 03.04. is Karfreitag -> Tue 07.04. after Easter",
     "30.03.2026", Kind::Event, DeadlineAnchor::Posted, 1, Unit::Months, law::RegionId::AllStates,
     "07.04.2026", "07.05.2026"},
    // Counted back (§§ 187 (1), 188 (2), (3) backwards, no § 193).
    {"§ 622 (1) BGB, four weeks to the month end: to Tue 31.03.2026 received by Tue 03.03.2026",
     "31.03.2026", Kind::Event, DeadlineAnchor::Before, 4, Unit::Weeks, law::RegionId::AllStates,
     "", "03.03.2026"},
    {"§ 622 (1) BGB, four weeks to the 15th: to Mon 15.06.2026 received by Mon 18.05.2026",
     "15.06.2026", Kind::Event, DeadlineAnchor::Before, 4, Unit::Weeks, law::RegionId::AllStates,
     "", "18.05.2026"},
    {"§ 573c (1) BGB, three months to the month end 30.06.: the month end 31.03. reaches it",
     "30.06.2026", Kind::Event, DeadlineAnchor::Before, 3, Unit::Months, law::RegionId::AllStates,
     "", "31.03.2026"},
    {"§ 188 (3) backwards: one month to Sat 28.02.2026 is received by Sat 31.01.2026", "28.02.2026",
     Kind::Event, DeadlineAnchor::Before, 1, Unit::Months, law::RegionId::AllStates, "",
     "31.01.2026"},
    {"BGH, 17.02.2005, III ZR 172/04, no § 193: four weeks to Sun 31.05.2026 are received by "
     "Sun 03.05.2026, which stays",
     "31.05.2026", Kind::Event, DeadlineAnchor::Before, 4, Unit::Weeks, law::RegionId::AllStates,
     "", "03.05.2026"},
    // Limitation to the year end (§ 199 (1), § 195 BGB), moved by § 193.
    {"§§ 195, 199 (1) BGB: a claim of 15.06.2024 is time-barred with Fri 31.12.2027", "15.06.2024",
     Kind::Event, DeadlineAnchor::YearEnd, 3, Unit::Years, law::RegionId::AllStates, "",
     "31.12.2027"},
    {"§§ 195, 199 (1), 193 BGB: a claim of 2019 ends Sat 31.12.2022 -> Mon 02.01.2023",
     "10.03.2019", Kind::Event, DeadlineAnchor::YearEnd, 3, Unit::Years, law::RegionId::AllStates,
     "", "02.01.2023"},
};

TEST(Deadline, ModesOfPractice) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.source);
        DeadlineRequest request = Req(P(c.date), c.kind, c.count, c.unit, true);
        request.anchor = c.anchor;
        const DeadlineResult result = CalculateDeadline(request, LawHolidayLookup(c.place));
        EXPECT_EQ(ShortDate(result.end), c.end);
        EXPECT_EQ(result.received ? ShortDate(*result.received) : std::string(), c.received);
    }
}

TEST(Deadline, SocialLawKeepsTheDeemedDayOnAWeekend) {
    // BSG, 06.05.2010, B 14 AS 12/09 R: posted Wed 26.09.2007, known on Sat 29.09.2007; the
    // one-month period ended Mon 29.10.2007.
    DeadlineRequest request = Req(P("26.09.2007"), Kind::Event, 1, Unit::Months, true);
    request.anchor = DeadlineAnchor::Posted;
    request.socialLaw = true;
    const DeadlineResult result =
        CalculateDeadline(request, LawHolidayLookup(law::RegionId::Bayern));
    EXPECT_EQ(ShortDate(*result.received), "29.09.2007");
    EXPECT_EQ(ShortDate(result.end), "29.10.2007");
    request.socialLaw = false;  // the AO rule moves it to Mon 01.10.2007
    EXPECT_EQ(ShortDate(*CalculateDeadline(request, {}).received), "01.10.2007");
}

// The backward answer R is the latest day whose forward period ends on or before the date.
TEST(Deadline, BackwardAnswerIsTheLatestDayThatFits) {
    const Unit units[] = {Unit::Days,  Unit::Weeks,      Unit::Months,
                          Unit::Years, Unit::HalfMonths, Unit::MonthsAndAHalf};
    for (Day target = P("01.01.2024"); target <= P("31.12.2025"); target += 5) {
        for (const Unit unit : units) {
            for (const int count : {1, 3, 6}) {
                DeadlineRequest back = Req(target, Kind::Event, count, unit, true);
                back.anchor = DeadlineAnchor::Before;
                const Day latest = CalculateDeadline(back, {}).end;
                const auto forwardEnd = [&](Day from) {
                    return CalculateDeadline(Req(from, Kind::Event, count, unit, false), {}).end;
                };
                ASSERT_LE(forwardEnd(latest), target) << ShortDate(target);
                ASSERT_GT(forwardEnd(latest + 1), target) << ShortDate(target);
            }
        }
    }
}

TEST(Deadline, ReminderComesBeforeTheEndOnAWorkingDay) {
    DeadlineRequest request = Req(P("25.11.2024"), Kind::Event, 1, Unit::Months, true);
    request.reminderDays = 7;
    // Ends Fri 27.12.2024 after Christmas; seven days before is Fri 20.12.
    EXPECT_EQ(
        ShortDate(*CalculateDeadline(request, LawHolidayLookup(law::RegionId::AllStates)).reminder),
        "20.12.2024");
    // Ends Mon 03.11.2025 (Hamburg); seven days before is Mon 27.10.; eight is Sun 26.10. -> Fri.
    DeadlineRequest week = Req(P("24.10.2025"), Kind::Event, 1, Unit::Weeks, true);
    week.reminderDays = 8;
    EXPECT_EQ(ShortDate(*CalculateDeadline(week, HolidaysOf(Place::Hamburg)).reminder),
              "24.10.2025");
    week.reminderDays = 11;  // the period from the event runs 10 days to the moved end
    try {
        CalculateDeadline(week, HolidaysOf(Place::Hamburg));
        FAIL() << "a reminder longer than the period was accepted";
    } catch (const DeadlineInputError& error) {
        EXPECT_EQ(error.Problem(), DeadlineProblem::ReminderTooLong);
    }
}

TEST(Deadline, RequestsTheRulesGiveNoMeaningAreRefused) {
    const auto problemOf = [](const DeadlineRequest& request) {
        return DeadlineRequestProblem(request);
    };
    DeadlineRequest ageInWeeks = Req(P("01.01.2000"), Kind::Age, 2, Unit::Weeks, true);
    EXPECT_EQ(problemOf(ageInWeeks), DeadlineProblem::AgeUnit);
    DeadlineRequest ageInHalfMonths = Req(P("01.01.2000"), Kind::Age, 2, Unit::HalfMonths, true);
    EXPECT_EQ(problemOf(ageInHalfMonths), DeadlineProblem::AgeUnit);
    for (const DeadlineAnchor anchor :
         {DeadlineAnchor::Posted, DeadlineAnchor::Before, DeadlineAnchor::YearEnd}) {
        DeadlineRequest request = Req(P("01.01.2000"), Kind::Age, 2, Unit::Years, true);
        request.anchor = anchor;
        EXPECT_EQ(problemOf(request), DeadlineProblem::KindWithAnchor);
    }
    // Limits: a backward answer before 01.01.0100 and an end past 31.12.9999.
    DeadlineRequest early = Req(P("15.01.0100"), Kind::Event, 1, Unit::Months, true);
    early.anchor = DeadlineAnchor::Before;
    EXPECT_THROW(CalculateDeadline(early, {}), DateRangeError);
    DeadlineRequest late = Req(P("15.12.9999"), Kind::Event, 1, Unit::Years, true);
    late.anchor = DeadlineAnchor::YearEnd;
    EXPECT_THROW(CalculateDeadline(late, {}), DateRangeError);
}

TEST(Deadline, EachPresetIsItsParagraphsPeriod) {
    // Served Mon 02.03.2026: the end of each period by §§ 187 (1), 188 (2) BGB.
    const struct {
        const char* key;
        const char* end;
    } cases[] = {
        {"berufung", "02.04.2026"},                     // § 517 ZPO: one month
        {"berufungsbegruendung", "04.05.2026"},         // § 520 (2) ZPO: Sat 02.05. -> Mon
        {"revision", "02.04.2026"},                     // § 548 ZPO: one month
        {"einspruch-versaeumnisurteil", "16.03.2026"},  // § 339 (1) ZPO: two weeks
        {"kuendigungsschutzklage", "23.03.2026"},       // § 4 S. 1 KSchG: three weeks
        {"widerspruch", "02.04.2026"},                  // § 70 (1) VwGO: one month
        {"anfechtungsklage", "02.04.2026"},             // § 74 (1) VwGO: one month
        {"einspruch-steuer", "02.04.2026"},             // § 355 (1) AO: one month
        {"einspruch-bussgeld", "16.03.2026"},           // § 67 (1) OWiG: two weeks
        {"widerruf", "16.03.2026"},                     // § 355 (2) BGB: 14 days
    };
    ASSERT_EQ(DeadlinePresets().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const DeadlinePreset* preset = FindDeadlinePreset(c.key);
        ASSERT_NE(preset, nullptr);
        EXPECT_FALSE(preset->source.empty());
        DeadlineRequest request =
            Req(P("02.03.2026"), Kind::Event, preset->count, preset->unit, true);
        request.preset = preset;
        EXPECT_EQ(
            ShortDate(CalculateDeadline(request, LawHolidayLookup(law::RegionId::AllStates)).end),
            c.end);
    }
    EXPECT_EQ(FindDeadlinePreset("BERUFUNG"), FindDeadlinePreset("berufung"));
    EXPECT_EQ(FindDeadlinePreset("appeal"), nullptr);
}

TEST(Deadline, CalendarEntryHoldsTheEndAndTheReminder) {
    DeadlineRequest request = Req(P("02.03.2026"), Kind::Event, 1, Unit::Months, true);
    request.preset = FindDeadlinePreset("berufung");
    request.reminderDays = 7;
    request.placeName = "Alle Länder gemeinsam";
    const DeadlineResult result =
        CalculateDeadline(request, LawHolidayLookup(law::RegionId::AllStates));
    const std::string ics =
        BuildDeadlineICalendar(request, result, Language::German, "20260302T100000Z");
    const auto has = [&](const std::string& text) { return ics.find(text) != std::string::npos; };
    EXPECT_TRUE(has("DTSTART;VALUE=DATE:20260402\r\n"));
    EXPECT_TRUE(has("SUMMARY:Fristende: Berufungsfrist (§ 517 ZPO)\r\n"));
    EXPECT_TRUE(has("TRIGGER:-P7D\r\n"));
    EXPECT_TRUE(has("DTSTART;VALUE=DATE:20260326\r\n"));  // the reminder's own event
    EXPECT_TRUE(has("SUMMARY:Vorfrist: Fristende: Berufungsfrist (§ 517 ZPO)\r\n"));
    EXPECT_TRUE(has("DESCRIPTION:Fristberechnung nach §§ 187-193 BGB\\n"));
    EXPECT_EQ(ics.rfind("END:VCALENDAR\r\n"), ics.size() - 15);
}

}  // namespace
}  // namespace qw

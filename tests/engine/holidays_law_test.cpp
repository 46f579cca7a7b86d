/*
 * Checks which days are statutory holidays in a region and in which years. FindRegion turns a text
 * into a region id; with that id, IsHoliday and HolidayOn answer for one day and HolidaysOfYear
 * for a whole year, and the two ways must agree. Tables of cases cover the years in which a rule
 * starts or ends. Finally WorkingDays builds on the day lookup to compare whole years with
 * published numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/holidays/holidays_of_year.h"
#include "engine/holidays/law/law_holiday_rows.h"
#include "engine/holidays/state_holiday_table.h"
#include "test_dates.h"

namespace qw::law {
namespace {

using R = RegionId;
using test::D;

// Monday to Friday of the year minus the region's holidays on those days.
int WorkingDays(int year, RegionId region) {
    int count = 0;
    // Days are consecutive numbers, so stepping from 1 January to 31 December needs no special
    // case for leap years.
    for (Day d = D(year, 1, 1); d <= D(year, 12, 31); ++d) {
        const Weekday w = WeekdayOf(d);
        // A holiday on a weekend takes nothing off, and a day kept for two reasons comes off once,
        // because IsHoliday only answers yes or no. Hamburg 2025 has 261 weekdays and ten holidays
        // on weekdays, which leaves 251.
        if (w != Weekday::Sunday && w != Weekday::Saturday && !IsHoliday(d, region)) ++count;
    }
    return count;
}

// Each table's rows answer for their own kind of entry only: Augsburg and Berlin share the
// number 4, and asking a law row about the selector's Berlin must not compile.
template <typename Row, typename Id>
concept AnswersFor = requires(const Row& row, Id id) {
    // Only tests whether the call would compile. A wrong kind of id makes the concept false
    // instead of breaking the build, so the static_asserts below can demand the refusal.
    row.KeptBy(id);
};
static_assert(AnswersFor<LawRow, RegionId>);
// Fails to build as soon as KeptBy takes a plain number or StateId converts to RegionId, either of
// which would let Berlin be answered as Augsburg.
static_assert(!AnswersFor<LawRow, StateId>);
static_assert(AnswersFor<StatutoryRow, StateId>);
static_assert(!AnswersFor<StatutoryRow, RegionId>);
static_assert(static_cast<int>(RegionId::Augsburg) == static_cast<int>(StateId::Berlin));

TEST(LawRegions, FoundByCodeAbbrevAndNameIgnoringCase) {
    EXPECT_EQ(FindRegion("DE-HH"), R::Hamburg);
    EXPECT_EQ(FindRegion("de-hh"), R::Hamburg);
    EXPECT_EQ(FindRegion("HH"), R::Hamburg);
    EXPECT_EQ(FindRegion("hamburg"), R::Hamburg);
    // Ignoring case has to include the umlauts; folding only A to Z would leave Ü and ü different.
    EXPECT_EQ(FindRegion("THÜRINGEN"), R::Thueringen);
    EXPECT_EQ(FindRegion("baden-württemberg"), R::BadenWuerttemberg);
    EXPECT_EQ(FindRegion("DE-BY-AUG"), R::Augsburg);
    EXPECT_EQ(FindRegion("augsburg"), R::Augsburg);
    EXPECT_EQ(FindRegion("DE"), R::AllStates);
    // Spellings without umlaut or hyphen are accepted too, here and in the next line.
    EXPECT_EQ(FindRegion("Thueringen"), R::Thueringen);
    EXPECT_EQ(FindRegion("Rheinland Pfalz"), R::RheinlandPfalz);
    // Not entries of this mode: the fixed selector's own texts, unknown codes, nothing.
    EXPECT_EQ(FindRegion("<Alle einheitlichen>"), std::nullopt);
    EXPECT_EQ(FindRegion("Thüringen (+ Fronleichnahm)"), std::nullopt);
    EXPECT_EQ(FindRegion("DE-XX"), std::nullopt);
    EXPECT_EQ(FindRegion(" - "), std::nullopt);
    EXPECT_EQ(FindRegion(""), std::nullopt);
}

TEST(LawRegions, CodesAndNamesAreUniqueAndListedInIdOrder) {
    std::set<std::string> keys;
    std::size_t states = 0;
    for (std::size_t i = 0; i < Regions().size(); ++i) {
        const Region& region = Regions()[i];
        // The numeric value of an id is its position in the table, so a new region has to go in at
        // the same place in the enum and in the table.
        EXPECT_EQ(static_cast<std::size_t>(region.id), i);
        // Codes and names share one set: a code may not equal another region's name either, or a
        // text could mean two regions.
        EXPECT_TRUE(keys.insert(std::string(region.code)).second) << region.code;
        EXPECT_TRUE(keys.insert(std::string(region.name)).second) << region.name;
        // An abbreviation marks a federal state. Other entries, such as the common one or a part
        // of a state, must come without it, or the count of sixteen below fails.
        if (!region.abbrev.empty()) {
            ++states;
            EXPECT_EQ(region.code, "DE-" + std::string(region.abbrev));
            EXPECT_FALSE(region.state.has_value());
        }
        EXPECT_EQ(FindRegion(region.code), region.id);
        EXPECT_GE(region.exactFromYear, kLawExactFromYear);
    }
    EXPECT_EQ(states, 16u);
    EXPECT_EQ(Regions().size(), kRegionCount);
}

// Each year-limited rule at its first and last year and one year beyond, for a region that
// keeps it and one that does not.
struct Boundary {
    const char* what;
    int year, month, day;
    RegionId region;
    bool holiday;
};
// Movable feasts are entered with their date in that year: 19 June 2025 is Easter Sunday, 20
// April, plus 60 days. A rule of a state also reaches the regions within it, as with
// Reformationstag 2017 in Augsburg, but not the other way round: Mariä Himmelfahrt is kept in
// Augsburg and not under the entry for Bayern. One-off years such as 8 May 2020 and 2025 in Berlin
// need a case on either side.
const Boundary kBoundaries[] = {
    {"Frauentag Berlin", 2018, 3, 8, R::Berlin, false},
    {"Frauentag Berlin", 2019, 3, 8, R::Berlin, true},
    {"Frauentag not Brandenburg", 2019, 3, 8, R::Brandenburg, false},
    {"Frauentag MV", 2022, 3, 8, R::MecklenburgVorpommern, false},
    {"Frauentag MV", 2023, 3, 8, R::MecklenburgVorpommern, true},
    {"Befreiung Berlin", 2019, 5, 8, R::Berlin, false},
    {"Befreiung Berlin", 2020, 5, 8, R::Berlin, true},
    {"Befreiung Berlin", 2021, 5, 8, R::Berlin, false},
    {"Befreiung Berlin", 2024, 5, 8, R::Berlin, false},
    {"Befreiung Berlin", 2025, 5, 8, R::Berlin, true},
    {"Befreiung Berlin", 2026, 5, 8, R::Berlin, false},
    {"Befreiung not Brandenburg", 2025, 5, 8, R::Brandenburg, false},
    {"Weltkindertag", 2018, 9, 20, R::Thueringen, false},
    {"Weltkindertag", 2019, 9, 20, R::Thueringen, true},
    {"Weltkindertag in its regions", 2019, 9, 20, R::ThueringenFronleichnam, true},
    {"Weltkindertag not Sachsen", 2019, 9, 20, R::Sachsen, false},
    {"Reformationstag Hamburg", 2016, 10, 31, R::Hamburg, false},
    {"Reformationstag Hamburg 2017", 2017, 10, 31, R::Hamburg, true},
    {"Reformationstag Hamburg", 2018, 10, 31, R::Hamburg, true},
    {"Reformationstag Bremen", 2018, 10, 31, R::Bremen, true},
    {"Reformationstag Niedersachsen", 2018, 10, 31, R::Niedersachsen, true},
    {"Reformationstag Schleswig-Holstein", 2018, 10, 31, R::SchleswigHolstein, true},
    {"Reformationstag Bayern 2016", 2016, 10, 31, R::Bayern, false},
    {"Reformationstag Bayern 2017", 2017, 10, 31, R::Bayern, true},
    {"Reformationstag Augsburg 2017", 2017, 10, 31, R::Augsburg, true},
    {"Reformationstag Bayern 2018", 2018, 10, 31, R::Bayern, false},
    {"Reformationstag Berlin 2018", 2018, 10, 31, R::Berlin, false},
    {"Reformationstag Brandenburg 1989", 1989, 10, 31, R::Brandenburg, false},
    {"Reformationstag Brandenburg 1990", 1990, 10, 31, R::Brandenburg, true},
    {"17. Juni 1953", 1953, 6, 17, R::Bayern, false},
    {"17. Juni 1954", 1954, 6, 17, R::Bayern, true},
    {"17. Juni 1990", 1990, 6, 17, R::Berlin, true},
    {"17. Juni 1991", 1991, 6, 17, R::Bayern, false},
    {"17. Juni not in the east", 1960, 6, 17, R::Sachsen, false},
    {"3. Oktober 1989", 1989, 10, 3, R::Hessen, false},
    {"3. Oktober 1990", 1990, 10, 3, R::Hessen, true},
    {"3. Oktober 1990 east", 1990, 10, 3, R::Thueringen, true},
    {"Buss- und Bettag 1994", 1994, 11, 16, R::Hessen, true},
    {"Buss- und Bettag 1995", 1995, 11, 22, R::Hessen, false},
    {"Buss- und Bettag Sachsen 1995", 1995, 11, 22, R::Sachsen, true},
    {"Buss- und Bettag Sachsen region 2024", 2024, 11, 20, R::SachsenFronleichnam, true},
    {"Heilige Drei Koenige ST 1992", 1992, 1, 6, R::SachsenAnhalt, false},
    {"Heilige Drei Koenige ST 1993", 1993, 1, 6, R::SachsenAnhalt, true},
    {"Heilige Drei Koenige BW 1992", 1992, 1, 6, R::BadenWuerttemberg, true},
    {"Heilige Drei Koenige not Berlin", 2025, 1, 6, R::Berlin, false},
    {"Friedensfest 1949", 1949, 8, 8, R::Augsburg, false},
    {"Friedensfest 1950", 1950, 8, 8, R::Augsburg, true},
    {"Friedensfest only Augsburg", 2025, 8, 8, R::BayernMariaeHimmelfahrt, false},
    {"Mariae Himmelfahrt region", 2025, 8, 15, R::BayernMariaeHimmelfahrt, true},
    {"Mariae Himmelfahrt Augsburg", 2025, 8, 15, R::Augsburg, true},
    {"Mariae Himmelfahrt not all Bayern", 2025, 8, 15, R::Bayern, false},
    {"Fronleichnam Sachsen region", 2025, 6, 19, R::SachsenFronleichnam, true},
    {"Fronleichnam not Sachsen", 2025, 6, 19, R::Sachsen, false},
    {"Fronleichnam Thueringen region", 2025, 6, 19, R::ThueringenFronleichnam, true},
    {"Ostersonntag Brandenburg", 2025, 4, 20, R::Brandenburg, true},
    {"Ostersonntag not Hessen", 2025, 4, 20, R::Hessen, false},
};

// In 1990 both 17 June and 3 October are holidays, so the two rules overlap by a year; the
// catalogue's row 12, which holds a single date, shows only 3 October for that year.
TEST(LawHolidays, YearLimitsAtTheirBoundaries) {
    for (const Boundary& b : kBoundaries) {
        EXPECT_EQ(IsHoliday(D(b.year, b.month, b.day), b.region), b.holiday)
            << b.what << " " << b.year;
    }
}

TEST(LawHolidays, BussUndBettagIsTheWednesdayBefore23November) {
    // 22.11.1989 and 16.11.1994 (the 22nd and 16th are the bounds of the rule).
    EXPECT_EQ(HolidayOn(D(1989, 11, 22), R::Hamburg)->Name(), "Buß- und Bettag");
    // Also a Wednesday before 23 November, but a week too early: the rule means the last one,
    // which falls from the 16th to the 22nd.
    EXPECT_FALSE(IsHoliday(D(1989, 11, 15), R::Hamburg));
    EXPECT_EQ(HolidayOn(D(1994, 11, 16), R::Hamburg)->Name(), "Buß- und Bettag");
    // Sachsen is asked here because it still keeps the day after 1994, when Hessen, for one, no
    // longer does.
    EXPECT_EQ(HolidayOn(D(2026, 11, 18), R::Sachsen)->Name(), "Buß- und Bettag");
}

TEST(LawHolidays, ADayKeptTwiceIsListedOnceUnderItsFirstRow) {
    // 01.05.2008: Tag der Arbeit and Christi Himmelfahrt.
    const Day may1 = D(2008, 5, 1);
    // Easter 2008 was 23 March, and 39 days later is 1 May. The law's rows put Christi Himmelfahrt
    // first, while HolidayNameOf calls the same day "Maifeiertag / Tag der Arbeit"; the two orders
    // are independent.
    EXPECT_EQ(HolidayOn(may1, R::Berlin)->Name(), "Christi Himmelfahrt");
    const auto year = HolidaysOfYear(2008, R::Berlin);
    EXPECT_EQ(std::count_if(year.begin(), year.end(),
                            [may1](const PlaceHoliday& h) { return h.day == may1; }),
              1);
    // is_sorted accepts equal neighbours, so it would not notice a day listed twice; the count
    // above does.
    EXPECT_TRUE(
        std::is_sorted(year.begin(), year.end(),
                       [](const PlaceHoliday& a, const PlaceHoliday& b) { return a.day < b.day; }));
}

TEST(LawHolidays, CommonEntryHoldsWhatEveryStateKeeps) {
    // The nine are the days kept in all states; a day that only some keep, such as 6 January,
    // stays out.
    EXPECT_EQ(HolidaysOfYear(2025, R::AllStates).size(), 9u);
    EXPECT_EQ(HolidaysOfYear(2017, R::AllStates).size(), 10u);  // Reformationstag, once
    EXPECT_TRUE(IsHoliday(D(2017, 10, 31), R::AllStates));
    EXPECT_FALSE(IsHoliday(D(2025, 1, 6), R::AllStates));
    EXPECT_FALSE(IsHoliday(D(2025, 10, 31), R::AllStates));
    // The common entry changes with the years: Buß- und Bettag belongs to it in 1994 but not in
    // 1995, when Hessen has dropped it and Sachsen has not.
    EXPECT_TRUE(IsHoliday(D(1994, 11, 16), R::AllStates));
    EXPECT_FALSE(IsHoliday(D(1995, 11, 22), R::AllStates));
    for (const PlaceHoliday& h : HolidaysOfYear(2019, R::AllStates)) {
        // Compares the whole entry, not just the day, so the list and the lookup must also pick
        // the same row.
        EXPECT_EQ(HolidayOn(h.day, R::AllStates), h);
    }
}

TEST(LawHolidays, YearListAndDayLookupAgree) {
    for (const Region& region : Regions()) {
        // The years catch rules in different states: 1993 still has Buß- und Bettag outside
        // Sachsen, 2017 the Reformationstag kept everywhere, 2020 and 2025 the single 8 May
        // holidays in Berlin.
        for (int year : {1993, 2017, 2020, 2025}) {
            const auto list = HolidaysOfYear(year, region.id);
            std::set<Day> days;
            for (const PlaceHoliday& h : list) {
                days.insert(h.day);
                // First direction: whatever the list contains, the lookup finds as the same entry.
                EXPECT_EQ(HolidayOn(h.day, region.id), h) << region.code;
            }
            for (Day d = D(year, 1, 1); d <= D(year, 12, 31); ++d) {
                // Second direction: walking through every day shows that the lookup knows no
                // holiday the list leaves out. The set holds a day at most once, so its count is 0
                // or 1.
                EXPECT_EQ(IsHoliday(d, region.id), days.count(d) == 1) << region.code << d;
            }
        }
    }
}

// Calendar-year working days (Monday to Friday without the statutory holidays), as
// published. Sources:
//  [J] jobvoting.de, "Tabelle Arbeitstage 2012" (Ratgeber Arbeitstage), all states and
//      the regions of Bayern, Sachsen and Thüringen. Its Sachsen-Anhalt row prints the sum
//      252, but its twelve months add up to 251 (= 261 weekdays − its 10 holidays).
//  [B] Brückentage.info as quoted by dpa (harzkurier.de, tlz.de, "Warum Deutsche 2020 fast
//      eine Woche mehr arbeiten müssen"): 2020 and 2019 for NW, BE, HH, NI, TH.
//  [D] DGB, "2016: Bayern haben die wenigsten Arbeitstage" (dgb.de, 05.01.2016), all
//      states and the regions of Bayern, Sachsen and Thüringen.
//  [L] Statistisches Landesamt Sachsen-Anhalt (mz.de 08.01.2026, dubisthalle.de,
//      hallanzeiger.de): 2026 253, 2025 three fewer, 2024 252, 2021 255.
//  [S] smart-rechner.de, "Arbeitstage in Bayern" 2025: 249 (Bayern with Mariä Himmelfahrt).
//  [I] the issue this mode answers: Hamburg 2025 has 251 (Reformationstag since 2018).
struct PublishedYear {
    // The source is the letter of the list above and is printed when a number does not match.
    RegionId region;
    int year;
    int workingDays;
    const char* source;
};
// Neighbouring rows check single holidays by their difference. In 2012 Bayern has 250, the region
// with Mariä Himmelfahrt 249 and Augsburg 248, since 8 and 15 August were both Wednesdays. In 2020
// Berlin has one day fewer than Hamburg: 8 May was a Friday, while Hamburg's Reformationstag fell
// on a Saturday.
const PublishedYear kPublished[] = {
    {R::BadenWuerttemberg, 2012, 250, "J"},
    {R::Bayern, 2012, 250, "J"},
    {R::BayernMariaeHimmelfahrt, 2012, 249, "J"},
    {R::Augsburg, 2012, 248, "J"},
    {R::Berlin, 2012, 253, "J"},
    {R::Brandenburg, 2012, 252, "J"},
    {R::Bremen, 2012, 253, "J"},
    {R::Hamburg, 2012, 253, "J"},
    {R::Hessen, 2012, 252, "J"},
    {R::MecklenburgVorpommern, 2012, 252, "J"},
    {R::Niedersachsen, 2012, 253, "J"},
    {R::NordrheinWestfalen, 2012, 251, "J"},
    {R::RheinlandPfalz, 2012, 251, "J"},
    {R::Saarland, 2012, 250, "J"},
    {R::Sachsen, 2012, 251, "J"},
    {R::SachsenFronleichnam, 2012, 250, "J"},
    {R::SachsenAnhalt, 2012, 251, "J"},
    {R::SchleswigHolstein, 2012, 253, "J"},
    {R::Thueringen, 2012, 252, "J"},
    {R::ThueringenFronleichnam, 2012, 251, "J"},
    {R::Augsburg, 2016, 249, "D"},
    {R::BayernMariaeHimmelfahrt, 2016, 250, "D"},
    {R::Bayern, 2016, 251, "D"},
    {R::BadenWuerttemberg, 2016, 251, "D"},
    {R::Saarland, 2016, 251, "D"},
    {R::SachsenFronleichnam, 2016, 251, "D"},
    {R::Sachsen, 2016, 252, "D"},
    {R::NordrheinWestfalen, 2016, 252, "D"},
    {R::RheinlandPfalz, 2016, 252, "D"},
    {R::SachsenAnhalt, 2016, 252, "D"},
    {R::ThueringenFronleichnam, 2016, 252, "D"},
    {R::Thueringen, 2016, 253, "D"},
    {R::Brandenburg, 2016, 253, "D"},
    {R::Hessen, 2016, 253, "D"},
    {R::MecklenburgVorpommern, 2016, 253, "D"},
    {R::Berlin, 2016, 254, "D"},
    {R::Bremen, 2016, 254, "D"},
    {R::Hamburg, 2016, 254, "D"},
    {R::Niedersachsen, 2016, 254, "D"},
    {R::SchleswigHolstein, 2016, 254, "D"},
    {R::NordrheinWestfalen, 2019, 250, "B"},
    {R::Berlin, 2019, 251, "B"},
    {R::Hamburg, 2019, 251, "B"},
    {R::Niedersachsen, 2019, 251, "B"},
    {R::Thueringen, 2019, 250, "B"},
    {R::NordrheinWestfalen, 2020, 254, "B"},
    {R::Berlin, 2020, 254, "B"},
    {R::Hamburg, 2020, 255, "B"},
    {R::Niedersachsen, 2020, 255, "B"},
    {R::Thueringen, 2020, 255, "B"},
    {R::SachsenAnhalt, 2021, 255, "L"},
    {R::SachsenAnhalt, 2024, 252, "L"},
    {R::SachsenAnhalt, 2025, 250, "L"},
    {R::SachsenAnhalt, 2026, 253, "L"},
    {R::BayernMariaeHimmelfahrt, 2025, 249, "S"},
    {R::Hamburg, 2025, 251, "I"},
};

TEST(LawHolidays, WorkingDaysOfPublishedYears) {
    for (const PublishedYear& p : kPublished) {
        // A count reacts only to holidays from Monday to Friday, which is why a region appears
        // with several years: Reformationstag in Hamburg leaves the 2020 number alone but lowers
        // that of 2025, when it is a Friday.
        EXPECT_EQ(WorkingDays(p.year, p.region), p.workingDays)
            << RegionOf(p.region).code << " " << p.year << " [" << p.source << "]";
    }
}

}  // namespace
}  // namespace qw::law

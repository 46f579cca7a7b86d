#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/holidays/holidays_of_year.h"
#include "engine/holidays/state_holiday_table.h"
#include "engine/holidays/state_holidays_of_current_year.h"
#include "engine/holidays/state_names.h"
#include "oracle/is_counted_holiday.h"
#include "oracle/is_workday.h"
#include "oracle/recording_sink.h"
#include "test_dates.h"
#include "test_states.h"

namespace qw {
namespace {

using test::D;
using test::RecordingSink;
using test::StateNamed;

const std::string kAll = "<Alle einheitlichen>";

TEST(HolidaysStateNames, SelectorOrderAndAddedOrder) {
    const std::vector<std::string> selector = StateSelectorEntries(Language::German);
    ASSERT_EQ(selector.size(), 20u);
    EXPECT_EQ(selector.front(), kAll);
    EXPECT_TRUE(std::is_sorted(selector.begin() + 1, selector.end()));
    EXPECT_EQ(StateSelectorEntries(Language::English).front(), "<All uniform>");

    const std::vector<std::string> added = StateNamesInAddedOrder(Language::German);
    ASSERT_EQ(added.size(), 20u);
    EXPECT_EQ(added[0], kAll);
    EXPECT_EQ(added[18], "Thüringen (+ Fronleichnahm)");
    EXPECT_EQ(added[19], "Schleswig-Holstein");
    EXPECT_EQ(std::set<std::string>(added.begin(), added.end()),
              std::set<std::string>(selector.begin(), selector.end()));
}

// The state-specific slots of each entry (slots 1-4, 6-8, 10 and 11 apply everywhere).
struct StateSlots {
    const char* name;
    std::set<int> slots;
};
const StateSlots kStateSlots[] = {
    {"<Alle einheitlichen>", {12}},
    {"Baden-Württemberg", {5, 9, 12}},
    {"Bayern", {5, 9, 12}},
    {"Bayern (+ Mariä Himmelfahrt)", {5, 9, 12, 13}},
    {"Berlin", {}},
    {"Bremen", {}},
    {"Hamburg", {}},
    {"Niedersachsen", {}},
    {"Schleswig-Holstein", {}},
    {"Brandenburg", {14}},
    {"Mecklenburg-Vorpommern", {14}},
    {"Thüringen", {14}},
    {"Hessen", {5}},
    {"Nordrhein-Westfalen", {5, 9}},
    {"Rheinland Pfalz", {5, 9}},
    {"Saarland", {5, 9, 13}},
    {"Sachsen", {14, 15}},
    {"Sachsen (+ Fronleichnam)", {5, 14, 15}},
    {"Sachsen-Anhalt", {12, 14}},
    {"Thüringen (+ Fronleichnahm)", {5, 14}},
};

// Slot dates 1..15 of a year, from the calendar (Easter from outside the engine).
struct YearDates {
    int year;
    std::array<Day, 15> dates;
};
const YearDates kYearDates[] = {
    {2024,
     {D(2024, 3, 29), D(2024, 4, 1), D(2024, 5, 20), D(2024, 5, 9), D(2024, 5, 30), D(2024, 1, 1),
      D(2024, 5, 1), D(2024, 10, 3), D(2024, 11, 1), D(2024, 12, 25), D(2024, 12, 26),
      D(2024, 1, 6), D(2024, 8, 15), D(2024, 10, 31), D(2024, 11, 20)}},
    {2010,
     {D(2010, 4, 2), D(2010, 4, 5), D(2010, 5, 24), D(2010, 5, 13), D(2010, 6, 3), D(2010, 1, 1),
      D(2010, 5, 1), D(2010, 10, 3), D(2010, 11, 1), D(2010, 12, 25), D(2010, 12, 26),
      D(2010, 1, 6), D(2010, 8, 15), D(2010, 10, 31), D(2010, 11, 17)}},
    {1985,
     {D(1985, 4, 5), D(1985, 4, 8), D(1985, 5, 27), D(1985, 5, 16), D(1985, 6, 6), D(1985, 1, 1),
      D(1985, 5, 1), D(1985, 10, 3), D(1985, 11, 1), D(1985, 12, 25), D(1985, 12, 26),
      D(1985, 1, 6), D(1985, 8, 15), D(1985, 10, 31), D(1985, 11, 20)}},
};

TEST(HolidaysStateTable, EveryStateForSeveralYears) {
    const std::set<int> everywhere = {1, 2, 3, 4, 6, 7, 8, 10, 11};
    const char* names[] = {"Karfreitag",
                           "Ostermontag",
                           "Pfingsmontag",
                           "Christi Himmelfahrt",
                           "Fronleichnam",
                           "Neujahr",
                           "Maifeiertag / Tag der Arbeit",
                           "Tag der Deutschen Einheit",
                           "Allerheiligen",
                           "1. Weihnachtstag",
                           "2. Weihnachtstag",
                           "Heiligen drei Könige",
                           "Mariä Himmelfahrt",
                           "Reformationstag",
                           "Buß- und Bettag"};
    for (const StateSlots& state : kStateSlots) {
        const StateId id = StateNamed(state.name);
        for (const YearDates& year : kYearDates) {
            const StateHolidayTable table = BuildStateHolidayTable(year.year, id);
            for (int slot = 1; slot <= 15; ++slot) {
                const bool applies = everywhere.count(slot) + state.slots.count(slot) > 0;
                const StateHolidaySlot& s = table.Slot(slot);
                EXPECT_EQ(s.applies, applies) << state.name << " slot " << slot;
                EXPECT_EQ(s.date, applies ? year.dates[slot - 1] : 0)
                    << state.name << " " << year.year << " slot " << slot;
                EXPECT_EQ(s.name, applies ? names[slot - 1] : "") << state.name;
            }
        }
    }
}

TEST(HolidaysIsWorkday, EdgeCases) {
    const struct {
        Day day;
        bool sixDayWeek;
        const char* state;
        int expected;
    } cases[] = {
        // A holiday on a Saturday is no working day, six-day week or not.
        {D(2024, 1, 6), false, "Bayern", 0},
        {D(2024, 1, 6), true, "Bayern", 0},
        {D(2024, 1, 6), true, "Berlin", 1},
        {D(2024, 1, 6), false, "Berlin", 0},
        {D(2024, 1, 7), true, "Berlin", 0},  // Sundays never
        {D(2025, 1, 6), false, "<Alle einheitlichen>", 0},
        {D(2025, 1, 6), false, "Sachsen-Anhalt", 0},
        {D(2025, 1, 6), false, "Berlin", 1},
        {D(2024, 10, 31), false, "Sachsen", 0},
        {D(2024, 10, 31), false, "Thüringen", 0},
        {D(2024, 10, 31), false, "Bayern", 1},
        {D(2024, 11, 20), false, "Sachsen", 0},
        {D(2024, 11, 20), false, "Sachsen (+ Fronleichnam)", 0},
        {D(2024, 8, 15), false, "Bayern", 1},
        {D(2024, 8, 15), false, "Bayern (+ Mariä Himmelfahrt)", 0},
        {D(2024, 8, 15), false, "Saarland", 0},
        {D(2024, 5, 30), false, "Rheinland Pfalz", 0},
        {D(2024, 5, 30), false, "Hessen", 0},
        {D(2024, 5, 30), false, "Thüringen (+ Fronleichnahm)", 0},
        {D(2024, 5, 30), false, "Thüringen", 1},
        {D(2024, 5, 30), false, "Sachsen", 1},
        {D(1985, 10, 3), false, "Hamburg", 0},  // no year rule in the state tables
        {D(2024, 1, 2), false, "Unbekannt", 1},
        {D(2025, 1, 6), false, "sachsen-anhalt", 1},  // not an entry: like Berlin
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(IsWorkday(c.day, c.sixDayWeek, StateNamed(c.state), &sink), c.expected)
            << ShortDate(c.day) << " " << c.state << " six=" << c.sixDayWeek;
        EXPECT_EQ(sink.workdays.size(), static_cast<std::size_t>(c.expected));
    }
}

TEST(HolidaysIsWorkday, MovableHolidaysAndBussUndBettagForEveryState) {
    for (const std::string& state : StateSelectorEntries(Language::German)) {
        EXPECT_EQ(IsWorkday(D(2024, 5, 20), false, StateNamed(state), nullptr), 0) << state;
        EXPECT_EQ(IsWorkday(D(2024, 5, 9), false, StateNamed(state), nullptr), 0) << state;
        const bool saxony = state == "Sachsen" || state == "Sachsen (+ Fronleichnam)";
        EXPECT_EQ(IsWorkday(D(2024, 11, 20), false, StateNamed(state), nullptr), saxony ? 0 : 1)
            << state;
    }
}

TEST(HolidaysIsWorkday, EpiphanyOnlyUnderTheUniformEntry) {
    // 06.01.2025 (Monday) is a holiday only under the uniform entry.
    EXPECT_EQ(IsWorkday(D(2025, 1, 6), false, StateId::AllUniform, nullptr), 0);
    EXPECT_EQ(IsWorkday(D(2025, 1, 6), false, StateId::Berlin, nullptr), 1);
}

TEST(HolidaysIsCountedHoliday, EdgeCases) {
    const CountOptions both{false, true, true, {}};
    const CountOptions none{false, false, false, {}};
    // The row of the fixed table in slot n (1..15).
    const auto slot = [](int n) {
        return HolidayRowRef(StatutoryHolidayRows()[static_cast<std::size_t>(n - 1)]);
    };
    {  // Thursday holiday: counted, Friday after as bridging day.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2024, 5, 9), StateId::Berlin, both, &sink), 1);
        EXPECT_EQ(sink.holidays,
                  (std::vector<test::RecordedHoliday>{{D(2024, 5, 9), slot(4), true}}));
        EXPECT_EQ(sink.bridgingDays, (std::vector<test::RecordedBridgingDay>{
                                         {D(2024, 5, 10), D(2024, 5, 9), slot(4), true}}));
    }
    {  // Tuesday holiday: the Monday before, across the year end.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2030, 1, 1), StateId::Berlin, both, &sink), 1);
        EXPECT_EQ(sink.bridgingDays, (std::vector<test::RecordedBridgingDay>{
                                         {D(2029, 12, 31), D(2030, 1, 1), slot(6), false}}));
    }
    {  // Saturday holiday: red row when excluded, no bridging day either way.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2024, 1, 6), StateId::Bayern, both, &sink), 0);
        EXPECT_EQ(IsCountedHoliday(D(2024, 1, 6), StateId::Bayern, none, &sink), 1);
        EXPECT_EQ(sink.holidays,
                  (std::vector<test::RecordedHoliday>{{D(2024, 1, 6), slot(12), false},
                                                      {D(2024, 1, 6), slot(12), true}}));
        EXPECT_TRUE(sink.bridgingDays.empty());
    }
    {  // Sunday holiday excluded by the Sunday option only.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2021, 12, 26), StateId::Berlin, both, &sink), 0);
        EXPECT_EQ(
            IsCountedHoliday(D(2021, 12, 26), StateId::Berlin, {false, true, false, {}}, &sink), 1);
        EXPECT_EQ(sink.holidays.size(), 2u);
        EXPECT_FALSE(sink.holidays[0].counted);
    }
    {  // 01.05.2008: Maifeiertag and Christi Himmelfahrt, one row, slot 4 first.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2008, 5, 1), StateId::Hamburg, both, &sink), 1);
        EXPECT_EQ(sink.holidays,
                  (std::vector<test::RecordedHoliday>{{D(2008, 5, 1), slot(4), true}}));
        EXPECT_EQ(sink.bridgingDays.size(), 1u);
        EXPECT_EQ(sink.bridgingDays[0].day, D(2008, 5, 2));
        // The working-day test sees one holiday too.
        EXPECT_EQ(IsWorkday(D(2008, 5, 1), false, StateId::Hamburg, nullptr), 0);
    }
    {  // Thursday 25.12.2025: the Friday holiday is still listed as a bridging day.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2025, 12, 25), StateId::Berlin, both, &sink), 1);
        ASSERT_EQ(sink.bridgingDays.size(), 1u);
        EXPECT_EQ(sink.bridgingDays[0].day, D(2025, 12, 26));
    }
    {  // No holiday: nothing listed. Buß- und Bettag only in Saxony.
        RecordingSink sink;
        EXPECT_EQ(IsCountedHoliday(D(2024, 1, 10), StateId::Sachsen, both, &sink), 0);
        EXPECT_EQ(IsCountedHoliday(D(2024, 11, 20), StateId::Bayern, both, &sink), 0);
        EXPECT_TRUE(sink.holidays.empty());
        EXPECT_EQ(IsCountedHoliday(D(2024, 11, 20), StateId::Sachsen, both, &sink), 1);
        EXPECT_EQ(sink.holidays.size(), 1u);
        EXPECT_EQ(sink.holidays[0].row, slot(15));
        EXPECT_EQ(sink.bridgingDays.size(), 0u);  // a Wednesday
    }
}

TEST(HolidaysOfYear, FixedEntriesAgreeWithTheTableDayByDay) {
    // The one holiday query against the first matching slot of the table built anew per day.
    for (std::size_t s = 0; s < kStateCount; ++s) {
        const auto state = static_cast<StateId>(s);
        for (int year : {100, 101, 499, 1582, 1900, 2000, 2024, 2100, 9999}) {
            const StateHolidayTable table = BuildStateHolidayTable(year, state);
            const YearHolidays holidays = HolidaysOfYear(year, state);
            const PlaceHoliday* next = holidays.begin();
            for (Day d = D(year, 1, 1); d <= D(year, 12, 31); ++d) {
                const int slot = table.FirstSlotOn(d);
                const bool listed = next != holidays.end() && next->day == d;
                ASSERT_EQ(listed, slot != 0) << ShortDate(d) << " state " << s;
                if (!listed) continue;
                EXPECT_EQ(next->row,
                          HolidayRowRef(StatutoryHolidayRows()[static_cast<std::size_t>(slot - 1)]))
                    << ShortDate(d);
                ++next;
            }
            EXPECT_EQ(next, holidays.end()) << year << " state " << s;
        }
    }
}

TEST(HolidaysStateHolidaysOfCurrentYear, RowsPerState) {
    const struct {
        const char* state;
        std::size_t rows;
    } cases[] = {
        {"Berlin", 9},
        {"<Alle einheitlichen>", 10},
        {"Sachsen-Anhalt", 11},
        {"Sachsen (+ Fronleichnam)", 12},
        {"Bayern (+ Mariä Himmelfahrt)", 13},
        {"Nowhere", 9},
    };
    for (const auto& c : cases) {
        const StateHolidaysTable table =
            StateHolidaysOfCurrentYear(StateNamed(c.state), D(2010, 6, 15));
        EXPECT_EQ(ListedStateHolidays(table).size(), c.rows) << c.state;
        EXPECT_EQ(table.rows[0].dateText, "00:00:00");
        EXPECT_EQ(table.rows[0].name, "");
    }
}

TEST(HolidaysStateHolidaysOfCurrentYear, RowOrderAndTexts) {
    const StateHolidaysTable table = StateHolidaysOfCurrentYear(StateId::Bayern, D(2010, 6, 15));
    EXPECT_EQ(table.rows[1].dateText, "01.01.2010");
    EXPECT_EQ(table.rows[1].name, "Neujahr");
    EXPECT_EQ(table.rows[9].dateText, "00:00:00");  // Mariä Himmelfahrt not in Bayern
    EXPECT_EQ(table.rows[9].name, "");
    const auto listed = ListedStateHolidays(table);
    ASSERT_EQ(listed.size(), 12u);
    // Ascension Day (13 May 2010) stands above 1 May: the rows keep their fixed order.
    EXPECT_EQ(listed[4].dayMonth, "13.05.");
    EXPECT_EQ(listed[4].name, "Christi Himmelfahrt");
    EXPECT_EQ(listed[5].dayMonth, "01.05.");
    EXPECT_EQ(listed[6].name, "Pfingsmontag");
    EXPECT_EQ(StateHolidaysCaption("Bayern", Language::German), "Feiertage für Bayern");
}

TEST(HolidaysOfYear, OnePerDayInDateOrderNamedByTheFirstSlot) {
    // 2008: Christi Himmelfahrt on 1 May; Bayern keeps 12 holidays on 11 days.
    const YearHolidays holidays = HolidaysOfYear(2008, StateId::Bayern);
    ASSERT_EQ(holidays.size(), 11u);
    EXPECT_TRUE(std::is_sorted(holidays.begin(), holidays.end(),
                               [](const auto& a, const auto& b) { return a.day < b.day; }));
    EXPECT_EQ(holidays.begin()->day, D(2008, 1, 1));
    EXPECT_EQ(holidays.begin()->Name(), "Neujahr");
    EXPECT_EQ(HolidayOn(D(2008, 5, 1), StateId::Bayern)->Name(), "Christi Himmelfahrt");
    EXPECT_EQ(HolidaysOfYear(2008, StateId::Berlin).size(), 8u);
    // The year-exact mode: Hamburg keeps Reformationstag from 2018 on.
    EXPECT_EQ(HolidayOn(D(2025, 10, 31), law::RegionId::Hamburg)->Name(), "Reformationstag");
    EXPECT_FALSE(IsHoliday(D(2025, 10, 31), StateId::Hamburg));
}

TEST(HolidaysOfYear, PlacesAreNamedInTheirLanguage) {
    EXPECT_EQ(PlaceName(StateId::AllUniform, Language::English), "<All uniform>");
    EXPECT_EQ(PlaceName(StateId::Bayern, Language::German), "Bayern");
    EXPECT_EQ(PlaceName(law::RegionId::Augsburg, Language::English), "Augsburg");
}

}  // namespace
}  // namespace qw

// Dates, weekday and month names, zodiac signs and law regions in English, beside the
// German forms they replace.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/date.h"
#include "engine/core/date_cells_writer.h"
#include "engine/dateinfo/zodiac_sign.h"
#include "engine/holidays/law/law_regions.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

TEST(EnglishNames, DatesInBothLanguages) {
    const struct {
        Day day;
        const char* pattern;
        const char* german;
        const char* english;
    } cases[] = {
        {D(2025, 1, 1), "", "Mittwoch, 01. Januar 2025", "Wednesday, 01 January 2025"},
        {D(2026, 12, 24), "", "Donnerstag, 24. Dezember 2026", "Thursday, 24 December 2026"},
        {D(100, 3, 1), "", "Montag, 01. März 0100", "Monday, 01 March 0100"},
        {D(2024, 5, 12), "dddd, dd.mm.yyyy", "Sonntag, 12.05.2024", "Sunday, 12.05.2024"},
        {D(2024, 10, 8), "ddd mmmm", "Di Oktober", "Tu October"},
        {D(2024, 7, 6), "ddd mmmm", "Sa Juli", "Sa July"},
    };
    for (const auto& c : cases) {
        const std::string pattern = c.pattern;
        if (pattern.empty()) {
            EXPECT_EQ(LongDate(c.day, Language::German), c.german);
            EXPECT_EQ(LongDate(c.day, Language::English), c.english);
            EXPECT_EQ(FormatLongDate(ShortDate(c.day), Language::English), c.english);
        } else {
            EXPECT_EQ(FormatDate(c.day, pattern, Language::German), c.german);
            EXPECT_EQ(FormatDate(c.day, pattern, Language::English), c.english);
        }
    }
}

TEST(EnglishNames, WeekdaysAndMonths) {
    EXPECT_EQ(WeekdayName(Weekday::Sunday, Language::English), "Sunday");
    EXPECT_EQ(WeekdayName(Weekday::Thursday, Language::English), "Thursday");
    EXPECT_EQ(WeekdayName(Weekday::Thursday, Language::German), "Donnerstag");
    EXPECT_EQ(WeekdayAbbrev(Weekday::Wednesday, Language::English), "We");
    const char* const english[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthName(m, Language::English), english[m - 1]);
        EXPECT_EQ(MonthName(m, Language::German), GermanMonthName(m));
    }
}

// The list writer's fast path builds the text from blocks of its own; it must agree with
// the general formatter in English as well, across leap and common years.
TEST(EnglishNames, DateCellsMatchTheLongDate) {
    DateCellsWriter writer(Language::English);
    for (Day d = D(2023, 12, 25); d <= D(2025, 1, 5); ++d) {
        char cells[kDateCellsBufferSize];
        const std::string written(cells, static_cast<std::size_t>(writer.Write(cells, d) - cells));
        ASSERT_EQ(written, ShortDate(d) + "\t" + LongDate(d, Language::English)) << d;
    }
    char cells[kDateCellsBufferSize];
    EXPECT_EQ(std::string(cells, writer.Write(cells, kMaxDay)),
              "31.12.9999\tFriday, 31 December 9999");
}

// German keeps the sign's symbol-font letter; English shows the name alone.
TEST(EnglishNames, ZodiacSigns) {
    const struct {
        Day day;
        const char* german;
        const char* english;
    } cases[] = {
        {D(2026, 12, 24), "Steinbock (j)", "Capricorn"},
        {D(2026, 1, 19), "Steinbock (j)", "Capricorn"},
        {D(2026, 1, 20), "Wassermann (k)", "Aquarius"},
        {D(2024, 2, 29), "Fische (l)", "Pisces"},
        {D(2026, 3, 21), "Widder (a)", "Aries"},
        {D(2026, 7, 23), "Löwe (e)", "Leo"},
        {D(2026, 11, 22), "Schütze (i)", "Sagittarius"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZodiacSign(c.day, Language::German), c.german);
        EXPECT_EQ(ZodiacSign(c.day, Language::English), c.english);
    }
}

TEST(EnglishNames, LawRegionsAreNamedAndFoundInEnglish) {
    using law::RegionId;
    const struct {
        RegionId id;
        const char* german;
        const char* english;
    } cases[] = {
        {RegionId::AllStates, "Alle Länder gemeinsam", "All states together"},
        {RegionId::Bayern, "Bayern", "Bavaria"},
        {RegionId::Niedersachsen, "Niedersachsen", "Lower Saxony"},
        {RegionId::NordrheinWestfalen, "Nordrhein-Westfalen", "North Rhine-Westphalia"},
        {RegionId::SachsenFronleichnam, "Sachsen (Gemeinden mit Fronleichnam)",
         "Saxony (municipalities with Corpus Christi)"},
        {RegionId::Hamburg, "Hamburg", "Hamburg"},
    };
    for (const auto& c : cases) {
        const law::Region& region = law::RegionOf(c.id);
        EXPECT_EQ(law::RegionName(region, Language::German), c.german);
        EXPECT_EQ(law::RegionName(region, Language::English), c.english);
        EXPECT_EQ(law::FindRegion(c.english), c.id) << c.english;
        EXPECT_EQ(law::FindRegion(c.german), c.id) << c.german;
    }
    EXPECT_EQ(law::FindRegion("lower saxony"), RegionId::Niedersachsen);
    // Every entry has an English name.
    for (const law::Region& region : law::Regions()) EXPECT_FALSE(region.englishName.empty());
}

}  // namespace
}  // namespace qw

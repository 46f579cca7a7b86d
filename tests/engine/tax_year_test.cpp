// The tax year: the days at the office and at home worked out by hand for a year of
// Nordrhein-Westfalen, the allowance tables at their boundary years, and the report forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/date.h"
#include "engine/taxyear/tax_year.h"
#include "engine/taxyear/tax_year_report.h"

namespace qw {
namespace {

Day D(const char* text) {
    return ParseDateOrThrow(text);
}

constexpr HolidayPlace kNrw = law::RegionId::NordrheinWestfalen;

// Every Monday and Friday of 2026 at home, and leave from 10.08. to 21.08.2026.
CountOptions MondayFridayAtHome() {
    WorkingPatternParts parts;
    for (Day d = D("01.01.2026"); d <= D("31.12.2026"); ++d) {
        const Weekday w = WeekdayOf(d);
        if (w == Weekday::Monday || w == Weekday::Friday) {
            parts.homeOffice.push_back({{d, d}, "Homeoffice"});
        }
    }
    parts.absences.push_back({{D("10.08.2026"), D("21.08.2026")}, "Urlaub"});
    CountOptions options;
    options.pattern = std::make_shared<const WorkingPattern>(std::move(parts));
    return options;
}

CountOptions AtHomeAllYear(int year) {
    WorkingPatternParts parts;
    const std::string y = std::to_string(year);
    parts.homeOffice.push_back(
        {{D(("01.01." + y).c_str()), D(("31.12." + y).c_str())}, "Homeoffice"});
    CountOptions options;
    options.pattern = std::make_shared<const WorkingPattern>(std::move(parts));
    return options;
}

TEST(TaxYear, NordrheinWestfalen2026WorkedOutByHand) {
    // 2026 has 261 weekdays; NRW's holidays on weekdays are 01.01., 03.04., 06.04., 01.05.,
    // 14.05., 25.05., 04.06. and 25.12. (8): 253 working days, 10 of them on leave: 243.
    // 52 Mondays and 52 Fridays, 5 of them holidays (03.04., 06.04., 01.05., 25.05., 25.12.)
    // and 4 on leave (10.08., 14.08., 17.08., 21.08.): 95 at home, 148 at the office.
    const TaxYearResult r = TaxYear(2026, kNrw, MondayFridayAtHome(), std::nullopt);
    EXPECT_EQ(r.days, (TaxDayCounts{243, 10, 0, 148, 95}));
    EXPECT_EQ(r.cap->maxDays, 210);
    EXPECT_EQ(r.homeOfficeDaysCounted, 95);
    EXPECT_EQ(r.homeOfficeDaysOverCap, 0);
    EXPECT_EQ(r.homeOfficeAllowanceCents, 95 * 600);  // 570,00 €
    EXPECT_FALSE(r.distanceAllowanceCents);

    // January: 22 weekdays less Neujahr; 4 Mondays and 5 Fridays at home.
    EXPECT_EQ(r.months[0].days, (TaxDayCounts{21, 0, 0, 12, 9}));
    // April: Good Friday and Easter Monday fall on home-office days.
    EXPECT_EQ(r.months[3].days, (TaxDayCounts{20, 0, 0, 14, 6}));
    // August: the leave takes 10 working days, 4 of them Mondays and Fridays.
    EXPECT_EQ(r.months[7].days, (TaxDayCounts{11, 10, 0, 6, 5}));
    TaxDayCounts sum;
    for (const TaxMonth& m : r.months) {
        sum.workdays += m.days.workdays;
        sum.absenceDays += m.days.absenceDays;
        sum.closingDays += m.days.closingDays;
        sum.officeDays += m.days.officeDays;
        sum.homeOfficeDays += m.days.homeOfficeDays;
    }
    EXPECT_EQ(sum, r.days);
}

TEST(TaxYear, HomeOfficeCapsAtTheirBoundaryYears) {
    struct Case {
        int year;
        std::int64_t maxDays;  // 0: no row
        std::int64_t centsPerDay;
    };
    // 2020-2022: 5 € a day, at most 600 €; from 2023: 6 € a day, at most 1 260 €.
    for (const Case c : {Case{2019, 0, 0}, Case{2020, 120, 500}, Case{2022, 120, 500},
                         Case{2023, 210, 600}, Case{9999, 210, 600}}) {
        const HomeOfficeCapRow* row = HomeOfficeCapOf(c.year);
        if (c.maxDays == 0) {
            EXPECT_EQ(row, nullptr) << c.year;
            EXPECT_THROW(TaxYear(c.year, kNrw, {}, std::nullopt), NoTaxYearError);
            continue;
        }
        ASSERT_NE(row, nullptr) << c.year;
        EXPECT_EQ(row->maxDays, c.maxDays) << c.year;
        EXPECT_EQ(row->centsPerDay, c.centsPerDay) << c.year;
        EXPECT_EQ(row->maxCents, c.maxDays * c.centsPerDay) << c.year;
        EXPECT_NE(row->source.find("BGBl."), std::string_view::npos) << c.year;
    }
    EXPECT_EQ(FirstHomeOfficeYear(), 2020);
}

TEST(TaxYear, DaysOverTheCap) {
    struct Case {
        int year;
        std::int64_t atHome, counted, over, cents;
    };
    // At home every working day. NRW 2022: 260 weekdays, 8 holidays on weekdays (15.04.,
    // 18.04., 26.05., 06.06., 16.06., 03.10., 01.11., 26.12.): 252. NRW 2026: 253.
    for (const Case c : {Case{2022, 252, 120, 132, 60000}, Case{2026, 253, 210, 43, 126000}}) {
        const TaxYearResult r = TaxYear(c.year, kNrw, AtHomeAllYear(c.year), std::nullopt);
        EXPECT_EQ(r.days.homeOfficeDays, c.atHome) << c.year;
        EXPECT_EQ(r.days.officeDays, 0) << c.year;
        EXPECT_EQ(r.homeOfficeDaysCounted, c.counted) << c.year;
        EXPECT_EQ(r.homeOfficeDaysOverCap, c.over) << c.year;
        EXPECT_EQ(r.homeOfficeAllowanceCents, c.cents) << c.year;
    }
}

TEST(TaxYear, AHalfDayCountsAsAWholeOfficeDay) {
    WorkingPatternParts parts;
    parts.recurringHalfDays.push_back({12, 24});  // a Thursday in 2026
    CountOptions options;
    options.pattern = std::make_shared<const WorkingPattern>(std::move(parts));
    const TaxYearResult r = TaxYear(2026, kNrw, options, std::nullopt);
    EXPECT_EQ(r.days.workdays, 253);
    EXPECT_EQ(r.days.officeDays, 253);
}

TEST(TaxYear, DistanceAllowanceInCents) {
    struct Case {
        int year, km;
        std::int64_t days, cents;
    };
    for (const Case c : {
             // By hand: 20 km at 0,30 € and 10 km at 0,35 € are 9,50 € a day.
             Case{2021, 30, 100, 95000},
             // 20 km at 0,30 € and 10 km at 0,38 €: 9,80 € a day.
             Case{2024, 30, 100, 98000},
             // The press example of the 2026 change (clever-tanken.de on the
             // Steueränderungsgesetz 2025): 15 km on 220 days, 990 € before, 1 254 € from 2026.
             Case{2025, 15, 220, 99000},
             Case{2026, 15, 220, 125400},
         }) {
        const DistanceRateRow* rate = DistanceRateOf(c.year);
        ASSERT_NE(rate, nullptr) << c.year;
        EXPECT_EQ(DistanceAllowanceCents(*rate, c.km, c.days), c.cents) << c.year;
    }
    EXPECT_EQ(DistanceRateOf(2020), nullptr);

    // The office days of the hand-worked year at 15 km: 148 * 15 * 38 cents.
    const TaxYearResult r = TaxYear(2026, kNrw, MondayFridayAtHome(), 15);
    EXPECT_EQ(r.distanceAllowanceCents, 148 * 15 * 38);
    // 2020 has an allowance for home but no sourced rate for the way to work.
    const TaxYearResult early = TaxYear(2020, kNrw, {}, 15);
    EXPECT_EQ(early.distanceRate, nullptr);
    EXPECT_FALSE(early.distanceAllowanceCents);
    EXPECT_THROW(TaxYear(2026, kNrw, {}, 0), std::invalid_argument);
    EXPECT_THROW(TaxYear(2026, kNrw, {}, 1001), std::invalid_argument);
}

TEST(TaxYearReport, TextFileAndCsv) {
    const TaxYearResult r = TaxYear(2026, kNrw, MondayFridayAtHome(), std::nullopt);
    const std::string text = TaxYearReportText(r, "Nordrhein-Westfalen", Language::German);
    EXPECT_EQ(text.rfind("Steuerjahr 2026: Nordrhein-Westfalen\r\n", 0), 0U) << text;
    EXPECT_NE(
        text.find("\r\nHomeoffice-Pauschale:\t570,00 € (6,00 € je Tag, höchstens 1260,00 €)\r\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n08.2026\t11\t10\t0\t6\t5\r\n09.2026\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nSumme\t243\t10\t0\t148\t95\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Quellen: Homeoffice-Pauschale: § 4 Abs. 5 Satz 1 Nr. 6c EStG"),
              std::string::npos)
        << text;
    // The file is Windows-1252: "€" is one byte, 0x80.
    const std::string file = TaxYearReportFileBytes(r, "Nordrhein-Westfalen", Language::German);
    EXPECT_NE(file.find("570,00 \x80"), std::string::npos);

    const std::string csv = TaxYearCsvBytes(r, Language::German);
    EXPECT_EQ(csv.rfind("Monat;Arbeitstage;Abwesenheitstage;Betriebsruhetage;B\xFCrotage;"
                        "Homeoffice-Tage\r\n01.2026;21;0;0;12;9\r\n",
                        0),
              0U)
        << csv;
    EXPECT_NE(csv.find("\r\n12.2026;22;0;0;15;7\r\nSumme;243;10;0;148;95\r\n"), std::string::npos)
        << csv;
    EXPECT_EQ(EuroText(5), "0,05 €");
}

}  // namespace
}  // namespace qw

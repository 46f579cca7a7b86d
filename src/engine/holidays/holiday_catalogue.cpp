#include "engine/holidays/holiday_catalogue.h"

#include <string_view>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/catalogue_dates.h"
#include "engine/holidays/easter.h"

namespace qw {
namespace {

enum class Rule {
    Advent,         // fourth Sunday of Advent + offset
    BussUndBettag,  // date of row 3 (1. Advent) - 11
    Easter,         // CatalogueEasterSunday + offset
    Fixed,          // day and month from text `arg`
    FixedLiteral,   // day and month from `literal`
    SecondSundayOfMay,
    FirstSundayOfOctober,
    LastSundayOfMarch,
    LastSundayOfOctober,
    UnityDay,       // row 12: 03.10. from 1990, 17.06. before
    Maimarkt,       // Tuesday 3..9 May
    Schwoermontag,  // Monday 17..23 July
};

// A TextId of value 0 stands for "no text" in the rows below.
constexpr TextId kNoText{};

struct RowDefinition {
    std::string_view name;
    Rule rule;
    int offset = 0;               // days from the anchor of the rule
    TextId dayMonth = kNoText;    // "TT.MM." for Rule::Fixed
    std::string_view literal;     // "TT.MM." for Rule::FixedLiteral
    TextId remarkText = kNoText;  // remark in the language, else `remark`
    std::string_view remark;
};

constexpr TextId kBundesweit = TextId::NationWide;

// clang-format off
constexpr std::array<RowDefinition, kHolidayCatalogueSize> kRows = {{
    {"4. Advent", Rule::Advent, 0, kNoText, "", kNoText, ""},
    {"3. Advent", Rule::Advent, offsets::kDritterAdvent, kNoText, "", kNoText, ""},
    {"2. Advent", Rule::Advent, offsets::kZweiterAdvent, kNoText, "", kNoText, ""},
    {"1. Advent", Rule::Advent, offsets::kErsterAdvent, kNoText, "", kNoText, ""},
    {"Totensonntag", Rule::Advent, offsets::kTotensonntag, kNoText, "", kNoText, ""},
    {"Volkstrauertag", Rule::Advent, offsets::kVolkstrauertag, kNoText, "", kNoText, ""},
    {"Buß- und Bettag", Rule::BussUndBettag, 0, kNoText, "", kNoText, "(Freistaat Sachsen)"},
    {"Muttertag", Rule::SecondSundayOfMay, 0, kNoText, "", kNoText, ""},
    {"Erntedankfest", Rule::FirstSundayOfOctober, 0, kNoText, "", kNoText, ""},
    {"Neujahr", Rule::Fixed, 0, TextId::DateNewYear, "", kBundesweit, ""},
    {"Heiligen drei Könige", Rule::Fixed, 0, TextId::DateEpiphany, "", kNoText, "(Baden Württemberg, Bayern, Sachsen-Anhalt)"},
    {"Maifeiertag / Tag der Arbeit", Rule::Fixed, 0, TextId::DateMayDay, "", kBundesweit, ""},
    {"Tag der Deutschen Einheit", Rule::UnityDay, 0, kNoText, "", kNoText, ""},
    {"Heiligabend", Rule::Fixed, 0, TextId::DateChristmasEve, "", kNoText, ""},
    {"1. Weihnachtstag", Rule::Fixed, 0, TextId::DateChristmasDay, "", kBundesweit, ""},
    {"2. Weihnachtstag", Rule::Fixed, 0, TextId::DateBoxingDay, "", kBundesweit, ""},
    {"Silvester", Rule::Fixed, 0, TextId::DateNewYearsEve, "", kNoText, ""},
    {"Reformationstag / Helloween", Rule::Fixed, 0, TextId::DateReformationDay, "", kNoText, "(Brandenburg, Mecklenburg-Vorpommern, Freistaat Sachsen, Sachsen-Anhalt, Thüringen"},
    {"Allerheiligen", Rule::Fixed, 0, TextId::DateAllSaints, "", kNoText, "(Baden Württemberg, Bayern, Nordrhein Westfalen, Rheinland-Pfalz, Saarland)"},
    {"Mariä Himmelfahrt", Rule::Fixed, 0, TextId::DateAssumption, "", kNoText, "(Bayern (teilweise), Saarland)"},
    {"Valentinstag", Rule::Fixed, 0, TextId::DateValentinesDay, "", kNoText, ""},
    {"Friedensfest", Rule::Fixed, 0, TextId::DatePeaceFestival, "", kNoText, "(Stadt Augsburg)"},
    {"Nikolaus", Rule::Fixed, 0, TextId::DateSaintNicholas, "", kNoText, ""},
    {"Ostersonntag", Rule::Easter, 0, kNoText, "", kBundesweit, ""},
    {"Ostermontag", Rule::Easter, offsets::kOstermontag, kNoText, "", kBundesweit, ""},
    {"Karfreitag", Rule::Easter, offsets::kKarfreitag, kNoText, "", kBundesweit, ""},
    {"Pfingstsonntag", Rule::Easter, offsets::kPfingstsonntag, kNoText, "", kBundesweit, ""},
    {"Pfingstmontag", Rule::Easter, offsets::kPfingstmontag, kNoText, "", kBundesweit, ""},
    {"Christi Himmelfahrt", Rule::Easter, offsets::kChristiHimmelfahrt, kNoText, "", kBundesweit, ""},
    {"Aschermittwoch", Rule::Easter, offsets::kAschermittwoch, kNoText, "", kNoText, "(christl. Feiertag)"},
    {"Fronleichnam", Rule::Easter, offsets::kFronleichnam, kNoText, "", kNoText, "(Baden Württemberg, Bayern, Hessen, Nordrhein Westfalen, Rheinland-Pfalz, Saarland, Sachsen Anhalt, Thüringen)"},
    {"Herz-Jesu-Freitag", Rule::Easter, offsets::kHerzJesuFreitag, kNoText, "", kNoText, ""},
    {"Rosenmontag", Rule::Easter, offsets::kRosenmontag, kNoText, "", TextId::LocalRhineMain, ""},
    {"Eisheiligen: Mamertus", Rule::Fixed, 0, TextId::DateMamertus, "", kNoText, ""},
    {"Eisheiligen: Pankratius", Rule::Fixed, 0, TextId::DatePancras, "", kNoText, ""},
    {"Eisheiligen: Servatius", Rule::Fixed, 0, TextId::DateServatius, "", kNoText, ""},
    {"Eisheiligen: Bonifatius", Rule::Fixed, 0, TextId::DateBoniface, "", kNoText, ""},
    {"Eisheiligen: kalte Sophie", Rule::Fixed, 0, TextId::DateColdSophie, "", kNoText, ""},
    {"Weiber Fastnacht", Rule::Easter, offsets::kWeiberFastnacht, kNoText, "", TextId::StreetCarnivalBegins, ""},
    {"Fastnacht", Rule::Easter, offsets::kFastnacht, kNoText, "", kNoText, ""},
    {"Beginn der Sommerzeit / Ende der Winterzeit", Rule::LastSundayOfMarch, 0, kNoText, "", kNoText, "Uhren in der Nacht von 02:00 auf 03:00 vorstellen."},
    {"Beginn der Winterzeit / Ende der Sommerzeit", Rule::LastSundayOfOctober, 0, kNoText, "", kNoText, "Uhren in der Nacht von 03:00 auf 02:00 zurückstellen."},
    {"Winteranfang", Rule::Fixed, 0, TextId::DateWinterBegins, "", kNoText, ""},
    {"Frühlingsanfang", Rule::Fixed, 0, TextId::DateSpringBegins, "", kNoText, ""},
    {"Sommeranfang", Rule::Fixed, 0, TextId::DateSummerBegins, "", kNoText, ""},
    {"Herbstanfang", Rule::Fixed, 0, TextId::DateAutumnBegins, "", kNoText, ""},
    {"Tag des Gedenkens an die Opfer des Nationalsozialismus", Rule::Fixed, 0, TextId::DateHolocaustRemembrance, "", kNoText, ""},
    {"Unbefleckte Empfängnis Mariens", Rule::Fixed, 0, TextId::DateImmaculateConception, "", kNoText, ""},
    {"Darstellung des Herrn", Rule::Fixed, 0, TextId::DatePresentationOfTheLord, "", kNoText, ""},
    {"Joseftag", Rule::Fixed, 0, TextId::DateSaintJoseph, "", kNoText, ""},
    {"Verkündigung des Herrn", Rule::Fixed, 0, TextId::DateAnnunciation, "", kNoText, ""},
    {"Johannistag / Geburt Johannes des Täufers", Rule::Fixed, 0, TextId::DateSaintJohn, "", kNoText, ""},
    {"Fest der Apostel Petrus und Paulus", Rule::Fixed, 0, TextId::DateSaintsPeterAndPaul, "", kNoText, ""},
    {"Mariä Heimsuchung", Rule::Fixed, 0, TextId::DateVisitation, "", kNoText, ""},
    {"Verklärung des Herrn", Rule::Fixed, 0, TextId::DateTransfiguration, "", kNoText, ""},
    {"Kreuzerhöhung", Rule::Fixed, 0, TextId::DateExaltationOfTheCross, "", kNoText, ""},
    {"Fest der Erzengel Michael und Gabriel und Raphael", Rule::Fixed, 0, TextId::DateArchangels, "", kNoText, ""},
    {"Allerseelen", Rule::Fixed, 0, TextId::DateAllSouls, "", kNoText, ""},
    {"Weißer Sonntag", Rule::Easter, offsets::kWeisserSonntag, kNoText, "", kNoText, ""},
    {"Siebenschläfertag", Rule::Fixed, 0, TextId::DateSevenSleepers, "", kNoText, ""},
    {"Gründonnerstag", Rule::Easter, offsets::kGruendonnerstag, kNoText, "", kNoText, ""},
    {"Karsamstag", Rule::Easter, offsets::kKarsamstag, kNoText, "", kNoText, ""},
    {"Europatag", Rule::Fixed, 0, TextId::DateEuropeDay, "", kNoText, ""},
    {"Sankt Martin / Karnevalsbeginn für das neue Jahr", Rule::FixedLiteral, 0, kNoText, "11.11.", TextId::SaintMartinRemark, ""},
    {"Frankfurter Wäldchestag", Rule::Easter, offsets::kFrankfurterWaeldchestag, kNoText, "", kNoText, "(Frankfurt am Main)"},
    {"Maimarktdienstag", Rule::Maimarkt, 0, kNoText, "", kNoText, "(begrenzt auf Mannheim)"},
    {"Ulmer Schwörmontag", Rule::Schwoermontag, 0, kNoText, "", kNoText, "(begrenzt auf Ulm)"},
    {"Tag der Umwelt", Rule::FixedLiteral, 0, kNoText, "05.06.", kNoText, "(auch Weltumwelttag)"},
}};
// clang-format on

// Offsets from 1 May / 1 July by the weekday of the 1st (Sunday .. Saturday).
constexpr std::array<int, 7> kMaimarktOffsets = {2, 8, 7, 6, 5, 4, 3};
constexpr std::array<int, 7> kSchwoermontagOffsets = {22, 21, 20, 19, 18, 17, 16};

constexpr int kUnityDayFrom = 1990;      // 03.10. from this year on
constexpr int kWestUnityDayFrom = 1950;  // 17.06. from this year until 1989
constexpr TextId kWestUnityDayRemark = TextId::WestGermanyRemark;

// "TT.MM." as day and month of `year`.
Day DayMonthOf(std::string_view prefix, int year) {
    const int day = (prefix[0] - '0') * 10 + (prefix[1] - '0');
    const int month = (prefix[3] - '0') * 10 + (prefix[4] - '0');
    return DayFromYmd(Year{year}, Month{month}, day);
}

void CheckYear(int year) {
    if (year < kFirstYear || year > kLastYear) throw DateRangeError("year out of range");
}

}  // namespace

namespace detail {

std::array<Day, kHolidayCatalogueSize> CatalogueDates(int year) {
    const Day easter = CatalogueEasterSunday(year);
    const Day advent4 = FourthAdvent(year);
    std::array<Day, kHolidayCatalogueSize> dates{};
    for (std::size_t row = 0; row < kHolidayCatalogueSize; ++row) {
        const RowDefinition& def = kRows[row];
        Day d = 0;
        switch (def.rule) {
            case Rule::Advent:
                d = advent4 + def.offset;
                break;
            case Rule::BussUndBettag:
                d = dates[3] - 11;
                break;
            case Rule::Easter:
                d = easter + def.offset;
                break;
            case Rule::Fixed:
                d = DayMonthOf(Text(def.dayMonth, Language::German), year);
                break;
            case Rule::FixedLiteral:
                d = DayMonthOf(def.literal, year);
                break;
            case Rule::SecondSundayOfMay:
                d = SecondSundayOfMay(year);
                break;
            case Rule::FirstSundayOfOctober:
                d = FirstSundayOfOctober(year);
                break;
            case Rule::LastSundayOfMarch:
                d = LastSundayOfMarch(year);
                break;
            case Rule::LastSundayOfOctober:
                d = LastSundayOfOctober(year);
                break;
            case Rule::UnityDay:
                d = year >= kUnityDayFrom
                        ? DayMonthOf(Text(TextId::DateUnityDay, Language::German), year)
                        : DayFromYmd(Year{year}, Month::June, 17);
                break;
            case Rule::Maimarkt:
                d = DayFromYmd(Year{year}, Month::May, 1) +
                    kMaimarktOffsets[IndexOf(WeekdayOfFirst(Year{year}, Month::May))];
                break;
            case Rule::Schwoermontag:
                d = DayFromYmd(Year{year}, Month::July, 1) +
                    kSchwoermontagOffsets[IndexOf(WeekdayOfFirst(Year{year}, Month::July))];
                break;
        }
        dates[row] = d;
    }
    return dates;
}

std::string_view CatalogueName(std::size_t row) {
    return kRows[row].name;
}

}  // namespace detail

void GetHolidayCatalogue(int year, Language language, std::vector<HolidayEntry>& entries) {
    CheckYear(year);
    const auto dates = detail::CatalogueDates(year);
    entries.clear();
    entries.reserve(kHolidayCatalogueSize);
    for (std::size_t row = 0; row < kHolidayCatalogueSize; ++row) {
        const RowDefinition& def = kRows[row];
        HolidayEntry entry;
        entry.name = std::string(def.name);
        entry.date = dates[row];
        entry.remark =
            def.remarkText != kNoText ? TextS(def.remarkText, language) : std::string(def.remark);
        if (row == detail::kUnityDayRow) {
            if (year >= kUnityDayFrom) {
                entry.remark = TextS(kBundesweit, language);
            } else {
                entry.remark = TextS(kWestUnityDayRemark, language);
                if (year < kWestUnityDayFrom) entry.name = kDeletedHolidayName;
            }
        }
        entries.push_back(std::move(entry));
    }
}

std::vector<HolidayEntry> HolidayCatalogue(int year, Language language) {
    std::vector<HolidayEntry> entries;
    GetHolidayCatalogue(year, language, entries);
    return entries;
}

std::vector<Day> Friday13Days(int year) {
    std::vector<Day> days;
    for (int month = 1; month <= 12; ++month) {
        const Day d = DayFromYmd(Year{year}, Month{month}, 13);
        if (WeekdayOf(d) == Weekday::Friday) days.push_back(d);
    }
    return days;
}

}  // namespace qw

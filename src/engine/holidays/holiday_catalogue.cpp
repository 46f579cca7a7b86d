#include "engine/holidays/holiday_catalogue.h"

#include <string_view>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/catalogue_dates.h"
#include "engine/holidays/easter.h"

namespace qw {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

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

struct RowDefinition {
    std::string_view name;
    Rule rule;
    int arg = 0;               // offset, or the text number of "TT.MM."
    std::string_view literal;  // "TT.MM." for Rule::FixedLiteral
    int remarkText = 0;        // remark by text number, else `remark`
    std::string_view remark;
};

constexpr int kBundesweit = 153;

// clang-format off
constexpr std::array<RowDefinition, kHolidayCatalogueSize> kRows = {{
    {"4. Advent", Rule::Advent, 0, "", 0, ""},
    {"3. Advent", Rule::Advent, offsets::kDritterAdvent, "", 0, ""},
    {"2. Advent", Rule::Advent, offsets::kZweiterAdvent, "", 0, ""},
    {"1. Advent", Rule::Advent, offsets::kErsterAdvent, "", 0, ""},
    {"Totensonntag", Rule::Advent, offsets::kTotensonntag, "", 0, ""},
    {"Volkstrauertag", Rule::Advent, offsets::kVolkstrauertag, "", 0, ""},
    {"Buß- und Bettag", Rule::BussUndBettag, 0, "", 0, "(Freistaat Sachsen)"},
    {"Muttertag", Rule::SecondSundayOfMay, 0, "", 0, ""},
    {"Erntedankfest", Rule::FirstSundayOfOctober, 0, "", 0, ""},
    {"Neujahr", Rule::Fixed, 157, "", kBundesweit, ""},
    {"Heiligen drei Könige", Rule::Fixed, 158, "", 0, "(Baden Württemberg, Bayern, Sachsen-Anhalt)"},
    {"Maifeiertag / Tag der Arbeit", Rule::Fixed, 159, "", kBundesweit, ""},
    {"Tag der Deutschen Einheit", Rule::UnityDay, 0, "", 0, ""},
    {"Heiligabend", Rule::Fixed, 161, "", 0, ""},
    {"1. Weihnachtstag", Rule::Fixed, 162, "", kBundesweit, ""},
    {"2. Weihnachtstag", Rule::Fixed, 163, "", kBundesweit, ""},
    {"Silvester", Rule::Fixed, 164, "", 0, ""},
    {"Reformationstag / Helloween", Rule::Fixed, 165, "", 0, "(Brandenburg, Mecklenburg-Vorpommern, Freistaat Sachsen, Sachsen-Anhalt, Thüringen"},
    {"Allerheiligen", Rule::Fixed, 166, "", 0, "(Baden Württemberg, Bayern, Nordrhein Westfalen, Rheinland-Pfalz, Saarland)"},
    {"Mariä Himmelfahrt", Rule::Fixed, 167, "", 0, "(Bayern (teilweise), Saarland)"},
    {"Valentinstag", Rule::Fixed, 168, "", 0, ""},
    {"Friedensfest", Rule::Fixed, 170, "", 0, "(Stadt Augsburg)"},
    {"Nikolaus", Rule::Fixed, 171, "", 0, ""},
    {"Ostersonntag", Rule::Easter, 0, "", kBundesweit, ""},
    {"Ostermontag", Rule::Easter, offsets::kOstermontag, "", kBundesweit, ""},
    {"Karfreitag", Rule::Easter, offsets::kKarfreitag, "", kBundesweit, ""},
    {"Pfingstsonntag", Rule::Easter, offsets::kPfingstsonntag, "", kBundesweit, ""},
    {"Pfingstmontag", Rule::Easter, offsets::kPfingstmontag, "", kBundesweit, ""},
    {"Christi Himmelfahrt", Rule::Easter, offsets::kChristiHimmelfahrt, "", kBundesweit, ""},
    {"Aschermittwoch", Rule::Easter, offsets::kAschermittwoch, "", 0, "(christl. Feiertag)"},
    {"Fronleichnam", Rule::Easter, offsets::kFronleichnam, "", 0, "(Baden Württemberg, Bayern, Hessen, Nordrhein Westfalen, Rheinland-Pfalz, Saarland, Sachsen Anhalt, Thüringen)"},
    {"Herz-Jesu-Freitag", Rule::Easter, offsets::kHerzJesuFreitag, "", 0, ""},
    {"Rosenmontag", Rule::Easter, offsets::kRosenmontag, "", 154, ""},
    {"Eisheiligen: Mamertus", Rule::Fixed, 172, "", 0, ""},
    {"Eisheiligen: Pankratius", Rule::Fixed, 173, "", 0, ""},
    {"Eisheiligen: Servatius", Rule::Fixed, 174, "", 0, ""},
    {"Eisheiligen: Bonifatius", Rule::Fixed, 175, "", 0, ""},
    {"Eisheiligen: kalte Sophie", Rule::Fixed, 176, "", 0, ""},
    {"Weiber Fastnacht", Rule::Easter, offsets::kWeiberFastnacht, "", 155, ""},
    {"Fastnacht", Rule::Easter, offsets::kFastnacht, "", 0, ""},
    {"Beginn der Sommerzeit / Ende der Winterzeit", Rule::LastSundayOfMarch, 0, "", 0, "Uhren in der Nacht von 02:00 auf 03:00 vorstellen."},
    {"Beginn der Winterzeit / Ende der Sommerzeit", Rule::LastSundayOfOctober, 0, "", 0, "Uhren in der Nacht von 03:00 auf 02:00 zurückstellen."},
    {"Winteranfang", Rule::Fixed, 177, "", 0, ""},
    {"Frühlingsanfang", Rule::Fixed, 178, "", 0, ""},
    {"Sommeranfang", Rule::Fixed, 179, "", 0, ""},
    {"Herbstanfang", Rule::Fixed, 180, "", 0, ""},
    {"Tag des Gedenkens an die Opfer des Nationalsozialismus", Rule::Fixed, 181, "", 0, ""},
    {"Unbefleckte Empfängnis Mariens", Rule::Fixed, 182, "", 0, ""},
    {"Darstellung des Herrn", Rule::Fixed, 183, "", 0, ""},
    {"Joseftag", Rule::Fixed, 184, "", 0, ""},
    {"Verkündigung des Herrn", Rule::Fixed, 185, "", 0, ""},
    {"Johannistag / Geburt Johannes des Täufers", Rule::Fixed, 186, "", 0, ""},
    {"Fest der Apostel Petrus und Paulus", Rule::Fixed, 187, "", 0, ""},
    {"Mariä Heimsuchung", Rule::Fixed, 188, "", 0, ""},
    {"Verklärung des Herrn", Rule::Fixed, 189, "", 0, ""},
    {"Kreuzerhöhung", Rule::Fixed, 190, "", 0, ""},
    {"Fest der Erzengel Michael und Gabriel und Raphael", Rule::Fixed, 191, "", 0, ""},
    {"Allerseelen", Rule::Fixed, 192, "", 0, ""},
    {"Weißer Sonntag", Rule::Easter, offsets::kWeisserSonntag, "", 0, ""},
    {"Siebenschläfertag", Rule::Fixed, 194, "", 0, ""},
    {"Gründonnerstag", Rule::Easter, offsets::kGruendonnerstag, "", 0, ""},
    {"Karsamstag", Rule::Easter, offsets::kKarsamstag, "", 0, ""},
    {"Europatag", Rule::Fixed, 195, "", 0, ""},
    {"Sankt Martin / Karnevalsbeginn für das neue Jahr", Rule::FixedLiteral, 0, "11.11.", 322, ""},
    {"Frankfurter Wäldchestag", Rule::Easter, offsets::kFrankfurterWaeldchestag, "", 0, "(Frankfurt am Main)"},
    {"Maimarktdienstag", Rule::Maimarkt, 0, "", 0, "(begrenzt auf Mannheim)"},
    {"Ulmer Schwörmontag", Rule::Schwoermontag, 0, "", 0, "(begrenzt auf Ulm)"},
    {"Tag der Umwelt", Rule::FixedLiteral, 0, "05.06.", 0, "(auch Weltumwelttag)"},
}};
// clang-format on

// Offsets from 1 May / 1 July by the weekday of the 1st (Monday = 1 .. Sunday = 7).
constexpr std::array<int, 7> kMaimarktOffsets = {8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 7> kSchwoermontagOffsets = {21, 20, 19, 18, 17, 16, 22};

constexpr int kUnityDayFrom = 1990;      // 03.10. from this year on
constexpr int kWestUnityDayFrom = 1950;  // 17.06. from this year until 1989
constexpr int kWestUnityDayRemark = 328;

// "TT.MM." as day and month of `year`.
Day DayMonthOf(std::string_view prefix, int year) {
    const int day = (prefix[0] - '0') * 10 + (prefix[1] - '0');
    const int month = (prefix[3] - '0') * 10 + (prefix[4] - '0');
    return DayFromYmd(year, month, day);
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
                d = advent4 + def.arg;
                break;
            case Rule::BussUndBettag:
                d = dates[3] - 11;
                break;
            case Rule::Easter:
                d = easter + def.arg;
                break;
            case Rule::Fixed:
                d = DayMonthOf(Text(def.arg, Language::German), year);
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
                d = year >= kUnityDayFrom ? DayMonthOf(Text(160, Language::German), year)
                                          : DayFromYmd(year, 6, 17);
                break;
            case Rule::Maimarkt:
                d = DayFromYmd(year, 5, 1) +
                    kMaimarktOffsets[static_cast<std::size_t>(WeekdayOfFirst(5, year) - 1)];
                break;
            case Rule::Schwoermontag:
                d = DayFromYmd(year, 7, 1) +
                    kSchwoermontagOffsets[static_cast<std::size_t>(WeekdayOfFirst(7, year) - 1)];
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
            def.remarkText != 0 ? TextS(def.remarkText, language) : std::string(def.remark);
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
        const Day d = DayFromYmd(year, month, 13);
        if (WeekdayNumber(d) == 6) days.push_back(d);
    }
    return days;
}

}  // namespace qw

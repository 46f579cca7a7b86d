#include "engine/holidays/holiday_catalogue_rows.h"

#include <algorithm>
#include <array>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/holiday_catalogue.h"
#include "engine/holidays/holiday_law_sources.h"

namespace qw {
namespace {

namespace src = sources;

// Easter-bound rows of the catalogue use the catalogue's own reckoning.
constexpr DateRule FromCatalogueEaster(int offset) {
    return FromEaster(offset, EasterReckoning::Gauss);
}

constexpr TextId kBundesweit = TextId::NationWide;
constexpr const char* kNoRemark = "";

// Sources are given where the remark states where a law keeps the day and the law rows
// agree; Ostersonntag and Pfingstsonntag "(bundesweit)" and the states of Fronleichnam do
// not, and the years of 17 June (1950-1989) are the catalogue's own.
// clang-format off
constexpr std::array kRows = {
    CatalogueRow{"4. Advent", FromFourthAdvent(0), kNoRemark},
    CatalogueRow{"3. Advent", FromFourthAdvent(offsets::kDritterAdvent), kNoRemark},
    CatalogueRow{"2. Advent", FromFourthAdvent(offsets::kZweiterAdvent), kNoRemark},
    CatalogueRow{"1. Advent", FromFourthAdvent(offsets::kErsterAdvent), kNoRemark},
    CatalogueRow{"Totensonntag", FromFourthAdvent(offsets::kTotensonntag), kNoRemark},
    CatalogueRow{"Volkstrauertag", FromFourthAdvent(offsets::kVolkstrauertag), kNoRemark},
    CatalogueRow{"Buß- und Bettag", WednesdayBefore23November(), "(Freistaat Sachsen)", {}, src::kRepentanceSn},
    CatalogueRow{"Muttertag", kSecondSundayOfMay, kNoRemark},
    CatalogueRow{"Erntedankfest", kFirstSundayOfOctober, kNoRemark},
    CatalogueRow{"Neujahr", Fixed(Month::January, 1), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Heiligen drei Könige", Fixed(Month::January, 6), "(Baden Württemberg, Bayern, Sachsen-Anhalt)", {}, src::kEpiphany},
    CatalogueRow{"Maifeiertag / Tag der Arbeit", Fixed(Month::May, 1), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Tag der Deutschen Einheit", Fixed(Month::October, 3), kBundesweit, {1990}, src::kUnityDay},
    CatalogueRow{"Tag der Deutschen Einheit", Fixed(Month::June, 17), TextId::WestGermanyRemark, {1950, 1989}, {}, kEarlierForm},
    CatalogueRow{kDeletedHolidayName, Fixed(Month::June, 17), TextId::WestGermanyRemark, {kNoYearLimit, 1949}, {}, kEarlierForm},
    CatalogueRow{"Heiligabend", Fixed(Month::December, 24), kNoRemark},
    CatalogueRow{"1. Weihnachtstag", Fixed(Month::December, 25), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"2. Weihnachtstag", Fixed(Month::December, 26), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Silvester", Fixed(Month::December, 31), kNoRemark},
    CatalogueRow{"Reformationstag / Helloween", Fixed(Month::October, 31), "(Brandenburg, Mecklenburg-Vorpommern, Freistaat Sachsen, Sachsen-Anhalt, Thüringen", {}, src::kReformationEast},
    CatalogueRow{"Allerheiligen", Fixed(Month::November, 1), "(Baden Württemberg, Bayern, Nordrhein Westfalen, Rheinland-Pfalz, Saarland)", {}, src::kAllSaints},
    CatalogueRow{"Mariä Himmelfahrt", Fixed(Month::August, 15), "(Bayern (teilweise), Saarland)", {}, src::kAssumption},
    CatalogueRow{"Valentinstag", Fixed(Month::February, 14), kNoRemark},
    CatalogueRow{"Friedensfest", Fixed(Month::August, 8), "(Stadt Augsburg)", {}, src::kPeaceFestivalAugsburg},
    CatalogueRow{"Nikolaus", Fixed(Month::December, 6), kNoRemark},
    CatalogueRow{"Ostersonntag", FromCatalogueEaster(0), kBundesweit},
    CatalogueRow{"Ostermontag", FromCatalogueEaster(offsets::kOstermontag), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Karfreitag", FromCatalogueEaster(offsets::kKarfreitag), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Pfingstsonntag", FromCatalogueEaster(offsets::kPfingstsonntag), kBundesweit},
    CatalogueRow{"Pfingstmontag", FromCatalogueEaster(offsets::kPfingstmontag), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Christi Himmelfahrt", FromCatalogueEaster(offsets::kChristiHimmelfahrt), kBundesweit, {}, src::kEveryState},
    CatalogueRow{"Aschermittwoch", FromCatalogueEaster(offsets::kAschermittwoch), "(christl. Feiertag)"},
    CatalogueRow{"Fronleichnam", FromCatalogueEaster(offsets::kFronleichnam), "(Baden Württemberg, Bayern, Hessen, Nordrhein Westfalen, Rheinland-Pfalz, Saarland, Sachsen Anhalt, Thüringen)"},
    CatalogueRow{"Herz-Jesu-Freitag", FromCatalogueEaster(offsets::kHerzJesuFreitag), kNoRemark},
    CatalogueRow{"Rosenmontag", FromCatalogueEaster(offsets::kRosenmontag), TextId::LocalRhineMain},
    CatalogueRow{"Eisheiligen: Mamertus", Fixed(Month::May, 11), kNoRemark},
    CatalogueRow{"Eisheiligen: Pankratius", Fixed(Month::May, 12), kNoRemark},
    CatalogueRow{"Eisheiligen: Servatius", Fixed(Month::May, 13), kNoRemark},
    CatalogueRow{"Eisheiligen: Bonifatius", Fixed(Month::May, 14), kNoRemark},
    CatalogueRow{"Eisheiligen: kalte Sophie", Fixed(Month::May, 15), kNoRemark},
    CatalogueRow{"Weiber Fastnacht", FromCatalogueEaster(offsets::kWeiberFastnacht), TextId::StreetCarnivalBegins},
    CatalogueRow{"Fastnacht", FromCatalogueEaster(offsets::kFastnacht), kNoRemark},
    CatalogueRow{"Beginn der Sommerzeit / Ende der Winterzeit", kLastSundayOfMarch, "Uhren in der Nacht von 02:00 auf 03:00 vorstellen."},
    CatalogueRow{"Beginn der Winterzeit / Ende der Sommerzeit", kLastSundayOfOctober, "Uhren in der Nacht von 03:00 auf 02:00 zurückstellen."},
    CatalogueRow{"Winteranfang", Fixed(Month::December, 21), kNoRemark},
    CatalogueRow{"Frühlingsanfang", Fixed(Month::March, 20), kNoRemark},
    CatalogueRow{"Sommeranfang", Fixed(Month::June, 21), kNoRemark},
    CatalogueRow{"Herbstanfang", Fixed(Month::September, 22), kNoRemark},
    CatalogueRow{"Tag des Gedenkens an die Opfer des Nationalsozialismus", Fixed(Month::January, 27), kNoRemark},
    CatalogueRow{"Unbefleckte Empfängnis Mariens", Fixed(Month::December, 8), kNoRemark},
    CatalogueRow{"Darstellung des Herrn", Fixed(Month::February, 2), kNoRemark},
    CatalogueRow{"Joseftag", Fixed(Month::March, 19), kNoRemark},
    CatalogueRow{"Verkündigung des Herrn", Fixed(Month::March, 25), kNoRemark},
    CatalogueRow{"Johannistag / Geburt Johannes des Täufers", Fixed(Month::June, 24), kNoRemark},
    CatalogueRow{"Fest der Apostel Petrus und Paulus", Fixed(Month::June, 29), kNoRemark},
    CatalogueRow{"Mariä Heimsuchung", Fixed(Month::July, 2), kNoRemark},
    CatalogueRow{"Verklärung des Herrn", Fixed(Month::August, 6), kNoRemark},
    CatalogueRow{"Kreuzerhöhung", Fixed(Month::September, 14), kNoRemark},
    CatalogueRow{"Fest der Erzengel Michael und Gabriel und Raphael", Fixed(Month::September, 29), kNoRemark},
    CatalogueRow{"Allerseelen", Fixed(Month::November, 2), kNoRemark},
    CatalogueRow{"Weißer Sonntag", FromCatalogueEaster(offsets::kWeisserSonntag), kNoRemark},
    CatalogueRow{"Siebenschläfertag", Fixed(Month::June, 27), kNoRemark},
    CatalogueRow{"Gründonnerstag", FromCatalogueEaster(offsets::kGruendonnerstag), kNoRemark},
    CatalogueRow{"Karsamstag", FromCatalogueEaster(offsets::kKarsamstag), kNoRemark},
    CatalogueRow{"Europatag", Fixed(Month::May, 5), kNoRemark},
    CatalogueRow{"Sankt Martin / Karnevalsbeginn für das neue Jahr", Fixed(Month::November, 11), TextId::SaintMartinRemark},
    CatalogueRow{"Frankfurter Wäldchestag", FromCatalogueEaster(offsets::kFrankfurterWaeldchestag), "(Frankfurt am Main)"},
    CatalogueRow{"Maimarktdienstag", WeekdayOnOrBefore(Weekday::Tuesday, Month::May, 9), "(begrenzt auf Mannheim)"},
    CatalogueRow{"Ulmer Schwörmontag", WeekdayOnOrBefore(Weekday::Monday, Month::July, 23), "(begrenzt auf Ulm)"},
    CatalogueRow{"Tag der Umwelt", Fixed(Month::June, 5), "(auch Weltumwelttag)"},
};
// clang-format on

// Exactly one form of each place in `year`.
constexpr bool OneFormOfEachPlaceIn(int year) {
    std::size_t inForce = 1;
    for (const CatalogueRow& row : kRows) {
        if (!row.earlierForm) {
            if (inForce != 1) return false;
            inForce = 0;
        }
        if (row.InForce(year)) ++inForce;
    }
    return inForce == 1;
}
// The forms in force change only where a year range begins or ends.
constexpr bool OneFormOfEachPlaceInEveryYear() {
    bool ok = OneFormOfEachPlaceIn(kFirstYear) && OneFormOfEachPlaceIn(kLastYear);
    for (const CatalogueRow& row : kRows) {
        for (const int limit : {row.years.first, row.years.last}) {
            if (limit == kNoYearLimit) continue;
            ok = ok && OneFormOfEachPlaceIn(limit - 1) && OneFormOfEachPlaceIn(limit) &&
                 OneFormOfEachPlaceIn(limit + 1);
        }
    }
    return ok;
}
static_assert(!kRows[0].earlierForm && OneFormOfEachPlaceInEveryYear());
static_assert(std::count_if(kRows.begin(), kRows.end(), [](const CatalogueRow& row) {
                  return !row.earlierForm;
              }) == kHolidayCatalogueSize);

}  // namespace

std::span<const CatalogueRow> HolidayCatalogueRows() {
    return kRows;
}

}  // namespace qw

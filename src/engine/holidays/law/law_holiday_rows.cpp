#include "engine/holidays/law/law_holiday_rows.h"

#include <array>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/easter.h"

// Sources (the states' holiday laws as in force, and the acts that changed them):
//   BW  Gesetz über die Sonntage und Feiertage (FTG) § 1
//   BY  Gesetz über den Schutz der Sonn- und Feiertage (FTG) Art. 1 Abs. 1 and 2;
//       Mariä Himmelfahrt where the Landesamt für Statistik finds a Catholic majority
//       (Art. 1 Abs. 1 Nr. 2, Abs. 3)
//   BE  Gesetz über die Sonn- und Feiertage (FTG) § 1 Abs. 1
//   BB  Feiertagsgesetz (FTG) § 2 Abs. 1
//   HB  Gesetz über die Sonn- und Feiertage § 2 Abs. 1
//   HH  Feiertagsgesetz § 1
//   HE  Hessisches Feiertagsgesetz (HFeiertagsG) § 1 Abs. 1
//   MV  Feiertagsgesetz Mecklenburg-Vorpommern (FTG M-V) § 2 Abs. 1
//   NI  Niedersächsisches Gesetz über die Feiertage (NFeiertagsG) § 2 Abs. 1
//   NW  Feiertagsgesetz NW § 2 Abs. 1
//   RP  Landesgesetz über den Schutz der Sonn- und Feiertage (LFtG) § 2 Abs. 1
//   SL  Gesetz über die Sonn- und Feiertage (SFG) § 2 Abs. 1
//   SN  Gesetz über Sonn- und Feiertage im Freistaat Sachsen (SächsSFG) § 1 Abs. 1, with
//       the FronleichnamsVO of 1993 for the municipalities keeping Fronleichnam
//   ST  Gesetz über die Sonn- und Feiertage (FeiertG LSA) § 2
//   SH  Gesetz über Sonn- und Feiertage (SFTG) § 2 Abs. 1
//   TH  Thüringer Feier- und Gedenktagsgesetz (ThürFGtG) § 2 Abs. 1 and 2, § 10 Abs. 1
//   3 October: Einigungsvertrag Art. 2 Abs. 2; 17 June: Gesetz über den Tag der deutschen
//   Einheit of 4 August 1953, first kept 1954, replaced by the Einigungsvertrag.
//   The eastern states from 1990: Verordnung über die Einführung gesetzlicher Feiertage of
//   16 May 1990 (GBl. DDR I S. 248) § 1, until each state's own law.
// Years before 1991 are not exact: rows without a sourced first year are taken to apply
// back to the year 100, and the eastern states are given their present rows.

namespace qw::law {
namespace {

using R = RegionId;

constexpr EntrySet<RegionId> kEveryState =
    In(R::BadenWuerttemberg) | In(R::Bayern) | In(R::Berlin) | In(R::Brandenburg) | In(R::Bremen) |
    In(R::Hamburg) | In(R::Hessen) | In(R::MecklenburgVorpommern) | In(R::Niedersachsen) |
    In(R::NordrheinWestfalen) | In(R::RheinlandPfalz) | In(R::Saarland) | In(R::Sachsen) |
    In(R::SachsenAnhalt) | In(R::SchleswigHolstein) | In(R::Thueringen);
constexpr EntrySet<RegionId> kEasternStates = In(R::Brandenburg) | In(R::MecklenburgVorpommern) |
                                              In(R::Sachsen) | In(R::SachsenAnhalt) |
                                              In(R::Thueringen);
constexpr EntrySet<RegionId> kWesternStates = kEveryState & ~kEasternStates;
constexpr EntrySet<RegionId> kNorthernStates =
    In(R::Bremen) | In(R::Hamburg) | In(R::Niedersachsen) | In(R::SchleswigHolstein);

constexpr std::array<LawRow, 28> kRows = {{
    // Every state's law (list above).
    {"Neujahr", Fixed(Month::January, 1), kEveryState},
    // BW FTG § 1, BY FTG Art. 1 Abs. 1; FeiertG LSA § 2 Nr. 2, first kept in 1993.
    {"Heilige Drei Könige", Fixed(Month::January, 6), In(R::BadenWuerttemberg) | In(R::Bayern)},
    {"Heilige Drei Könige", Fixed(Month::January, 6), In(R::SachsenAnhalt), {1993}},
    // BE FTG § 1 Abs. 1 (amended 2019); FTG M-V § 2 Abs. 1 (amended 2022, from 2023).
    {"Internationaler Frauentag", Fixed(Month::March, 8), In(R::Berlin), {2019}},
    {"Internationaler Frauentag", Fixed(Month::March, 8), In(R::MecklenburgVorpommern), {2023}},
    // Every state's law.
    {"Karfreitag", FromEaster(offsets::kKarfreitag), kEveryState},
    // BB FTG § 2 Abs. 1 Nr. 3 (elsewhere a Sunday only).
    {"Ostersonntag", FromEaster(0), In(R::Brandenburg)},
    // Every state's law.
    {"Ostermontag", FromEaster(offsets::kOstermontag), kEveryState},
    {"Christi Himmelfahrt", FromEaster(offsets::kChristiHimmelfahrt), kEveryState},
    {"Tag der Arbeit", Fixed(Month::May, 1), kEveryState},
    // BE FTG § 1 Abs. 1: 75th and 80th anniversary of the liberation, once each.
    {"Tag der Befreiung", Fixed(Month::May, 8), In(R::Berlin), {2020, 2020}},
    {"Tag der Befreiung", Fixed(Month::May, 8), In(R::Berlin), {2025, 2025}},
    // BB FTG § 2 Abs. 1 Nr. 7.
    {"Pfingstsonntag", FromEaster(offsets::kPfingstsonntag), In(R::Brandenburg)},
    // Every state's law.
    {"Pfingstmontag", FromEaster(offsets::kPfingstmontag), kEveryState},
    // BW FTG § 1, BY Art. 1 Abs. 1, HFeiertagsG § 1 Abs. 1 Nr. 7, FeiertagsG NW § 2 Abs. 1
    // Nr. 7, LFtG § 2 Abs. 1 Nr. 7, SFG § 2 Abs. 1 Nr. 7; SächsSFG § 1 Abs. 1 with the
    // FronleichnamsVO; ThürFGtG § 2 Abs. 2 and § 10 Abs. 1.
    {"Fronleichnam", FromEaster(offsets::kFronleichnam),
     In(R::BadenWuerttemberg) | In(R::Bayern) | In(R::Hessen) | In(R::NordrheinWestfalen) |
         In(R::RheinlandPfalz) | In(R::Saarland) | In(R::SachsenFronleichnam) |
         In(R::ThueringenFronleichnam)},
    // Gesetz über den Tag der deutschen Einheit of 4.8.1953, kept 1954 to 1990.
    {"Tag der deutschen Einheit", Fixed(Month::June, 17), kWesternStates, {1954, 1990}},
    // BY FTG Art. 1 Abs. 2 (Stadtgebiet Augsburg), a statutory holiday since 1950.
    {"Augsburger Hohes Friedensfest", Fixed(Month::August, 8), In(R::Augsburg), {1950}},
    // BY FTG Art. 1 Abs. 1 Nr. 2 and Abs. 3; SFG § 2 Abs. 1 Nr. 8.
    {"Mariä Himmelfahrt", Fixed(Month::August, 15),
     In(R::BayernMariaeHimmelfahrt) | In(R::Augsburg) | In(R::Saarland)},
    // ThürFGtG § 2 Abs. 1 (Drittes Änderungsgesetz 2019).
    {"Weltkindertag", Fixed(Month::September, 20), In(R::Thueringen), {2019}},
    // Einigungsvertrag Art. 2 Abs. 2.
    {"Tag der Deutschen Einheit", Fixed(Month::October, 3), kEveryState, {1990}},
    // Eastern states since the 1990 Verordnung; BB FTG § 2 Abs. 1 Nr. 10, FTG M-V § 2 Abs. 1,
    // SächsSFG § 1 Abs. 1, FeiertG LSA § 2 Nr. 9, ThürFGtG § 2 Abs. 1.
    {"Reformationstag", Fixed(Month::October, 31), kEasternStates, {1990}},
    // HB § 2 Abs. 1, HH FeiertagsG § 1 Nr. 8, NFeiertagsG § 2 Abs. 1, SFTG § 2 Abs. 1 Nr. 8,
    // each amended 2018.
    {"Reformationstag", Fixed(Month::October, 31), kNorthernStates, {2018}},
    // 500th anniversary, once, by each western state's own act (e.g. BE FTG § 1 Abs. 1
    // Nr. 10, HB § 2 Abs. 1 Buchst. j, HH Fünfte Verordnung zum Feiertagsgesetz 2013).
    {"Reformationstag", Fixed(Month::October, 31), kWesternStates, {2017, 2017}},
    // BW FTG § 1, BY Art. 1 Abs. 1, FeiertagsG NW § 2 Abs. 1 Nr. 9, LFtG § 2 Abs. 1 Nr. 9,
    // SFG § 2 Abs. 1 Nr. 10.
    {"Allerheiligen", Fixed(Month::November, 1),
     In(R::BadenWuerttemberg) | In(R::Bayern) | In(R::NordrheinWestfalen) | In(R::RheinlandPfalz) |
         In(R::Saarland)},
    // Every state until 1994; struck from 1995 on to fund the care insurance (SGB XI § 58),
    // except in Sachsen (SächsSFG § 1 Abs. 1).
    {"Buß- und Bettag",
     WednesdayBefore23November(),
     kEveryState & ~In(R::Sachsen),
     {kNoYearLimit, 1994}},
    {"Buß- und Bettag", WednesdayBefore23November(), In(R::Sachsen)},
    // Every state's law.
    {"1. Weihnachtstag", Fixed(Month::December, 25), kEveryState},
    {"2. Weihnachtstag", Fixed(Month::December, 26), kEveryState},
}};

}  // namespace

std::span<const LawRow> HolidayRows() {
    return kRows;
}

bool RowAppliesTo(const LawRow& row, RegionId region) {
    if (row.KeptBy(region)) return true;
    const auto& state = RegionOf(region).state;
    return state.has_value() && row.KeptBy(*state);
}

}  // namespace qw::law

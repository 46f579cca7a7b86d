#pragma once
// The laws the holiday rows cite, as they stand on the rows' `source`. One text per group of
// rows that follow the same provisions, so that a change of a paragraph is made once.
//
// Abbreviations (the states' holiday laws as in force, and the acts that changed them):
//   BW FTG         Gesetz über die Sonntage und Feiertage (Baden-Württemberg)
//   BY FTG         Gesetz über den Schutz der Sonn- und Feiertage (Bayern); Mariä Himmelfahrt
//                  where the Landesamt für Statistik finds a Catholic majority
//   BE FTG         Gesetz über die Sonn- und Feiertage (Berlin)
//   BB FTG         Feiertagsgesetz (Brandenburg)
//   HB             Gesetz über die Sonn- und Feiertage (Bremen)
//   HH FeiertagsG  Feiertagsgesetz (Hamburg)
//   HFeiertagsG    Hessisches Feiertagsgesetz
//   FTG M-V        Feiertagsgesetz Mecklenburg-Vorpommern
//   NFeiertagsG    Niedersächsisches Gesetz über die Feiertage
//   FeiertagsG NW  Feiertagsgesetz NW
//   LFtG           Landesgesetz über den Schutz der Sonn- und Feiertage (Rheinland-Pfalz)
//   SFG            Gesetz über die Sonn- und Feiertage (Saarland)
//   SächsSFG       Gesetz über Sonn- und Feiertage im Freistaat Sachsen, with the
//                  FronleichnamsVO of 1993 for the municipalities keeping Fronleichnam
//   FeiertG LSA    Gesetz über die Sonn- und Feiertage (Sachsen-Anhalt)
//   SFTG           Gesetz über Sonn- und Feiertage (Schleswig-Holstein)
//   ThürFGtG       Thüringer Feier- und Gedenktagsgesetz

#include <string_view>

namespace qw::sources {

// A day every state's law keeps.
inline constexpr std::string_view kEveryState =
    "BW FTG § 1; BY FTG Art. 1 Abs. 1; BE FTG § 1 Abs. 1; BB FTG § 2 Abs. 1; HB § 2 Abs. 1; "
    "HH FeiertagsG § 1; HFeiertagsG § 1 Abs. 1; FTG M-V § 2 Abs. 1; NFeiertagsG § 2 Abs. 1; "
    "FeiertagsG NW § 2 Abs. 1; LFtG § 2 Abs. 1; SFG § 2 Abs. 1; SächsSFG § 1 Abs. 1; "
    "FeiertG LSA § 2; SFTG § 2 Abs. 1; ThürFGtG § 2 Abs. 1";

inline constexpr std::string_view kEpiphanyBwBy = "BW FTG § 1; BY FTG Art. 1 Abs. 1";
inline constexpr std::string_view kEpiphanySt = "FeiertG LSA § 2 Nr. 2, first kept in 1993";
// The three states together.
inline constexpr std::string_view kEpiphany =
    "BW FTG § 1; BY FTG Art. 1 Abs. 1; FeiertG LSA § 2 Nr. 2, first kept in 1993";
inline constexpr std::string_view kWomensDayBe = "BE FTG § 1 Abs. 1 (amended 2019)";
inline constexpr std::string_view kWomensDayMv = "FTG M-V § 2 Abs. 1 (amended 2022, from 2023)";
inline constexpr std::string_view kEasterSundayBb = "BB FTG § 2 Abs. 1 Nr. 3";
inline constexpr std::string_view kLiberationDayBe =
    "BE FTG § 1 Abs. 1: 75th and 80th anniversary of the liberation, once each";
inline constexpr std::string_view kWhitSundayBb = "BB FTG § 2 Abs. 1 Nr. 7";
inline constexpr std::string_view kCorpusChristi =
    "BW FTG § 1; BY FTG Art. 1 Abs. 1; HFeiertagsG § 1 Abs. 1 Nr. 7; "
    "FeiertagsG NW § 2 Abs. 1 Nr. 7; LFtG § 2 Abs. 1 Nr. 7; SFG § 2 Abs. 1 Nr. 7; "
    "SächsSFG § 1 Abs. 1 with the FronleichnamsVO; ThürFGtG § 2 Abs. 2 and § 10 Abs. 1";
inline constexpr std::string_view kJune17 =
    "Gesetz über den Tag der deutschen Einheit of 4 August 1953, first kept 1954, replaced by "
    "the Einigungsvertrag";
inline constexpr std::string_view kPeaceFestivalAugsburg =
    "BY FTG Art. 1 Abs. 2 (Stadtgebiet Augsburg), a statutory holiday since 1950";
inline constexpr std::string_view kAssumption =
    "BY FTG Art. 1 Abs. 1 Nr. 2 and Abs. 3; SFG § 2 Abs. 1 Nr. 8";
inline constexpr std::string_view kChildrensDayTh =
    "ThürFGtG § 2 Abs. 1 (Drittes Änderungsgesetz 2019)";
inline constexpr std::string_view kUnityDay = "Einigungsvertrag Art. 2 Abs. 2";
inline constexpr std::string_view kReformationEast =
    "Verordnung über die Einführung gesetzlicher Feiertage of 16 May 1990 (GBl. DDR I S. 248) "
    "§ 1, until each state's own law; BB FTG § 2 Abs. 1 Nr. 10; FTG M-V § 2 Abs. 1; "
    "SächsSFG § 1 Abs. 1; FeiertG LSA § 2 Nr. 9; ThürFGtG § 2 Abs. 1";
inline constexpr std::string_view kReformationNorth =
    "HB § 2 Abs. 1; HH FeiertagsG § 1 Nr. 8; NFeiertagsG § 2 Abs. 1; SFTG § 2 Abs. 1 Nr. 8; "
    "each amended 2018";
inline constexpr std::string_view kReformation500 =
    "500th anniversary, once, by each western state's own act (e.g. BE FTG § 1 Abs. 1 Nr. 10, "
    "HB § 2 Abs. 1 Buchst. j, HH Fünfte Verordnung zum Feiertagsgesetz 2013)";
inline constexpr std::string_view kAllSaints =
    "BW FTG § 1; BY FTG Art. 1 Abs. 1; FeiertagsG NW § 2 Abs. 1 Nr. 9; LFtG § 2 Abs. 1 Nr. 9; "
    "SFG § 2 Abs. 1 Nr. 10";
inline constexpr std::string_view kRepentanceUntil1994 =
    "every state's law until 1994; struck from 1995 on to fund the care insurance "
    "(SGB XI § 58), except in Sachsen";
inline constexpr std::string_view kRepentanceSn = "SächsSFG § 1 Abs. 1";

}  // namespace qw::sources

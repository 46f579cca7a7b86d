#include "engine/holidays/law/law_holiday_rows.h"

#include <array>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/holiday_law_sources.h"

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

namespace src = sources;

constexpr std::array<LawRow, 28> kRows = {{
    {"Neujahr", Fixed(Month::January, 1), kEveryState, {}, src::kEveryState},
    {"Heilige Drei Könige",
     Fixed(Month::January, 6),
     In(R::BadenWuerttemberg) | In(R::Bayern),
     {},
     src::kEpiphanyBwBy},
    {"Heilige Drei Könige",
     Fixed(Month::January, 6),
     In(R::SachsenAnhalt),
     {1993},
     src::kEpiphanySt},
    {"Internationaler Frauentag", Fixed(Month::March, 8), In(R::Berlin), {2019}, src::kWomensDayBe},
    {"Internationaler Frauentag",
     Fixed(Month::March, 8),
     In(R::MecklenburgVorpommern),
     {2023},
     src::kWomensDayMv},
    {"Karfreitag", FromEaster(offsets::kKarfreitag), kEveryState, {}, src::kEveryState},
    // Elsewhere a Sunday only.
    {"Ostersonntag", FromEaster(0), In(R::Brandenburg), {}, src::kEasterSundayBb},
    {"Ostermontag", FromEaster(offsets::kOstermontag), kEveryState, {}, src::kEveryState},
    {"Christi Himmelfahrt",
     FromEaster(offsets::kChristiHimmelfahrt),
     kEveryState,
     {},
     src::kEveryState},
    {"Tag der Arbeit", Fixed(Month::May, 1), kEveryState, {}, src::kEveryState},
    {"Tag der Befreiung", Fixed(Month::May, 8), In(R::Berlin), {2020, 2020}, src::kLiberationDayBe},
    {"Tag der Befreiung", Fixed(Month::May, 8), In(R::Berlin), {2025, 2025}, src::kLiberationDayBe},
    {"Pfingstsonntag",
     FromEaster(offsets::kPfingstsonntag),
     In(R::Brandenburg),
     {},
     src::kWhitSundayBb},
    {"Pfingstmontag", FromEaster(offsets::kPfingstmontag), kEveryState, {}, src::kEveryState},
    {"Fronleichnam",
     FromEaster(offsets::kFronleichnam),
     In(R::BadenWuerttemberg) | In(R::Bayern) | In(R::Hessen) | In(R::NordrheinWestfalen) |
         In(R::RheinlandPfalz) | In(R::Saarland) | In(R::SachsenFronleichnam) |
         In(R::ThueringenFronleichnam),
     {},
     src::kCorpusChristi},
    {"Tag der deutschen Einheit",
     Fixed(Month::June, 17),
     kWesternStates,
     {1954, 1990},
     src::kJune17},
    {"Augsburger Hohes Friedensfest",
     Fixed(Month::August, 8),
     In(R::Augsburg),
     {1950},
     src::kPeaceFestivalAugsburg},
    {"Mariä Himmelfahrt",
     Fixed(Month::August, 15),
     In(R::BayernMariaeHimmelfahrt) | In(R::Augsburg) | In(R::Saarland),
     {},
     src::kAssumption},
    {"Weltkindertag", Fixed(Month::September, 20), In(R::Thueringen), {2019}, src::kChildrensDayTh},
    {"Tag der Deutschen Einheit", Fixed(Month::October, 3), kEveryState, {1990}, src::kUnityDay},
    {"Reformationstag", Fixed(Month::October, 31), kEasternStates, {1990}, src::kReformationEast},
    {"Reformationstag", Fixed(Month::October, 31), kNorthernStates, {2018}, src::kReformationNorth},
    {"Reformationstag",
     Fixed(Month::October, 31),
     kWesternStates,
     {2017, 2017},
     src::kReformation500},
    {"Allerheiligen",
     Fixed(Month::November, 1),
     In(R::BadenWuerttemberg) | In(R::Bayern) | In(R::NordrheinWestfalen) | In(R::RheinlandPfalz) |
         In(R::Saarland),
     {},
     src::kAllSaints},
    {"Buß- und Bettag",
     WednesdayBefore23November(),
     kEveryState & ~In(R::Sachsen),
     {kNoYearLimit, 1994},
     src::kRepentanceUntil1994},
    {"Buß- und Bettag", WednesdayBefore23November(), In(R::Sachsen), {}, src::kRepentanceSn},
    {"1. Weihnachtstag", Fixed(Month::December, 25), kEveryState, {}, src::kEveryState},
    {"2. Weihnachtstag", Fixed(Month::December, 26), kEveryState, {}, src::kEveryState},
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

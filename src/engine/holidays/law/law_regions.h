#pragma once
// The entries of the year-exact holiday mode: the 16 states, the regions below a state
// that keep a statutory holiday of their own, and one entry for what every state keeps.
// Codes are stable (settings and scripts store them): ISO 3166-2 for the states.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/language.h"
#include "engine/holidays/state_names.h"

namespace qw::law {

// In list order: the common entry first, then the states alphabetically, each region
// right after its state. The numbering is internal; store the code, never the number.
enum class RegionId : unsigned char {
    AllStates = 0,
    BadenWuerttemberg,
    Bayern,
    BayernMariaeHimmelfahrt,
    Augsburg,
    Berlin,
    Brandenburg,
    Bremen,
    Hamburg,
    Hessen,
    MecklenburgVorpommern,
    Niedersachsen,
    NordrheinWestfalen,
    RheinlandPfalz,
    Saarland,
    Sachsen,
    SachsenFronleichnam,
    SachsenAnhalt,
    SchleswigHolstein,
    Thueringen,
    ThueringenFronleichnam,
};
inline constexpr std::size_t kRegionCount = 21;

struct Region {
    RegionId id;
    std::string_view code;          // "DE-HH", "DE-BY-AUG", "DE"
    std::string_view abbrev;        // "HH" for a state, empty for the others
    std::string_view name;          // "Hamburg", "Niedersachsen"
    std::string_view englishName;   // "Hamburg", "Lower Saxony"
    std::optional<RegionId> state;  // the state a region lies in; none for a state itself
    int exactFromYear;              // the table follows the law from this year on
};

// The entry's name in the language.
std::string_view RegionName(const Region& region, Language language);

// Every entry in list order.
std::span<const Region> Regions();
const Region& RegionOf(RegionId id);
// By code, two-letter state code or name in either language, compared folded (FoldedText: case,
// umlauts, blanks and hyphens do not matter); nullopt when nothing matches.
std::optional<RegionId> FindRegion(std::string_view text);

// The entry of the fixed state table for the same area, so that switching between the two
// modes keeps the place; nullopt where the fixed table has none (Augsburg).
std::optional<StateId> FixedEntryOf(RegionId id);
// The law entry for the same area as an entry of the fixed table.
RegionId RegionOfFixedEntry(StateId entry);

// Before this year no entry is exact; the earliest exactFromYear of all entries.
inline constexpr int kLawExactFromYear = 1991;

}  // namespace qw::law

#include "engine/holidays/law/law_regions.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/text_fold.h"

namespace qw::law {
namespace {

using R = RegionId;

// Exact from 1991 for the states: every row below is sourced from then on. The regions of
// Sachsen and Thüringen follow the law once their municipal lists took their present
// form (Sachsen: FronleichnamsVO 1993; Thüringen: ThürFGtG of 21.12.1994, § 10 Abs. 1).
constexpr std::array<Region, kRegionCount> kRegions = {{
    {R::AllStates, "DE", "", "Alle Länder gemeinsam", "All states together", std::nullopt, 1991},
    {R::BadenWuerttemberg, "DE-BW", "BW", "Baden-Württemberg", "Baden-Württemberg", std::nullopt,
     1991},
    {R::Bayern, "DE-BY", "BY", "Bayern", "Bavaria", std::nullopt, 1991},
    {R::BayernMariaeHimmelfahrt, "DE-BY-MH", "", "Bayern (Gemeinden mit Mariä Himmelfahrt)",
     "Bavaria (municipalities with Assumption Day)", R::Bayern, 1991},
    {R::Augsburg, "DE-BY-AUG", "", "Augsburg", "Augsburg", R::Bayern, 1991},
    {R::Berlin, "DE-BE", "BE", "Berlin", "Berlin", std::nullopt, 1991},
    {R::Brandenburg, "DE-BB", "BB", "Brandenburg", "Brandenburg", std::nullopt, 1991},
    {R::Bremen, "DE-HB", "HB", "Bremen", "Bremen", std::nullopt, 1991},
    {R::Hamburg, "DE-HH", "HH", "Hamburg", "Hamburg", std::nullopt, 1991},
    {R::Hessen, "DE-HE", "HE", "Hessen", "Hesse", std::nullopt, 1991},
    {R::MecklenburgVorpommern, "DE-MV", "MV", "Mecklenburg-Vorpommern",
     "Mecklenburg-Western Pomerania", std::nullopt, 1991},
    {R::Niedersachsen, "DE-NI", "NI", "Niedersachsen", "Lower Saxony", std::nullopt, 1991},
    {R::NordrheinWestfalen, "DE-NW", "NW", "Nordrhein-Westfalen", "North Rhine-Westphalia",
     std::nullopt, 1991},
    {R::RheinlandPfalz, "DE-RP", "RP", "Rheinland-Pfalz", "Rhineland-Palatinate", std::nullopt,
     1991},
    {R::Saarland, "DE-SL", "SL", "Saarland", "Saarland", std::nullopt, 1991},
    {R::Sachsen, "DE-SN", "SN", "Sachsen", "Saxony", std::nullopt, 1991},
    {R::SachsenFronleichnam, "DE-SN-FL", "", "Sachsen (Gemeinden mit Fronleichnam)",
     "Saxony (municipalities with Corpus Christi)", R::Sachsen, 1993},
    {R::SachsenAnhalt, "DE-ST", "ST", "Sachsen-Anhalt", "Saxony-Anhalt", std::nullopt, 1991},
    {R::SchleswigHolstein, "DE-SH", "SH", "Schleswig-Holstein", "Schleswig-Holstein", std::nullopt,
     1991},
    {R::Thueringen, "DE-TH", "TH", "Thüringen", "Thuringia", std::nullopt, 1991},
    {R::ThueringenFronleichnam, "DE-TH-FL", "", "Thüringen (Gemeinden mit Fronleichnam)",
     "Thuringia (municipalities with Corpus Christi)", R::Thueringen, 1995},
}};

}  // namespace

std::string_view RegionName(const Region& region, Language language) {
    return language == Language::English ? region.englishName : region.name;
}

std::span<const Region> Regions() {
    return kRegions;
}

const Region& RegionOf(RegionId id) {
    return kRegions[static_cast<std::size_t>(id)];
}

std::optional<RegionId> FindRegion(std::string_view text) {
    const std::string wanted = FoldedText(text);
    if (wanted.empty()) return std::nullopt;
    for (const Region& region : kRegions) {
        if (wanted == FoldedText(region.code) || wanted == FoldedText(region.name) ||
            wanted == FoldedText(region.englishName) ||
            (!region.abbrev.empty() && wanted == FoldedText(region.abbrev))) {
            return region.id;
        }
    }
    return std::nullopt;
}

namespace {

// Each entry of the fixed table beside the law entry for the same area.
constexpr std::array<std::pair<StateId, RegionId>, kStateCount> kSameArea = {{
    {StateId::AllUniform, R::AllStates},
    {StateId::BadenWuerttemberg, R::BadenWuerttemberg},
    {StateId::Bayern, R::Bayern},
    {StateId::BayernMariaeHimmelfahrt, R::BayernMariaeHimmelfahrt},
    {StateId::Berlin, R::Berlin},
    {StateId::Brandenburg, R::Brandenburg},
    {StateId::Bremen, R::Bremen},
    {StateId::Hamburg, R::Hamburg},
    {StateId::Hessen, R::Hessen},
    {StateId::MecklenburgVorpommern, R::MecklenburgVorpommern},
    {StateId::Niedersachsen, R::Niedersachsen},
    {StateId::NordrheinWestfalen, R::NordrheinWestfalen},
    {StateId::RheinlandPfalz, R::RheinlandPfalz},
    {StateId::Saarland, R::Saarland},
    {StateId::Sachsen, R::Sachsen},
    {StateId::SachsenFronleichnam, R::SachsenFronleichnam},
    {StateId::SachsenAnhalt, R::SachsenAnhalt},
    {StateId::Thueringen, R::Thueringen},
    {StateId::ThueringenFronleichnam, R::ThueringenFronleichnam},
    {StateId::SchleswigHolstein, R::SchleswigHolstein},
}};

}  // namespace

std::optional<StateId> FixedEntryOf(RegionId id) {
    for (const auto& [entry, region] : kSameArea) {
        if (region == id) return entry;
    }
    return std::nullopt;
}

RegionId RegionOfFixedEntry(StateId entry) {
    for (const auto& [state, region] : kSameArea) {
        if (state == entry) return region;
    }
    return R::AllStates;
}

}  // namespace qw::law

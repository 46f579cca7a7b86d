#include "engine/holidays/state_names.h"

namespace qw {
namespace {

constexpr TextId kAllUniformText = TextId::AllUniform;

// Added order; entry 0 is text AllUniform and has no fixed text.
constexpr std::array<std::string_view, kStateCount> kFixedNames = {
    "",
    "Baden-Württemberg",
    "Bayern",
    "Bayern (+ Mariä Himmelfahrt)",
    "Berlin",
    "Brandenburg",
    "Bremen",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen (+ Fronleichnam)",
    "Sachsen-Anhalt",
    "Thüringen",
    "Thüringen (+ Fronleichnahm)",
    "Schleswig-Holstein",
};

// The selector sorts its entries alphabetically; "<" sorts before every letter, so
// text AllUniform comes first in both languages.
constexpr std::array<StateId, kStateCount> kSelectorOrder = {
    StateId::AllUniform,     StateId::BadenWuerttemberg,
    StateId::Bayern,         StateId::BayernMariaeHimmelfahrt,
    StateId::Berlin,         StateId::Brandenburg,
    StateId::Bremen,         StateId::Hamburg,
    StateId::Hessen,         StateId::MecklenburgVorpommern,
    StateId::Niedersachsen,  StateId::NordrheinWestfalen,
    StateId::RheinlandPfalz, StateId::Saarland,
    StateId::Sachsen,        StateId::SachsenFronleichnam,
    StateId::SachsenAnhalt,  StateId::SchleswigHolstein,
    StateId::Thueringen,     StateId::ThueringenFronleichnam,
};

}  // namespace

std::string StateNameOf(StateId state, Language language) {
    if (state == StateId::AllUniform) return TextS(kAllUniformText, language);
    return std::string(kFixedNames[static_cast<std::size_t>(state)]);
}

std::vector<std::string> StateNamesInAddedOrder(Language language) {
    std::vector<std::string> names;
    names.reserve(kStateCount);
    for (std::size_t i = 0; i < kStateCount; ++i) {
        names.push_back(StateNameOf(static_cast<StateId>(i), language));
    }
    return names;
}

std::vector<std::string> StateSelectorEntries(Language language) {
    std::vector<std::string> names;
    names.reserve(kStateCount);
    for (StateId state : kSelectorOrder) names.push_back(StateNameOf(state, language));
    return names;
}

}  // namespace qw

#pragma once
// The 20 entries of the federal-state selector, kept once for the GUI and the CLI.
//
// The first entry is text AllUniform of the active language ("<Alle einheitlichen>" /
// "<All uniform>"); the other 19 are the same in both languages. The engine takes an entry
// as its StateId; turning a text back into one is the business of the GUI and the CLI.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/text_catalogue.h"

namespace qw {

// In the order the entries are added to the selector.
enum class StateId : unsigned char {
    AllUniform = 0,  // text AllUniform
    BadenWuerttemberg,
    Bayern,
    BayernMariaeHimmelfahrt,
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
    Thueringen,
    ThueringenFronleichnam,
    SchleswigHolstein,
};
inline constexpr std::size_t kStateCount = 20;

// The entry text of a state in the given language.
std::string StateNameOf(StateId state, Language language);
// All entries in the order they are added.
std::vector<std::string> StateNamesInAddedOrder(Language language);
// All entries in the order the selector shows them: alphabetical, text AllUniform first.
std::vector<std::string> StateSelectorEntries(Language language);

}  // namespace qw

#pragma once
// What a typed state names: the selector entries as scripts and people write them.
//
// Accepted, compared folded (FoldedText: case, umlauts, blanks and hyphens do not matter):
// an entry of either language, its usual spelling ("Thüringen (+ Fronleichnam)"), and the
// names and codes of the year-exact mode where they stand for exactly one entry:
// "Rheinland-Pfalz", "BY" and "DE-BY" for "Bayern", "DE-BY-MH" for "Bayern (+ Mariä
// Himmelfahrt)".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/holidays/state_names.h"

namespace qw {

std::optional<StateId> LookUpState(std::string_view text);

// For a text that names nothing: the names (entries in `language`, codes, or the names of
// `others`) that come close to it, best first, at most five.
std::vector<std::string> CloseStateNames(std::string_view text, Language language,
                                         const std::vector<std::string>& others = {});

}  // namespace qw

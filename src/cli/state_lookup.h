#pragma once
// What a typed state names: the selector entries as scripts and people write them.
//
// Accepted, ignoring case (umlauts included, "ue" for "ü" and so on): an entry of either
// language, its usual spelling ("Rheinland-Pfalz", "Thüringen (+ Fronleichnam)"), and
// the codes of the year-exact mode where they stand for exactly one entry: "BY" and "DE-BY"
// for "Bayern", "DE-BY-MH" for "Bayern (+ Mariä Himmelfahrt)".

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

// Lower case for ASCII and the German umlauts, which also count as their two-letter
// spellings ("Ü" and "ue" alike), "ß" as "ss"; blanks and hyphens are one separator.
std::string FoldedStateText(std::string_view text);

}  // namespace qw

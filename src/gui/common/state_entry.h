#pragma once
// The selector's entry texts turned back into the state they stand for. Settings and the
// selector hold entries as texts; the engine takes the StateId.

#include <optional>
#include <string_view>

#include "engine/core/text_catalogue.h"
#include "engine/holidays/state_names.h"

namespace qw::gui {

// The entry a text names exactly (case-sensitive, the first entry in `language`), or nullopt.
std::optional<StateId> FindStateName(std::string_view text, Language language);
// The rules a selector text stands for: an unknown text behaves like "Berlin" (no
// state-specific holidays).
StateId StateRulesOf(std::string_view text, Language language);

}  // namespace qw::gui

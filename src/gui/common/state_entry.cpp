/*
 * Finds a state by comparing the text with each state's name in one language, in StateId order;
 * StateRulesOf turns a miss into Berlin.
 */
#include "gui/common/state_entry.h"

#include <cstddef>

namespace qw::gui {

std::optional<StateId> FindStateName(std::string_view text, Language language) {
    for (std::size_t i = 0; i < kStateCount; ++i) {
        const auto state = static_cast<StateId>(i);
        if (text == StateNameOf(state, language)) return state;
    }
    return std::nullopt;
}

StateId StateRulesOf(std::string_view text, Language language) {
    return FindStateName(text, language).value_or(StateId::Berlin);
}

}  // namespace qw::gui

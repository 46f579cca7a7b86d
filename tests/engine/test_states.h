#pragma once
// A selector entry of a test case, written by its German name as people read it. A name that
// is no entry ("Nirgendwo") stands for the rules the program gives such a text: Berlin's.

#include <cstddef>
#include <string_view>

#include "engine/holidays/state_names.h"

namespace qw::test {

inline StateId StateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kStateCount; ++i) {
        const auto state = static_cast<StateId>(i);
        if (name == StateNameOf(state, Language::German)) return state;
    }
    return StateId::Berlin;
}

}  // namespace qw::test

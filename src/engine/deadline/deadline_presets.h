#pragma once
// The usual periods of the procedural codes and of consumer law, one row each with the
// paragraph that sets it. A preset fixes the length and runs from an event (service,
// notice, conclusion of the contract).

#include <optional>
#include <span>
#include <string_view>

#include "engine/deadline/deadline.h"

namespace qw {

struct DeadlinePreset {
    std::string_view key;     // the stable name on the command line and in the settings
    std::string_view name;    // "Berufungsfrist"
    std::string_view source;  // "§ 517 ZPO"
    std::string_view begins;  // what starts it: "Zustellung des Urteils"
    DeadlineUnit unit;
    int count;
};

std::span<const DeadlinePreset> DeadlinePresets();
// By key, ignoring case; nullopt when none matches.
const DeadlinePreset* FindDeadlinePreset(std::string_view key);

}  // namespace qw

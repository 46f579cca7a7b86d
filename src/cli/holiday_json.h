#pragma once
// The typed keys a holiday row of the JSON output carries beside its texts.

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/date.h"

namespace qw::cli {

// Adds "iso_date" (unless there), "year", "kind" and "statutory_in" (the codes, or "all"
// when every state keeps the day) to `row`.
void AddHolidayStatus(nlohmann::ordered_json& row, Day day, std::string_view name);

}  // namespace qw::cli

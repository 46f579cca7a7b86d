#pragma once
// The typed keys a holiday row of the JSON output carries beside its texts.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/date.h"

namespace qw::cli {

// Adds "iso_date" (unless there), "year", "kind" and "statutory_in" (the codes, or "all"
// when every state keeps the day) to `row`.
void AddHolidayStatus(nlohmann::ordered_json& row, Day day, std::string_view name);

// Every line of a JSON text indented by two more blanks, as an element of an array.
void WriteIndented(std::ostream& out, const std::string& json);

}  // namespace qw::cli

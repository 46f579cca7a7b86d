#pragma once
// The JSON of `diff --overview --json`, written as it is made: the overview of the whole
// date range holds millions of days, too many to build as one JSON document first.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "engine/core/text_catalogue.h"
#include "engine/difference/overview_lists.h"

namespace qw::cli {

// Writes `doc` as doc.dump(2) does, with "overview" (the overview text, as copied to the
// clipboard) and "overview_days" (an ISO date array per list) after its other keys and
// before "values", both made a year at a time.
void WriteOverviewJson(std::ostream& out, nlohmann::ordered_json doc, const OverviewLists& lists,
                       std::string_view startText, std::string_view endText, Language language);

}  // namespace qw::cli

#pragma once
// The calendar's selection read out in words:
// "Sonntag, 24. Dezember 2006 (24.12.2006)", or two such dates joined by "bis".

#include <string>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"

namespace qw {

// One date: its long form and " (dd.mm.yyyy)".
std::string CalendarDateInWords(Day d, Language language = Language::German);
// first == last: that one date; otherwise first, " ", text RangeJoin, " ", last.
std::string CalendarSelectionText(Day first, Day last, Language language);

}  // namespace qw

#pragma once
// The fifteen-line difference report (clipboard and text file) and the text-file bytes
// of the difference tab's outputs.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/text_catalogue.h"
#include "engine/difference/difference.h"

namespace qw {

// A picker's text in the short form "dd.mm.yyyy" when it holds a date, else unchanged.
std::string PickerShortText(std::string_view pickerText);

// Lines separated by CR LF, the last without a line break. The dates come from the
// pickers as they stand now; every other line is a result field as shown. `patternLine`,
// the line that names the person's own working week, ends the report when it is not empty.
std::string BuildDifferenceReport(std::string_view startPickerText, std::string_view endPickerText,
                                  const std::array<std::string, kResultFieldCount>& fields,
                                  Language language, std::string_view patternLine = {});

// A text as the program saves it: the text, one closing CR LF, Windows-1252 bytes. Used
// for the report and for the history log.
std::string TextFileBytes(std::string_view text);

}  // namespace qw

#pragma once
// The date-information sheet as plain text, for the clipboard and for text files.

#include <string>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/dateinfo/date_info_sheet.h"

namespace qw {

// The fifteen report lines without line ends: "Datum: 24.12.2006", one line per field
// (label, blank, text), a row of hyphens after the moon phase, and the leap-year line
// without its label (its text names itself).
std::vector<std::string> DateInfoReportLines(Day d, const DateInfoSheet& sheet, Language language);
// The lines, each ending in CR LF (clipboard).
std::string DateInfoReportText(Day d, const DateInfoSheet& sheet, Language language);
// The file: the report and one more CR LF, in Windows-1252.
std::string DateInfoReportFileBytes(Day d, const DateInfoSheet& sheet, Language language);

}  // namespace qw

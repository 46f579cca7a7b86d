#pragma once
// The deadline's explanation and report in the interface language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/deadline/deadline.h"

namespace qw {

// "Samstag", "Sonntag" (in `language`) or the holiday's name.
std::string SkipReasonText(const SkippedDay& skipped, Language language);

// One line per step, each naming the paragraph it applies.
std::vector<std::string> DeadlineStepLines(const DeadlineResult& result, Language language);

// "Fristende:", or "Spätester Zugang:" for a period counted backwards.
TextId DeadlineEndLabel(const DeadlineResult& result);
// What the date of the request is: the event, the first day, the day of posting …
TextId DeadlineKindText(const DeadlineRequest& request);
// "Berufungsfrist (§ 517 ZPO)"
std::string DeadlinePresetTitle(const DeadlinePreset& preset);
// What a preset fixes, for an option that contradicts it: "Die Vorlage legt fest: 1 Monate, …".
std::string DeadlinePresetSetsText(const DeadlinePreset& preset, Language language);

// The unit's name as the selector and the report show it ("Wochen", "Halbe Monate").
std::string_view DeadlineUnitText(DeadlineUnit unit, Language language);

// The end, the computed end when it was moved, and the explanation.
std::vector<std::string> DeadlineResultLines(const DeadlineResult& result, Language language);

// The report for the clipboard and the text file: inputs, result and explanation.
// The place is the request's (text 391 when it has none).
std::vector<std::string> DeadlineReportLines(const DeadlineRequest& request,
                                             const DeadlineResult& result, Language language);

// The report as one text with CRLF line ends (the clipboard), and as the bytes of a text
// file (Windows-1252, CRLF, like the other reports).
std::string DeadlineReportText(const DeadlineRequest& request, const DeadlineResult& result,
                               Language language);
std::string DeadlineReportFileBytes(const DeadlineRequest& request, const DeadlineResult& result,
                                    Language language);

}  // namespace qw

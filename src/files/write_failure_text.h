#pragma once
// The words for a file that was not written, in the interface language.

#include <string>

#include "engine/core/text_catalogue.h"
#include "files/safe_file_writer.h"

namespace qw::files {

// The system's reason for an errno value in the interface language: the common ones from
// the text catalogue, any other in the system's words.
std::string SystemReason(int error, Language language);

// The reason alone: the system's own ("Permission denied") or the writer's ("is a folder").
std::string WriteFailureReason(const WriteFailure& failure, Language language);

// One line: "Datei konnte nicht geschrieben werden: PATH (REASON)".
std::string WriteFailureMessage(const std::string& path, const WriteFailure& failure,
                                Language language);

}  // namespace qw::files

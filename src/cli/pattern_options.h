#pragma once
// The options of the person's own working week on `diff` and `plan`: --week, --half-day,
// --closed (repeatable), --absences and --home-office. Each bad value is refused with a
// message that names the option, before anything is calculated.

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/stats/working_pattern.h"

namespace qw::cli {

struct PatternArgs {
    std::optional<std::string> week;
    std::optional<std::string> halfDays;
    std::vector<std::string> closed;
    std::optional<std::string> absences;
    std::optional<std::string> homeOffice;
    bool Any() const { return week || halfDays || !closed.empty() || absences || homeOffice; }
};

// Adds the options to `command`; `args` must outlive the parse.
void AddPatternOptions(CLI::App& command, PatternArgs& args);

// The pattern the options give, read and checked; null when none is given. Throws
// BadInput naming the option (and the line of a calendar file).
std::shared_ptr<const WorkingPattern> PatternOf(const PatternArgs& args, Language language);

// The line that names the pattern at the end of a report ("Eigene Arbeitswoche: Mo–Do, …"),
// as the window's result frame shows it; empty without one.
std::string PatternLine(const PatternArgs& args, const WorkingPattern* pattern, Language language);

}  // namespace qw::cli

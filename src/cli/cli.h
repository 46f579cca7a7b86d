#pragma once
// The command-line front end: one parser, commands registered by their own files.

#include <CLI/CLI.hpp>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/law/law_regions.h"

namespace qw::cli {

// Exit statuses of the command-line contract.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // a calculation failed ("Error")
inline constexpr int kExitBadInput = 2;  // bad input or usage

struct CliEnv {
    Language language;
    Day today;
    std::ostream& out;
    std::ostream& err;
    // The creation stamp of calendar files, UTC "yyyymmddThhmmssZ": now, or the start of
    // --today when that is given, so a fixed --today gives reproducible files.
    std::string utcStamp;
};

// A bad argument found by a command's own checks: the message goes to stderr with
// exit status 2.
class BadInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using CommandAction = std::function<int(const CliEnv&)>;
struct Command {
    CLI::App* app;
    CommandAction action;
};

// A year argument: a whole number from 100 to 9999, or BadInput naming the bad text.
int ParseYearArgument(const std::string& text, Language language);
// One year or FROM..TO (FROM not after TO), or BadInput naming the bad text.
struct YearRange {
    int from = 0;
    int to = 0;
    bool isRange = false;  // written FROM..TO, even when both are the same year
};
YearRange ParseYearsArgument(const std::string& text, Language language);

// The entry of the law-by-year mode a --state text names (code, two-letter state code or
// name, any case); BadInput naming "qwdatecalc-cli states --law" when there is none.
law::RegionId LawRegionOrThrow(const std::string& text, Language language);
// A note on stderr when `year` lies before the years the entry's law table is exact for.
void NoteWhenNotExact(const CliEnv& env, law::RegionId region, int year);

void RegisterDeadlineCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterDiffCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterHolidaysCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterInfoCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterPlanCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterTaxYearCommand(CLI::App& app, std::vector<Command>& commands);
void RegisterStatesCommands(CLI::App& app, std::vector<Command>& commands);

// The whole program; main() is a thin wrapper so tests and fuzzers can run it in-process.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The user's interface language from LC_ALL / LC_MESSAGES / LANG (German when it is German).
Language LanguageFromEnvironment();

}  // namespace qw::cli

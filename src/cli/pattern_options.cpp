#include "cli/pattern_options.h"

#include <filesystem>
#include <utility>

#include "cli/cli.h"
#include "cli/terminal_text.h"
#include "engine/stats/working_pattern_text.h"
#include "files/calendar_file.h"

namespace qw::cli {
namespace {

[[noreturn]] void Refuse(const char* option, const std::string& why) {
    throw BadInput(std::string(option) + ": " + why);
}

template <typename T>
T ValueOrRefuse(const char* option, std::variant<T, PatternTextError> parsed, Language language) {
    if (auto* error = std::get_if<PatternTextError>(&parsed)) {
        Refuse(option, PatternErrorText(*error, language));
    }
    return std::get<T>(std::move(parsed));
}

// The days of a calendar file as named ranges; the file's fault names its line.
std::vector<NamedDayRange> FileDays(const char* option, const std::string& path,
                                    Language language) {
    auto loaded = files::LoadPatternDays(path, language);
    if (auto* message = std::get_if<std::string>(&loaded)) {
        Refuse(option, EscapedForTerminal(path) + ": " + *message);
    }
    return std::move(std::get<std::vector<NamedDayRange>>(loaded));
}

}  // namespace

void AddPatternOptions(CLI::App& command, PatternArgs& args) {
    const auto set = [&args](std::optional<std::string> PatternArgs::*member) {
        return [&args, member](const std::string& text) { args.*member = text; };
    };
    command.add_option_function<std::string>(
        "--week", set(&PatternArgs::week),
        "Your working weekdays: Mo-Fr, Mo-Do, Mo,Di,Do or 1111000 (Monday first)");
    command.add_option_function<std::string>(
        "--half-day", set(&PatternArgs::halfDays),
        "Half working days: 24.12.,31.12. (every year) or TT.MM.JJJJ, comma-separated");
    command
        .add_option("--closed", args.closed,
                    "Closing days FROM..TO (TT.MM.JJJJ..TT.MM.JJJJ); repeatable")
        ->take_all()
        ->allow_extra_args(false);
    command.add_option_function<std::string>(
        "--absences", set(&PatternArgs::absences),
        "Your own absences from a calendar file (.ics, or CSV: a date or FROM..TO a line)");
    command.add_option_function<std::string>(
        "--home-office", set(&PatternArgs::homeOffice),
        "Your home-office days from a calendar file (.ics or CSV)");
}

std::shared_ptr<const WorkingPattern> PatternOf(const PatternArgs& args, Language language) {
    if (!args.Any()) return nullptr;
    WorkingPatternParts parts;
    if (args.week) parts.week = ValueOrRefuse("--week", ParseWeek(*args.week), language);
    if (args.halfDays) {
        HalfDayList list = ValueOrRefuse("--half-day", ParseHalfDayList(*args.halfDays), language);
        parts.recurringHalfDays = std::move(list.recurring);
        parts.halfDays = std::move(list.exact);
    }
    for (const std::string& text : args.closed) {
        parts.closing.push_back(ValueOrRefuse("--closed", ParseClosingRange(text), language));
    }
    if (args.absences) parts.absences = FileDays("--absences", *args.absences, language);
    if (args.homeOffice) parts.homeOffice = FileDays("--home-office", *args.homeOffice, language);
    return std::make_shared<const WorkingPattern>(std::move(parts));
}

std::string PatternLine(const PatternArgs& args, const WorkingPattern* pattern, Language language) {
    if (pattern == nullptr) return {};
    const auto fileName = [](const std::optional<std::string>& path) {
        return path ? EscapedForTerminal(std::filesystem::path(*path).filename().string())
                    : std::string();
    };
    return PatternSummaryText(
        {&pattern->Parts(), fileName(args.absences), false, fileName(args.homeOffice), false},
        language);
}

}  // namespace qw::cli

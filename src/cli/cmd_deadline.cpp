// qwdatecalc-cli deadline: the end of a legal period (§§ 187-193 BGB, § 222 ZPO), notices by
// post, periods counted back, limitation to the year end, presets and a calendar entry.

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/date_argument.h"
#include "cli/error_line.h"
#include "engine/deadline/deadline.h"
#include "engine/deadline/deadline_holidays.h"
#include "engine/deadline/deadline_icalendar.h"
#include "engine/deadline/deadline_presets.h"
#include "engine/deadline/deadline_text.h"
#include "engine/difference/count_text.h"
#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"

namespace qw::cli {
namespace {

struct UnitOption {
    const char* name;
    DeadlineUnit unit;
    const char* help;
};
constexpr std::array<UnitOption, 6> kUnitOptions = {{
    {"--days", DeadlineUnit::Days, "A period of N days"},
    {"--weeks", DeadlineUnit::Weeks, "A period of N weeks"},
    {"--months", DeadlineUnit::Months, "A period of N months"},
    {"--years", DeadlineUnit::Years, "A period of N years"},
    {"--half-months", DeadlineUnit::HalfMonths, "A period of N half months (15 days each)"},
    {"--months-and-a-half", DeadlineUnit::MonthsAndAHalf, "A period of N months and a half"},
}};

// The reminder when none is asked for; dropped when the period is shorter.
constexpr std::int64_t kDefaultReminderDays = 7;
// `--state none`: holidays are not asked, only Saturdays and Sundays move the end.
constexpr std::string_view kNoPlace = "none";

struct DeadlineArgs {
    std::string date;
    // A count given empty is still given: it gets the count message, not the unit message.
    std::array<std::optional<std::string>, kUnitOptions.size()> counts;
    // What the date is; at most one of these.
    bool beginning = false;
    bool age = false;
    bool posted = false;
    bool before = false;
    bool yearEnd = false;
    bool socialLaw = false;
    std::optional<std::string> preset;
    bool listPresets = false;
    std::optional<std::string> state;
    bool noShift = false;
    std::optional<std::string> reminderDays;
    std::optional<std::string> ics;
    bool json = false;
};

std::string IsoDate(Day day) {
    return FormatDate(day, "yyyy-mm-dd");
}

nlohmann::ordered_json IsoDateOrNull(const std::optional<Day>& day) {
    return day ? nlohmann::ordered_json(IsoDate(*day)) : nlohmann::ordered_json();
}

std::string UnitChoices() {
    std::string choices;
    for (const UnitOption& option : kUnitOptions) {
        choices += (choices.empty() ? " " : ", ") + std::string(option.name) + " N";
    }
    return choices + ", --preset NAME";
}

const char* UnitOptionName(DeadlineUnit unit) {
    for (const UnitOption& option : kUnitOptions) {
        if (option.unit == unit) return option.name;
    }
    return kUnitOptions[0].name;
}

// `none` in any case.
bool IsNoPlace(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == kNoPlace;
}

int ListPresets(const CliEnv& env, bool json) {
    const Language language = env.language;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const DeadlinePreset& preset : DeadlinePresets()) {
        if (json) {
            rows.push_back({{"key", preset.key},
                            {"name", preset.name},
                            {"count", preset.count},
                            {"unit", std::string(UnitOptionName(preset.unit)).substr(2)},
                            {"begins", preset.begins},
                            {"source", preset.source}});
            continue;
        }
        env.out << preset.key << "\t" << preset.count << " "
                << DeadlineUnitText(preset.unit, language) << "\t" << preset.begins << "\t"
                << preset.source << "\t" << preset.name << "\n";
    }
    if (json) env.out << rows.dump(2) << "\n";
    return kExitOk;
}

// The flags that say what the date is; any two of them contradict each other.
std::vector<std::string> KindFlags(const DeadlineArgs& args) {
    std::vector<std::string> given;
    const std::pair<bool, const char*> flags[] = {{args.beginning, "--beginning"},
                                                  {args.age, "--age"},
                                                  {args.posted || args.socialLaw, "--posted"},
                                                  {args.before, "--before"},
                                                  {args.yearEnd, "--year-end"}};
    for (const auto& [set, name] : flags) {
        if (set) given.emplace_back(name);
    }
    return given;
}

DeadlineRequest RequestOf(const DeadlineArgs& args, Language language) {
    const auto start = ParseDateArgument(args.date);
    if (!start) throw BadInput(TextS(TextId::NotADate, language) + ": " + args.date);

    const std::vector<std::string> kinds = KindFlags(args);
    if (kinds.size() > 1) {
        throw BadInput(TextS(TextId::DeadlineConflict, language) + " " + kinds[0] + " " + kinds[1]);
    }

    DeadlineRequest request;
    request.start = *start;
    request.kind = args.age         ? DeadlineStart::Age
                   : args.beginning ? DeadlineStart::DayBegins
                                    : DeadlineStart::Event;
    // --sgb-x names the kind of a posted notice, so it implies --posted.
    request.anchor = args.posted || args.socialLaw ? DeadlineAnchor::Posted
                     : args.before                 ? DeadlineAnchor::Before
                     : args.yearEnd                ? DeadlineAnchor::YearEnd
                                                   : DeadlineAnchor::Start;
    request.socialLaw = args.socialLaw;
    request.shiftToWorkday = !args.noShift;

    const UnitOption* chosen = nullptr;
    std::string countText;
    for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
        if (!args.counts[i]) continue;
        if (chosen != nullptr)
            throw BadInput(TextS(TextId::DeadlineChooseUnit, language) + UnitChoices());
        chosen = &kUnitOptions[i];
        countText = *args.counts[i];
    }
    const auto badCount = [&] {
        return BadInput(TextS(TextId::DeadlineBadCount, language) + " " + chosen->name + " " +
                        (countText.empty() ? "\"\"" : countText));
    };
    if (chosen != nullptr) {
        if (!IsCountText(countText)) throw badCount();
        // A count too large for any date is a number all the same: the calculation fails.
        request.count = ReadCount(countText);
        request.unit = chosen->unit;
    }

    if (args.preset) {
        const DeadlinePreset* preset = FindDeadlinePreset(*args.preset);
        if (preset == nullptr) {
            throw BadInput(TextS(TextId::DeadlineUnknownPreset, language) + " \"" + *args.preset +
                           "\" (" + TextS(TextId::CliSee, language) +
                           ": qwdatecalc-cli deadline --presets)");
        }
        // A preset runs from an event with its own length; anything else contradicts it.
        const bool sameLength =
            chosen == nullptr || (chosen->unit == preset->unit && request.count == preset->count);
        const bool fromEvent = !args.beginning && !args.age && !args.before && !args.yearEnd;
        if (!sameLength || !fromEvent) {
            throw BadInput(DeadlinePresetSetsText(*preset, language));
        }
        request.preset = preset;
        request.unit = preset->unit;
        request.count = preset->count;
    } else if (chosen == nullptr) {
        throw BadInput(TextS(TextId::DeadlineChooseUnit, language) + UnitChoices());
    }

    if (const auto problem = DeadlineRequestProblem(request)) {
        switch (*problem) {
            case DeadlineProblem::AgeUnit:
                throw BadInput(TextS(TextId::DeadlineAgeUnits, language) + " --age " +
                               chosen->name);
            case DeadlineProblem::CountNotAllowed:
            case DeadlineProblem::KindWithAnchor:
            case DeadlineProblem::ReminderTooLong:
                throw badCount();
        }
    }

    if (args.reminderDays) {
        const std::string& text = *args.reminderDays;
        if (!IsCountText(text)) {
            throw BadInput(TextS(TextId::DeadlineBadReminder, language) + " --reminder-days " +
                           (text.empty() ? "\"\"" : text));
        }
        request.reminderDays = ReadCount(text);
    } else {
        request.reminderDays = kDefaultReminderDays;
        request.reminderIsDefault = true;
    }
    return request;
}

// The holidays at the place of the act: the holidays every state keeps unless a place is
// named; `none` for Saturdays and Sundays only.
HolidayLookup PlaceOf(const DeadlineArgs& args, DeadlineRequest& request, Language language) {
    law::RegionId region = law::RegionId::AllStates;
    if (args.state) {
        if (IsNoPlace(*args.state)) return {};
        const auto found = law::FindRegion(*args.state);
        if (args.state->empty() || !found) {
            throw BadInput(TextS(TextId::DeadlineUnknownRegion, language) + " \"" + *args.state +
                           "\" (qwdatecalc-cli states --law)");
        }
        region = *found;
    }
    request.placeName = std::string(law::RegionName(law::RegionOf(region), language));
    return LawHolidayLookup(region);
}

DeadlineResult Calculate(const DeadlineRequest& request, const HolidayLookup& holidays,
                         Language language) {
    try {
        return CalculateDeadline(request, holidays);
    } catch (const DeadlineInputError& error) {
        if (error.Problem() != DeadlineProblem::ReminderTooLong) throw;
        throw BadInput(TextS(TextId::DeadlineReminderTooLong, language));
    } catch (const DateRangeError&) {
        throw BadInput(TextS(TextId::DeadlineOutOfRange, language));
    }
}

nlohmann::ordered_json JsonOf(const DeadlineRequest& request, const DeadlineResult& result,
                              Language language) {
    nlohmann::ordered_json doc;
    doc["end"] = IsoDate(result.end);
    doc["unshifted_end"] = IsoDate(result.unshiftedEnd);
    doc["shifted"] = result.Shifted();
    doc["received"] = IsoDateOrNull(result.received);
    doc["reminder"] = IsoDateOrNull(result.reminder);
    doc["place"] = request.placeName.empty() ? nlohmann::ordered_json()
                                             : nlohmann::ordered_json(request.placeName);
    doc["preset"] = request.preset != nullptr ? nlohmann::ordered_json(request.preset->key)
                                              : nlohmann::ordered_json();
    doc["skipped"] = nlohmann::ordered_json::array();
    for (const SkippedDay& day : result.skipped) {
        doc["skipped"].push_back(
            {{"date", IsoDate(day.day)}, {"reason", SkipReasonText(day, language)}});
    }
    doc["steps"] = DeadlineStepLines(result, language);
    return doc;
}

int RunDeadline(const DeadlineArgs& args, const CliEnv& env) {
    const Language language = env.language;
    if (args.listPresets) return ListPresets(env, args.json);
    if (args.date.empty()) throw BadInput(TextS(TextId::CliMissingArgument, language) + " DATE");
    DeadlineRequest request = RequestOf(args, language);
    const HolidayLookup holidays = PlaceOf(args, request, language);
    if (args.ics && args.ics->empty()) {
        throw BadInput(files::WriteFailureMessage(
            "", files::WriteFailure{files::WriteFailure::Kind::System, ENOENT}, language));
    }
    const bool icsToStdout = args.ics && *args.ics == "-";
    if (icsToStdout && args.json) throw BadInput(TextS(TextId::CliOneStdout, language));

    const DeadlineResult result = Calculate(request, holidays, language);

    if (args.ics) {
        const std::string bytes = BuildDeadlineICalendar(request, result, language, env.utcStamp);
        if (icsToStdout) {
            env.out << bytes;
            return kExitOk;
        }
        if (const auto failed = files::WriteFile(*args.ics, bytes)) {
            PrintError(env.err, files::WriteFailureMessage(*args.ics, *failed, language));
            return kExitFailed;
        }
    }
    if (args.json) {
        env.out << JsonOf(request, result, language).dump(2) << "\n";
        return kExitOk;
    }
    for (const std::string& line : DeadlineResultLines(result, language)) env.out << line << "\n";
    return kExitOk;
}

}  // namespace

void RegisterDeadlineCommand(CLI::App& app, std::vector<Command>& commands) {
    auto args = std::make_shared<DeadlineArgs>();
    CLI::App* deadline = app.add_subcommand(
        "deadline", "The end of a legal period under §§ 187-193 BGB and § 222 ZPO");
    deadline->add_option("DATE", args->date,
                         "The day of the event, the first day, the day of posting (--posted) or "
                         "the day the period must end by (--before) (TT.MM.JJJJ or YYYY-MM-DD)");
    for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
        deadline->add_option(kUnitOptions[i].name, args->counts[i], kUnitOptions[i].help);
    }
    deadline->add_flag("--beginning", args->beginning,
                       "The start of the day starts the period, which counts that day "
                       "(§ 187 (2) BGB)");
    deadline->add_flag("--age", args->age,
                       "A person's age from the day of birth (§ 187 (2) S. 2 BGB); the end is "
                       "never moved; with --days, --months or --years only");
    deadline->add_flag("--posted", args->posted,
                       "DATE is the day a notice was posted: it counts as received on the third "
                       "day after, the fourth for posting from 01.01.2025, moved off weekends "
                       "and holidays (§ 122 (2) AO, § 41 (2) VwVfG, § 108 (3) AO)");
    deadline->add_flag("--sgb-x", args->socialLaw,
                       "With --posted: a social-law notice (§ 37 (2) SGB X), whose deemed day is "
                       "never moved (BSG, 06.05.2010, B 14 AS 12/09 R)");
    deadline->add_flag("--before", args->before,
                       "DATE is the day the period must end by (the end of employment or "
                       "tenancy): print the latest day of receipt; § 193 BGB does not apply");
    deadline->add_flag("--year-end", args->yearEnd,
                       "Limitation: the period starts at the end of the year of DATE "
                       "(§ 199 (1) BGB)");
    deadline->add_option("--preset", args->preset,
                         "A usual period by name, e.g. berufung or widerspruch (see --presets)");
    deadline->add_flag("--presets", args->listPresets,
                       "List the presets: name, length, what starts them, paragraph");
    deadline->add_option("--state", args->state,
                         "Holidays at the place of the act: a code, two-letter code or name of "
                         "`states --law`, or none (default: DE, the holidays every state keeps)");
    deadline->add_flag("--no-shift", args->noShift,
                       "Keep an end on a Saturday, Sunday or holiday (no § 193 BGB)");
    deadline->add_option("--reminder-days", args->reminderDays,
                         "The reminder (Vorfrist) N days before the end, brought forward to a "
                         "working day (default 7; 0 for none)");
    deadline->add_option("--ics", args->ics,
                         "Also write the deadline and its reminder as an iCalendar file; - "
                         "prints it instead of the result");
    deadline->add_flag("--json", args->json, "Print the result as one JSON object");
    commands.push_back({deadline, [args](const CliEnv& env) { return RunDeadline(*args, env); }});
}

}  // namespace qw::cli

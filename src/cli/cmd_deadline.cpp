// qwdatecalc-cli deadline: the end of a legal period (§§ 187-193 BGB, § 222 ZPO).

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/date_argument.h"
#include "engine/deadline/deadline.h"
#include "engine/deadline/deadline_holidays.h"
#include "engine/deadline/deadline_text.h"
#include "engine/difference/count_text.h"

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

struct DeadlineArgs {
    std::string date;
    // A count given empty is still given: it gets the count message, not the unit message.
    std::array<std::optional<std::string>, kUnitOptions.size()> counts;
    bool beginning = false;
    std::string state;
    bool noShift = false;
    bool json = false;
};

std::string IsoDate(Day day) {
    return FormatDate(day, "yyyy-mm-dd");
}

std::string UnitChoices() {
    std::string choices;
    for (const UnitOption& option : kUnitOptions) {
        choices += (choices.empty() ? " " : ", ") + std::string(option.name) + " N";
    }
    return choices;
}

int RunDeadline(const DeadlineArgs& args, const CliEnv& env) {
    const Language language = env.language;
    const auto start = ParseDateArgument(args.date);
    if (!start) throw BadInput(TextS(TextId::NotADate, language) + ": " + args.date);

    const UnitOption* chosen = nullptr;
    std::string countText;
    for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
        if (!args.counts[i]) continue;
        if (chosen != nullptr)
            throw BadInput(TextS(TextId::DeadlineChooseUnit, language) + UnitChoices());
        chosen = &kUnitOptions[i];
        countText = *args.counts[i];
    }
    if (chosen == nullptr)
        throw BadInput(TextS(TextId::DeadlineChooseUnit, language) + UnitChoices());

    DeadlineRequest request;
    request.start = *start;
    request.kind = args.beginning ? DeadlineStart::DayBegins : DeadlineStart::Event;
    request.unit = chosen->unit;
    request.shiftToWorkday = !args.noShift;
    const auto badCount = [&] {
        return BadInput(TextS(TextId::DeadlineBadCount, language) + " " + chosen->name + " " +
                        (countText.empty() ? "\"\"" : countText));
    };
    if (!IsCountText(countText)) throw badCount();
    // A count too large for any date is a number all the same: the calculation fails.
    request.count = ReadCount(countText);
    if (!IsDeadlineCountAllowed(request.count, request.unit, request.kind)) throw badCount();

    HolidayLookup holidays;
    std::string regionName = TextS(TextId::DeadlineNoHolidays, language);
    if (!args.state.empty()) {
        const auto region = law::FindRegion(args.state);
        if (!region) {
            throw BadInput(TextS(TextId::DeadlineUnknownRegion, language) + " \"" + args.state +
                           "\" (qwdatecalc-cli states --law)");
        }
        holidays = LawHolidayLookup(*region);
        regionName = std::string(law::RegionOf(*region).name);
    }

    const DeadlineResult result = CalculateDeadline(request, holidays);
    if (!args.json) {
        for (const std::string& line : DeadlineResultLines(result, language)) {
            env.out << line << "\n";
        }
        return kExitOk;
    }
    nlohmann::ordered_json doc;
    doc["end"] = IsoDate(result.end);
    doc["unshifted_end"] = IsoDate(result.unshiftedEnd);
    doc["shifted"] = result.Shifted();
    doc["skipped"] = nlohmann::ordered_json::array();
    for (const SkippedDay& day : result.skipped) {
        doc["skipped"].push_back(
            {{"date", IsoDate(day.day)}, {"reason", SkipReasonText(day, language)}});
    }
    doc["steps"] = DeadlineStepLines(result, language);
    env.out << doc.dump(2) << "\n";
    return kExitOk;
}

}  // namespace

void RegisterDeadlineCommand(CLI::App& app, std::vector<Command>& commands) {
    auto args = std::make_shared<DeadlineArgs>();
    CLI::App* deadline = app.add_subcommand(
        "deadline", "The end of a legal period under §§ 187-193 BGB and § 222 ZPO");
    deadline
        ->add_option("DATE", args->date,
                     "The day of the event, or the first day (TT.MM.JJJJ or YYYY-MM-DD)")
        ->required();
    for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
        deadline->add_option(kUnitOptions[i].name, args->counts[i], kUnitOptions[i].help);
    }
    deadline->add_flag("--beginning", args->beginning,
                       "The start of the day starts the period, which counts that day "
                       "(§ 187 (2) BGB; also a person's age)");
    deadline->add_option("--state", args->state,
                         "Holidays at the place of the act: a code, two-letter code or name of "
                         "`states --law` (default: Saturdays and Sundays only)");
    deadline->add_flag("--no-shift", args->noShift,
                       "Keep an end on a Saturday, Sunday or holiday (no § 193 BGB)");
    deadline->add_flag("--json", args->json, "Print the result as one JSON object");
    commands.push_back({deadline, [args](const CliEnv& env) { return RunDeadline(*args, env); }});
}

}  // namespace qw::cli

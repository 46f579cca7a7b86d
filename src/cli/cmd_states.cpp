// `states` and `state-holidays`: the entries of the state selector (or of the law-by-year
// mode) and the statutory holidays of one of them in a year.

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "cli/holiday_json.h"
#include "cli/state_argument.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_holidays_of_current_year.h"
#include "engine/holidays/state_names.h"

namespace qw::cli {
namespace {

std::string UnknownStateText(const std::string& state, Language language) {
    return TextS(TextId::CliUnknownState, language) + " \"" + state + "\"";
}

int PrintStates(const CliEnv& env, bool lawByYear, bool json) {
    if (!lawByYear) {
        const std::vector<std::string> names = StateSelectorEntries(env.language);
        if (json) {
            env.out << nlohmann::ordered_json{{"states", names}}.dump(2) << "\n";
        } else {
            for (const std::string& name : names) env.out << name << "\n";
        }
        return kExitOk;
    }
    if (!json) {
        for (const law::Region& region : law::Regions()) {
            env.out << region.code << "\t" << region.name << "\n";
        }
        return kExitOk;
    }
    nlohmann::ordered_json doc;
    doc["states"] = nlohmann::ordered_json::array();
    for (const law::Region& region : law::Regions()) {
        doc["states"].push_back({{"code", region.code},
                                 {"abbrev", region.abbrev},
                                 {"name", region.name},
                                 {"exactFrom", region.exactFromYear}});
    }
    env.out << doc.dump(2) << "\n";
    return kExitOk;
}

struct StateHolidaysArgs {
    std::string state;
    std::string year;
    CLI::Option* yearOption = nullptr;  // given, even empty: "" is a bad year, not today's
    bool law = false;
    bool json = false;
};

int PrintStateHolidays(const CliEnv& env, const StateHolidaysArgs& a) {
    const int year =
        a.yearOption->count() == 0 ? YearOf(env.today) : ParseYearArgument(a.year, env.language);
    std::vector<ListedStateHoliday> listed;
    std::string shownName;
    if (a.law) {
        const law::RegionId region = LawRegionOrThrow(a.state, env.language);
        NoteWhenNotExact(env, region, year);
        listed = ListedLawHolidays(year, region);
        shownName = law::RegionOf(region).name;
    } else {
        // Unlike the difference calculation, where an unknown text counts like "Berlin", a
        // listing for a state that does not exist would only mislead.
        const StateId state =
            StateArgumentOrThrow(a.state, UnknownStateText(a.state, env.language), env.language);
        shownName = StateNameOf(state, env.language);
        listed = ListedStateHolidays(
            StateHolidaysOfCurrentYear(state, DayFromYmd(Year{year}, Month::January, 1)));
    }
    if (!a.json) {
        for (const ListedStateHoliday& row : listed) {
            env.out << row.dayMonth << "\t" << row.name << "\n";
        }
        return kExitOk;
    }
    nlohmann::ordered_json doc;
    doc["caption"] = StateHolidaysCaption(shownName, env.language);
    doc["rows"] = nlohmann::ordered_json::array();
    for (const ListedStateHoliday& row : listed) {
        nlohmann::ordered_json item = {{"date", row.dayMonth}, {"name", row.name}};
        AddHolidayStatus(item, row.date, row.name);
        doc["rows"].push_back(std::move(item));
    }
    doc["lblTotalCount"] = "[ " + std::to_string(listed.size()) + " ]";
    doc["count"] = listed.size();
    env.out << doc.dump(2) << "\n";
    return kExitOk;
}

}  // namespace

law::RegionId LawRegionOrThrow(const std::string& text, Language language) {
    if (const auto region = law::FindRegion(text)) return *region;
    throw BadInput(TextS(TextId::UnknownLawRegion, language) + ": \"" + text + "\" (" +
                   TextS(TextId::CliSee, language) + ": qwdatecalc-cli states --law)");
}

void NoteWhenNotExact(const CliEnv& env, law::RegionId region, int year) {
    const law::Region& r = law::RegionOf(region);
    if (year >= r.exactFromYear) return;
    env.err << Text(TextId::LawExactFrom, env.language) << " " << r.exactFromYear << ": " << r.name
            << "\n";
}

void RegisterStatesCommands(CLI::App& app, std::vector<Command>& commands) {
    struct StatesArgs {
        bool law = false;
        bool json = false;
    };
    auto statesArgs = std::make_shared<StatesArgs>();
    CLI::App* states = app.add_subcommand("states", "List the state selector entries");
    states->fallthrough();
    states->add_flag("--law", statesArgs->law,
                     "The entries of the law-by-year mode: code and name per line");
    states->add_flag("--json", statesArgs->json, "Print one JSON object");
    commands.push_back({states, [statesArgs](const CliEnv& env) {
                            return PrintStates(env, statesArgs->law, statesArgs->json);
                        }});

    auto options = std::make_shared<StateHolidaysArgs>();
    CLI::App* holidays = app.add_subcommand(
        "state-holidays", "List the statutory holidays of a year (default: today's) for one entry");
    holidays->fallthrough();
    holidays
        ->add_option("STATE", options->state,
                     "An entry of `states` (any case), BY or DE-BY; with --law a code, state "
                     "code or name")
        ->required();
    options->yearOption =
        holidays->add_option("YEAR", options->year, "The year, 100 to 9999 (default: today's)");
    holidays->add_flag("--law", options->law, "Holidays by year under each state's law");
    holidays->add_flag("--json", options->json, "Print one JSON object");
    commands.push_back(
        {holidays, [options](const CliEnv& env) { return PrintStateHolidays(env, *options); }});
}

}  // namespace qw::cli

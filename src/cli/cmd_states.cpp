// `states` and `state-holidays`: the entries of the state selector (or of the law-by-year
// mode) and the statutory holidays of one of them in a year.

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/error_line.h"
#include "cli/holiday_json.h"
#include "cli/state_argument.h"
#include "cli/terminal_text.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_holidays_of_current_year.h"
#include "engine/holidays/state_names.h"
#include "engine/holidayviews/icalendar_export.h"
#include "engine/holidayviews/state_icalendar_export.h"
#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"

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
            env.out << region.code << "\t" << law::RegionName(region, env.language) << "\n";
        }
        return kExitOk;
    }
    nlohmann::ordered_json doc;
    doc["states"] = nlohmann::ordered_json::array();
    for (const law::Region& region : law::Regions()) {
        doc["states"].push_back({{"code", region.code},
                                 {"abbrev", region.abbrev},
                                 {"name", law::RegionName(region, env.language)},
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
    std::string ics;
    CLI::Option* icsOption = nullptr;
};

// The place a state-holidays run lists: an entry of the law by year or of the fixed table.
struct ListedPlace {
    std::optional<law::RegionId> region;
    StateId state = StateId::AllUniform;
    std::string name;
    std::string code;  // makes the calendar's UIDs

    std::vector<ListedStateHoliday> Holidays(int year) const {
        if (region) return ListedLawHolidays(year, *region);
        return ListedStateHolidays(
            StateHolidaysOfCurrentYear(state, DayFromYmd(Year{year}, Month::January, 1)));
    }
};

ListedPlace PlaceOf(const StateHolidaysArgs& a, Language language) {
    ListedPlace place;
    if (a.law) {
        place.region = LawRegionOrThrow(a.state, language);
        place.name = law::RegionName(law::RegionOf(*place.region), language);
        place.code = law::RegionOf(*place.region).code;
        return place;
    }
    // Unlike the difference calculation, where an unknown text counts like "Berlin", a
    // listing for a state that does not exist would only mislead.
    place.state = StateArgumentOrThrow(a.state, UnknownStateText(a.state, language), language);
    place.name = StateNameOf(place.state, language);
    // The fixed entry's days are those of the same area: one UID per day and area.
    place.code = law::RegionOf(law::RegionOfFixedEntry(place.state)).code;
    return place;
}

// The calendar file, written year by year through the safe writer ("-": standard output).
int WriteStateICalendar(const CliEnv& env, const StateHolidaysArgs& a, const ListedPlace& place,
                        const YearRange& years) {
    const std::string period = years.from == years.to
                                   ? std::to_string(years.from)
                                   : std::to_string(years.from) + "-" + std::to_string(years.to);
    const bool toStdout = a.ics == "-";
    files::FileWriter file(a.ics);
    bool ok = toStdout || file.Open();
    const auto write = [&](const std::string& bytes) {
        if (toStdout) {
            env.out << bytes;
        } else {
            ok = ok && file.Write(bytes);
        }
    };
    write(StateICalendarBegin(place.name, period, env.language));
    for (int year = years.from; ok && year <= years.to; ++year) {
        write(StateICalendarEvents(place.Holidays(year), place.code, place.name, env.language,
                                   env.utcStamp));
    }
    write(ICalendarEnd());
    if (toStdout) return kExitOk;
    // A backup of a killed run is the only copy of a file's old content: name it.
    for (const std::string& backup : file.StaleBackups()) {
        env.err << Text(TextId::StaleBackupFound, env.language) << " " << EscapedForTerminal(backup)
                << "\n";
    }
    if (ok && file.Finish() && file.Commit()) return kExitOk;
    file.Discard();
    PrintError(env.err, files::WriteFailureMessage(a.ics, file.Failure(), env.language));
    return kExitFailed;
}

nlohmann::ordered_json JsonOf(const ListedPlace& place,
                              const std::vector<ListedStateHoliday>& listed, Language language) {
    nlohmann::ordered_json doc;
    doc["caption"] = StateHolidaysCaption(place.name, language);
    doc["rows"] = nlohmann::ordered_json::array();
    for (const ListedStateHoliday& row : listed) {
        nlohmann::ordered_json item = {{"date", row.dayMonth}, {"name", row.name}};
        AddHolidayStatus(item, row.date, row.name);
        doc["rows"].push_back(std::move(item));
    }
    doc["lblTotalCount"] = "[ " + std::to_string(listed.size()) + " ]";
    doc["count"] = listed.size();
    return doc;
}

int PrintStateHolidays(const CliEnv& env, const StateHolidaysArgs& a) {
    const int thisYear = YearOf(env.today);
    const YearRange years = a.yearOption->count() == 0 ? YearRange{thisYear, thisYear, false}
                                                       : ParseYearsArgument(a.year, env.language);
    const ListedPlace place = PlaceOf(a, env.language);
    if (place.region) NoteWhenNotExact(env, *place.region, years.from);
    if (a.icsOption->count() > 0) {
        if (a.ics.empty()) {
            throw BadInput(files::WriteFailureMessage(
                "", files::WriteFailure{files::WriteFailure::Kind::System, ENOENT}, env.language));
        }
        if (a.ics.size() > 1 && a.ics.front() == '-') {
            throw BadInput(TextS(TextId::FileNameLooksLikeOption, env.language) + " " + a.ics +
                           " (./" + a.ics + ")");
        }
        if (a.ics == "-" && a.json) throw BadInput(TextS(TextId::CliOneStdout, env.language));
        const int status = WriteStateICalendar(env, a, place, years);
        if (status != kExitOk || a.ics == "-") return status;
    }
    if (a.json && years.isRange) env.out << "[\n";
    for (int year = years.from; year <= years.to; ++year) {
        const std::vector<ListedStateHoliday> listed = place.Holidays(year);
        if (!a.json) {
            // Rows of several years carry their year.
            for (const ListedStateHoliday& row : listed) {
                env.out << (years.isRange ? ShortDate(row.date) : row.dayMonth) << "\t" << row.name
                        << "\n";
            }
        } else if (!years.isRange) {
            env.out << JsonOf(place, listed, env.language).dump(2) << "\n";
        } else {
            WriteIndented(env.out, JsonOf(place, listed, env.language).dump(2));
            env.out << (year < years.to ? ",\n" : "\n]\n");
        }
    }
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
    env.err << Text(TextId::LawExactFrom, env.language) << " " << r.exactFromYear << ": "
            << law::RegionName(r, env.language) << "\n";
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
    options->yearOption = holidays->add_option(
        "YEAR", options->year, "The year, 100 to 9999, or FROM..TO (default: today's year)");
    holidays->add_flag("--law", options->law, "Holidays by year under each state's law");
    holidays->add_flag("--json", options->json, "Print one JSON object");
    options->icsOption = holidays->add_option(
        "--ics", options->ics,
        "Also write the holidays as an iCalendar file (.ics); - prints it instead of the list");
    commands.push_back(
        {holidays, [options](const CliEnv& env) { return PrintStateHolidays(env, *options); }});
}

}  // namespace qw::cli

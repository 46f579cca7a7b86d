// qwdatecalc-cli tax-year YEAR: the working days of a tax year at the office and at home,
// the home-office allowance and, with --km, the distance allowance; a month table as CSV.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/error_line.h"
#include "cli/pattern_options.h"
#include "cli/state_argument.h"
#include "cli/terminal_text.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"
#include "engine/taxyear/tax_year.h"
#include "engine/taxyear/tax_year_report.h"
#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"

namespace qw::cli {
namespace {

constexpr std::string_view kStandardOutput = "-";

struct TaxYearArgs {
    std::string year;
    std::string state;
    CLI::Option* stateOption = nullptr;
    bool law = false;
    std::string km;
    CLI::Option* kmOption = nullptr;
    std::string csv;
    CLI::Option* csvOption = nullptr;
    bool json = false;
    PatternArgs pattern;
};

struct ChosenPlace {
    HolidayPlace place;
    std::string name;
};

ChosenPlace ChoosePlace(const TaxYearArgs& a, Language language) {
    const bool given = a.stateOption->count() > 0;
    if (a.law) {
        const law::RegionId region =
            given ? LawRegionOrThrow(a.state, language) : law::RegionId::AllStates;
        return {region, std::string(law::RegionName(law::RegionOf(region), language))};
    }
    const StateId state =
        given
            ? StateArgumentOrThrow(
                  a.state, TextS(TextId::CliUnknownStateChoice, language) + " \"" + a.state + "\"",
                  language)
            : StateId::AllUniform;
    return {state, StateNameOf(state, language)};
}

// A whole number of kilometres, 1 to 1000, written in digits only.
std::optional<int> DistanceOf(const TaxYearArgs& a, Language language) {
    if (a.kmOption->count() == 0) return std::nullopt;
    const bool digits = !a.km.empty() && a.km.size() <= 4 &&
                        a.km.find_first_not_of("0123456789") == std::string::npos;
    const int km = digits ? std::stoi(a.km) : 0;
    if (km < kMinDistanceKm || km > kMaxDistanceKm) {
        throw BadInput(TextS(TextId::TaxKmRange, language) + " --km " + a.km);
    }
    return km;
}

void CheckCsvName(const TaxYearArgs& a, Language language) {
    if (a.csvOption->count() == 0) return;
    if (a.csv.empty()) {
        throw BadInput(files::WriteFailureMessage(
            "", files::WriteFailure{files::WriteFailure::Kind::System, ENOENT}, language));
    }
    // "--csv --json" would otherwise write a file named "--json" and skip the JSON.
    if (a.csv.size() > 1 && a.csv.front() == '-') {
        throw BadInput(TextS(TextId::FileNameLooksLikeOption, language) + " " + a.csv + " (./" +
                       a.csv + ")");
    }
    if (a.csv == kStandardOutput && a.json) {
        throw BadInput(TextS(TextId::CliOneStdout, language));
    }
}

// Euros as a JSON number with two decimals, from whole cents: 62400 -> 624.00.
std::string EuroJson(std::int64_t cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

void AddDays(nlohmann::ordered_json& json, const TaxDayCounts& days) {
    json["workdays"] = days.workdays;
    json["absence_days"] = days.absenceDays;
    json["closing_days"] = days.closingDays;
    json["office_days"] = days.officeDays;
    json["home_office_days"] = days.homeOfficeDays;
}

std::string JsonOf(const TaxYearResult& result) {
    nlohmann::ordered_json doc;
    doc["year"] = result.year;
    AddDays(doc, result.days);
    doc["home_office_cap"] = result.cap->maxDays;
    doc["home_office_days_counted"] = result.homeOfficeDaysCounted;
    doc["months"] = nlohmann::ordered_json::array();
    for (const TaxMonth& month : result.months) {
        nlohmann::ordered_json row;
        row["month"] = month.month;
        AddDays(row, month.days);
        doc["months"].push_back(row);
    }
    doc["home_office_days_over_cap"] = result.homeOfficeDaysOverCap;
    // The amounts are written by hand: a double would print 624.0, and money wants 624.00.
    std::string text = doc.dump(2);
    text.erase(text.size() - 2);  // "\n}"
    text += ",\n  \"home_office_allowance\": " + EuroJson(result.homeOfficeAllowanceCents);
    if (result.distanceKm) {
        text += ",\n  \"distance_allowance\": ";
        text += result.distanceAllowanceCents ? EuroJson(*result.distanceAllowanceCents) : "null";
    }
    return text + "\n}";
}

int WriteCsv(const CliEnv& env, const std::string& path, const std::string& bytes) {
    std::vector<std::string> backups;
    const std::vector<files::FileContent> outputs{{path, bytes}};
    const auto failed = files::WriteFiles(outputs, &backups);
    // A backup of a killed run is the only copy of a file's old content: name it.
    std::sort(backups.begin(), backups.end());
    backups.erase(std::unique(backups.begin(), backups.end()), backups.end());
    for (const std::string& backup : backups) {
        env.err << Text(TextId::StaleBackupFound, env.language) << " " << EscapedForTerminal(backup)
                << "\n";
    }
    if (failed) {
        PrintError(env.err, files::WriteFailureMessage(path, failed->failure, env.language));
        return kExitFailed;
    }
    return kExitOk;
}

int RunTaxYear(const TaxYearArgs& a, const CliEnv& env) {
    const int year = ParseYearArgument(a.year, env.language);
    if (!IsTaxYear(year)) {
        std::string refusal = TextS(TextId::TaxYearTooEarly, env.language);
        refusal.replace(refusal.find("%1"), 2, std::to_string(FirstHomeOfficeYear()));
        throw BadInput(refusal + " " + a.year);
    }
    const std::optional<int> km = DistanceOf(a, env.language);
    const ChosenPlace place = ChoosePlace(a, env.language);
    CheckCsvName(a, env.language);
    CountOptions options;
    options.pattern = PatternOf(a.pattern, env.language);
    if (const auto* region = std::get_if<law::RegionId>(&place.place)) {
        NoteWhenNotExact(env, *region, year);
    }

    const TaxYearResult result = TaxYear(year, place.place, options, km);
    if (a.csvOption->count() > 0) {
        const std::string bytes = TaxYearCsvBytes(result, env.language);
        if (a.csv == kStandardOutput) {
            env.out << bytes;
            return kExitOk;
        }
        if (const int status = WriteCsv(env, a.csv, bytes); status != kExitOk) return status;
    }
    if (a.json) {
        env.out << JsonOf(result) << "\n";
    } else {
        for (const std::string& line : TaxYearReportLines(result, place.name, env.language)) {
            env.out << line << "\n";
        }
    }
    return kExitOk;
}

}  // namespace

void RegisterTaxYearCommand(CLI::App& app, std::vector<Command>& commands) {
    auto args = std::make_shared<TaxYearArgs>();
    CLI::App* sub = app.add_subcommand(
        "tax-year",
        "Working days of a tax year at the office and at home, the home-office allowance and "
        "the distance allowance, by month");
    sub->add_option("YEAR", args->year, "The year, from 2020 (the first home-office allowance)")
        ->required();
    args->stateOption = sub->add_option(
        "--state", args->state,
        "The holiday selector entry as for diff; with --law a code (DE-NW), state code or name");
    sub->add_flag("--law", args->law, "Holidays by year under each state's law");
    args->kmOption = sub->add_option("--km", args->km,
                                     "One-way distance to work in whole km (1 to 1000): adds the "
                                     "distance allowance of the office days");
    args->csvOption = sub->add_option(
        "--csv", args->csv, "Also write the month table as a CSV file (;); - prints it instead");
    sub->add_flag("--json", args->json, "Print one JSON object");
    AddPatternOptions(*sub, args->pattern);
    commands.push_back({sub, [args](const CliEnv& env) { return RunTaxYear(*args, env); }});
}

}  // namespace qw::cli

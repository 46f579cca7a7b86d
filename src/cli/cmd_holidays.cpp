// `holidays YEAR` or `holidays FROM..TO`: the holiday lists of the years, as text or
// JSON, and their text file, Outlook import file and iCalendar file (one file for all
// years of a range).

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "cli/date_argument.h"
#include "cli/error_line.h"
#include "cli/holiday_json.h"
#include "cli/terminal_text.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"
#include "engine/holidayviews/icalendar_export.h"
#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"

namespace qw::cli {
namespace {

constexpr TextId kBadRangeText = TextId::CliInvalidYearRange;
constexpr TextId kRangeBackwardsText = TextId::CliLastYearBeforeFirst;
constexpr TextId kOneStandardOutputText = TextId::CliOneStdout;
constexpr std::string_view kStandardOutput = "-";

struct FileOption {
    std::string path;
    CLI::Option* option = nullptr;
    bool Given() const { return option->count() > 0; }
};

struct HolidaysOptions {
    std::string year;  // "2024" or "2024..2026"
    bool json = false;
    FileOption hol;
    FileOption txt;
    FileOption ics;
    std::string encoding = "windows-1252";  // of the .txt file
    bool law = false;
};

std::string BadYearMessage(const std::string& year, Language language) {
    if (language == Language::German) {
        return "Ungültiges Jahr: \"" + year + "\" (eine ganze Zahl von 100 bis 9999)";
    }
    return "Invalid year: \"" + year + "\" (a whole number from 100 to 9999)";
}

nlohmann::ordered_json JsonOf(const HolidayList& list) {
    nlohmann::ordered_json doc;
    doc["year"] = list.year;
    doc["rows"] = nlohmann::ordered_json::array();
    for (const HolidayListRow& row : list.rows) {
        nlohmann::ordered_json item = {{"date", row.dateText}, {"weekday", row.weekday},
                                       {"name", row.name},     {"remark", row.remark},
                                       {"today", row.today},   {"iso_date", IsoDate(row.date)}};
        AddHolidayStatus(item, row.date, row.name);
        doc["rows"].push_back(std::move(item));
    }
    doc["lblNationalCalendar"] = list.countCaption;
    doc["lblSchaltjahr"] = list.leapYearCaption;
    doc["values"] = {{"count", list.rows.size()}, {"leap_year", IsLeapYear(list.year)}};
    return doc;
}

int RunHolidays(const CliEnv& env, const HolidaysOptions& options) {
    const YearRange years = ParseYearsArgument(options.year, env.language);
    const auto listOf = [&](int year) {
        return FillHolidayList(year, env.language, env.today, options.law);
    };
    // "-" as a file sends its bytes to standard output instead of the listing.
    const int toStdout = (options.hol.path == kStandardOutput ? 1 : 0) +
                         (options.txt.path == kStandardOutput ? 1 : 0) +
                         (options.ics.path == kStandardOutput ? 1 : 0);
    if (toStdout > 1 || (toStdout == 1 && options.json)) {
        throw BadInput(TextS(kOneStandardOutputText, env.language));
    }
    std::string stdoutBytes;

    for (const FileOption* file : {&options.hol, &options.txt, &options.ics}) {
        if (file->Given() && file->path.empty()) {
            throw BadInput(files::WriteFailureMessage(
                "", files::WriteFailure{files::WriteFailure::Kind::System, ENOENT}, env.language));
        }
        // "--txt --json" would otherwise write a file named "--json" and skip the JSON.
        if (file->Given() && file->path.size() > 1 && file->path.front() == '-') {
            throw BadInput(TextS(TextId::FileNameLooksLikeOption, env.language) + " " + file->path +
                           " (./" + file->path + ")");
        }
    }
    if (options.hol.Given() || options.txt.Given() || options.ics.Given()) {
        // One file holds every year of a range.
        std::vector<HolidayListRow> rows;
        for (int year = years.from; year <= years.to; ++year) {
            std::vector<HolidayListRow> yearRows = listOf(year).rows;
            std::move(yearRows.begin(), yearRows.end(), std::back_inserter(rows));
        }
        const std::string period =
            years.from == years.to ? std::to_string(years.from)
                                   : std::to_string(years.from) + "-" + std::to_string(years.to);
        std::vector<files::FileContent> outputs;
        if (options.hol.Given()) {
            outputs.push_back({options.hol.path, CalendarImportFileBytes(rows, env.language)});
        }
        if (options.txt.Given()) {
            const TextFileEncoding encoding = options.encoding == "utf-8"
                                                  ? TextFileEncoding::Utf8
                                                  : TextFileEncoding::Windows1252;
            outputs.push_back({options.txt.path, HolidayListFileBytes(rows, encoding)});
        }
        if (options.ics.Given()) {
            outputs.push_back(
                {options.ics.path, BuildICalendar(rows, period, env.language, env.utcStamp)});
        }
        // "-" goes to standard output; the files are written all or none.
        const auto printed = std::find_if(outputs.begin(), outputs.end(),
                                          [](const auto& o) { return o.path == kStandardOutput; });
        if (printed != outputs.end()) {
            stdoutBytes = std::move(printed->bytes);
            outputs.erase(printed);
        }
        std::vector<std::string> backups;
        const auto failed = files::WriteFiles(outputs, &backups);
        // A backup of a killed run is the only copy of a file's old content: name it.
        std::sort(backups.begin(), backups.end());
        backups.erase(std::unique(backups.begin(), backups.end()), backups.end());
        for (const std::string& backup : backups) {
            env.err << Text(TextId::StaleBackupFound, env.language) << " "
                    << EscapedForTerminal(backup) << "\n";
        }
        if (failed) {
            PrintError(env.err, files::WriteFailureMessage(outputs[failed->index].path,
                                                           failed->failure, env.language));
            return kExitFailed;
        }
    }

    if (toStdout == 1) {
        env.out << stdoutBytes;
        return kExitOk;
    }

    // Year by year, so a range of thousands of years is never held whole.
    if (options.json && years.isRange) env.out << "[\n";
    for (int year = years.from; year <= years.to; ++year) {
        const HolidayList list = listOf(year);
        if (!options.json) {
            for (const HolidayListRow& row : list.rows) env.out << HolidayRowText(row) << "\n";
        } else if (!years.isRange) {
            env.out << JsonOf(list).dump(2) << "\n";
        } else {
            WriteIndented(env.out, JsonOf(list).dump(2));
            env.out << (year < years.to ? ",\n" : "\n]\n");
        }
    }
    return kExitOk;
}

}  // namespace

YearRange ParseYearsArgument(const std::string& text, Language language) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        const int year = ParseYearArgument(text, language);
        return {year, year, false};
    }
    const YearRange range{ParseYearArgument(text.substr(0, dots), language),
                          ParseYearArgument(text.substr(dots + 2), language), true};
    if (range.to < range.from) {
        throw BadInput(TextS(kBadRangeText, language) + " \"" + text + "\" (" +
                       TextS(kRangeBackwardsText, language) + ")");
    }
    return range;
}

int ParseYearArgument(const std::string& text, Language language) {
    int year = 0;
    // At most four digits, as the year field of the window takes: "02024" is refused whole
    // rather than read as another year, "0999" is 999.
    const bool digitsOnly = !text.empty() && text.size() <= 4 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
    const char* end = text.data() + text.size();
    if (!digitsOnly || std::from_chars(text.data(), end, year).ptr != end ||
        !IsHolidayListYear(year)) {
        throw BadInput(BadYearMessage(text, language));
    }
    return year;
}

void RegisterHolidaysCommand(CLI::App& app, std::vector<Command>& commands) {
    auto options = std::make_shared<HolidaysOptions>();
    CLI::App* sub =
        app.add_subcommand("holidays", "List the holidays of a year or years (100 to 9999)");
    sub->fallthrough();
    sub->add_option("YEAR", options->year, "The year, or the years FROM..TO (e.g. 2024..2026)")
        ->required();
    sub->add_flag("--json", options->json, "Print one JSON object");
    sub->add_flag("--law", options->law,
                  "Also list the statutory holidays of each year's law that the list has no row "
                  "for (Internationaler Frauentag, Weltkindertag, Tag der Befreiung)");
    options->hol.option = sub->add_option(
        "--hol", options->hol.path,
        "Also write the Outlook import file (.hol); - prints it instead of the list");
    options->txt.option =
        sub->add_option("--txt", options->txt.path,
                        "Also write the list as a text file; - prints it instead of the list");
    sub->add_option("--encoding", options->encoding,
                    "Encoding of the --txt file: windows-1252 (with CRLF, the default) or utf-8 "
                    "(with LF); the .hol file stays windows-1252 for Outlook")
        ->check(CLI::IsMember({"windows-1252", "utf-8"}));
    options->ics.option = sub->add_option(
        "--ics", options->ics.path,
        "Also write the list as an iCalendar file (.ics); - prints it instead of the list");
    commands.push_back({sub, [options](const CliEnv& env) { return RunHolidays(env, *options); }});
}

}  // namespace qw::cli

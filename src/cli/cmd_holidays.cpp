// `holidays YEAR`: the holiday list of a year, as text or JSON, and its text file and
// Outlook import file.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"

namespace qw::cli {
namespace {

struct HolidaysOptions {
    std::string year;
    bool json = false;
    std::string holFile;
    std::string txtFile;
};

std::string BadYearMessage(const std::string& year, Language language) {
    if (language == Language::German) {
        return "Ungültiges Jahr: \"" + year + "\" (eine ganze Zahl von 100 bis 9999)";
    }
    return "Invalid year: \"" + year + "\" (a whole number from 100 to 9999)";
}

std::string WriteFailedMessage(const std::string& path, int error, Language language) {
    const std::string reason = std::strerror(error);
    if (language == Language::German) {
        return "Datei konnte nicht geschrieben werden: " + path + " (" + reason + ")";
    }
    return "Could not write the file: " + path + " (" + reason + ")";
}

int ParseYear(const std::string& text, Language language) {
    int year = 0;
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const char* end = text.data() + text.size();
    if (!digitsOnly || std::from_chars(text.data(), end, year).ptr != end ||
        !IsHolidayListYear(year)) {
        throw BadInput(BadYearMessage(text, language));
    }
    return year;
}

// Writes `bytes` next to `path` first and renames it into place, so a failed write never
// leaves a half file behind. Returns 0 or the errno of the failure.
int WriteFileAtomically(const std::string& path, const std::string& bytes) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) return errno;
    }
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

void PrintJson(const CliEnv& env, const HolidayList& list) {
    nlohmann::ordered_json doc;
    doc["year"] = list.year;
    doc["rows"] = nlohmann::ordered_json::array();
    for (const HolidayListRow& row : list.rows) {
        doc["rows"].push_back({{"date", row.dateText},
                               {"weekday", row.weekday},
                               {"name", row.name},
                               {"remark", row.remark},
                               {"today", row.today}});
    }
    doc["lblNationalCalendar"] = list.countCaption;
    doc["lblSchaltjahr"] = list.leapYearCaption;
    env.out << doc.dump(2) << "\n";
}

int RunHolidays(const CliEnv& env, const HolidaysOptions& options) {
    const int year = ParseYear(options.year, env.language);
    const HolidayList list = FillHolidayList(year, env.language, env.today);

    const std::pair<const std::string*, std::string> files[] = {
        {&options.holFile, options.holFile.empty()
                               ? std::string()
                               : CalendarImportFileBytes(list.rows, env.language)},
        {&options.txtFile,
         options.txtFile.empty() ? std::string() : HolidayListFileBytes(list.rows)},
    };
    for (const auto& [path, bytes] : files) {
        if (path->empty()) continue;
        if (const int error = WriteFileAtomically(*path, bytes); error != 0) {
            env.err << WriteFailedMessage(*path, error, env.language) << "\n";
            return kExitFailed;
        }
    }

    if (options.json) {
        PrintJson(env, list);
    } else {
        for (const HolidayListRow& row : list.rows) env.out << HolidayRowText(row) << "\n";
    }
    return kExitOk;
}

}  // namespace

void RegisterHolidaysCommand(CLI::App& app, std::vector<Command>& commands) {
    auto options = std::make_shared<HolidaysOptions>();
    CLI::App* sub = app.add_subcommand("holidays", "List the holidays of a year (100 to 9999)");
    sub->fallthrough();
    sub->add_option("YEAR", options->year, "The year")->required();
    sub->add_flag("--json", options->json, "Print one JSON object");
    sub->add_option("--hol", options->holFile, "Also write the Outlook import file (.hol)");
    sub->add_option("--txt", options->txtFile, "Also write the list as a text file");
    commands.push_back({sub, [options](const CliEnv& env) { return RunHolidays(env, *options); }});
}

}  // namespace qw::cli

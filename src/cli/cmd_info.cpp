// qwdatecalc-cli info DATE [--json]: the date-information sheet of one date.

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "cli/date_argument.h"
#include "engine/dateinfo/date_info_report.h"
#include "engine/dateinfo/date_info_sheet.h"

namespace qw::cli {
namespace {

constexpr TextId kNotADateText = TextId::NotADate;
constexpr TextId kNoHolidayText = TextId::No;

struct InfoOptions {
    std::string date;
    bool json = false;
};

// The number a sheet text starts with ("29 (Februar)" gives 29).
long LeadingNumber(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

// The sheet as typed values: numbers as JSON numbers, the date in ISO 8601, the weekday as
// ISO 8601 counts it (Monday 1 .. Sunday 7).
nlohmann::ordered_json TypedValues(Day day, const DateInfoSheet& sheet, Language language) {
    nlohmann::ordered_json v;
    v["date"] = IsoDate(day);
    v["weekday"] = MondayFirstNumber(WeekdayOf(day));
    v["day"] = DayOfMonth(day);
    v["month"] = MonthOf(day);
    v["year"] = YearOf(day);
    v["calendar_week"] = LeadingNumber(sheet.calendarWeek);
    v["day_of_the_year"] = LeadingNumber(sheet.dayOfTheYear);
    v["holiday"] = sheet.holiday != Text(kNoHolidayText, language);
    v["days_of_month"] = LeadingNumber(sheet.daysOfMonth);
    v["weeks_of_year"] = LeadingNumber(sheet.weeksOfYear);
    v["days_of_year"] = LeadingNumber(sheet.daysOfYear);
    v["leap_year"] = IsLeapYear(YearOf(day));
    v["quarter"] = QuarterOf(day);
    return v;
}

int RunInfo(const InfoOptions& options, const CliEnv& env) {
    const auto day = ParseDateArgument(options.date);
    if (!day) throw BadInput(TextS(kNotADateText, env.language) + ": " + options.date);
    const DateInfoSheet sheet = DateInfoSheetOf(*day, env.language);
    if (options.json) {
        nlohmann::ordered_json object;
        object["mskDateInfo"] = ShortDate(*day);
        for (const DateInfoField& field : kDateInfoFields) {
            object[std::string(field.control)] = sheet.*field.member;
        }
        object["values"] = TypedValues(*day, sheet, env.language);
        env.out << object.dump(2) << "\n";
    } else {
        for (const std::string& line : DateInfoReportLines(*day, sheet, env.language)) {
            env.out << line << "\n";
        }
    }
    return kExitOk;
}

}  // namespace

void RegisterInfoCommand(CLI::App& app, std::vector<Command>& commands) {
    auto options = std::make_shared<InfoOptions>();
    CLI::App* info = app.add_subcommand("info", "The date-information sheet of one date");
    info->add_option("DATE", options->date, "The date, TT.MM.JJJJ or YYYY-MM-DD")->required();
    info->add_flag("--json", options->json, "Print the sheet fields as one JSON object");
    commands.push_back({info, [options](const CliEnv& env) { return RunInfo(*options, env); }});
}

}  // namespace qw::cli

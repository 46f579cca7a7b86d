#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli_run.h"

namespace qw::cli {
namespace {

using InfoRun = test::CliRun;

TEST(InfoCommand, PrintsTheFifteenLineReport) {
    const InfoRun r = test::RunArgs({"--lang", "de", "info", "1.1.2010"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string expected =
        "Datum: 01.01.2010\n"
        "Wochentag: Freitag (01.)\n"
        "Monat: Januar (01.)\n"
        "Jahr: 2010\n"
        "Kalenderwoche: 53\n"
        "Tag des Jahres: 1\n";
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 15);
    EXPECT_NE(r.out.find("\nWochen des Jahres:  52 (2010)\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nSchaltjahr: Nein (Februar = 28 Tage)\nQuartal: I (1)\n"),
              std::string::npos);
}

TEST(InfoCommand, JsonHasThePickerAndTheThirteenFields) {
    const InfoRun r = test::RunArgs({"--lang", "en", "info", "29/02/2024", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json.size(), 15u);  // and "values", the same as typed values
    EXPECT_EQ(json["mskDateInfo"], "29.02.2024");
    EXPECT_EQ(json["txtWeekday"], "Thursday (29.)");
    EXPECT_EQ(json["txtMonthName"], "February (02.)");
    EXPECT_EQ(json["txtCalendarWeek"], "9");
    EXPECT_EQ(json["txtDaysOfMonth"], "29 (February)");
    EXPECT_EQ(json["txtdaysofyear"], "366 (2024)");
    EXPECT_EQ(json["txtSchaltJahrInfo"], "Leap year: Yes (Februara = 29 days)");
    EXPECT_EQ(json["txtQuartal"], "I (1)");
    EXPECT_EQ(json["txtTierkreiszeichen"], "Pisces");
}

// "holiday" is a day off by law at the place; the list's other days are observances.
TEST(InfoCommand, JsonTellsHolidaysFromObservances) {
    const struct {
        std::vector<std::string> args;
        bool holiday;
        const char* holidayName;     // nullptr: no key
        const char* observanceName;  // nullptr: "observance" false, no name
    } cases[] = {
        {{"2024-12-25"}, true, "1. Weihnachtstag", nullptr},
        {{"2024-02-14"}, false, nullptr, "Valentinstag, Aschermittwoch"},
        {{"2024-03-31"},
         false,
         nullptr,
         "Ostersonntag, Beginn der Sommerzeit / Ende der Winterzeit"},
        {{"2024-03-31", "--state", "BB"},
         true,
         "Ostersonntag",
         "Beginn der Sommerzeit / Ende der Winterzeit"},
        {{"2024-08-15"}, false, nullptr, "Mariä Himmelfahrt"},
        {{"2024-08-15", "--state", "DE-BY-MH"}, true, "Mariä Himmelfahrt", nullptr},
        {{"2024-03-08", "--state", "BE"}, true, "Internationaler Frauentag", nullptr},
        {{"2024-03-05"}, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--lang", "en", "info", "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const InfoRun r = test::RunArgs(args);
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args.back() : ""));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto values = nlohmann::json::parse(r.out)["values"];
        EXPECT_EQ(values["holiday"], c.holiday);
        EXPECT_EQ(values.contains("holiday_name"), c.holidayName != nullptr);
        if (c.holidayName != nullptr) {
            EXPECT_EQ(values["holiday_name"], c.holidayName);
        }
        EXPECT_EQ(values["observance"], c.observanceName != nullptr);
        if (c.observanceName != nullptr) {
            EXPECT_EQ(values["observance_name"], c.observanceName);
        }
    }
    const InfoRun bad = test::RunArgs({"--lang", "en", "info", "2024-01-01", "--state", "XX"});
    EXPECT_EQ(bad.status, 2);
}

TEST(InfoCommand, ANonDateIsRefusedInTheChosenLanguage) {
    const struct {
        const char* lang;
        const char* date;
        const char* message;
    } cases[] = {{"de", "31.02.2024", "Kein gültiges Datum"},
                 {"en", "morgen", "Not a valid date"},
                 {"de", "01.01.10000", "Kein gültiges Datum"},
                 {"en", "", "Not a valid date"}};
    for (const auto& c : cases) {
        const InfoRun r = test::RunArgs({"--lang", c.lang, "info", c.date});
        EXPECT_EQ(r.status, 2) << c.date;
        EXPECT_TRUE(r.out.empty()) << c.date;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(InfoCommand, MissingDateIsAUsageError) {
    const InfoRun r = test::RunArgs({"info"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
}

}  // namespace
}  // namespace qw::cli

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli_run.h"

namespace qw::cli {
namespace {

using CliResult = test::CliRun;
using test::RunArgs;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StatesCli, SelectorEntriesInSelectorOrder) {
    const auto de = SplitLines(RunArgs({"states", "--lang", "de"}).out);
    ASSERT_EQ(de.size(), 20u);
    EXPECT_EQ(de[0], "<Alle einheitlichen>");
    EXPECT_EQ(de[1], "Baden-Württemberg");
    EXPECT_EQ(de[19], "Thüringen (+ Fronleichnahm)");
    const auto en = SplitLines(RunArgs({"--lang", "en", "states"}).out);
    ASSERT_EQ(en.size(), 20u);
    EXPECT_EQ(en[0], "<All uniform>");
    EXPECT_TRUE(std::equal(de.begin() + 1, de.end(), en.begin() + 1));
}

TEST(StatesCli, StateHolidaysOfTodaysYear) {
    const CliResult r =
        RunArgs({"state-holidays", "Bayern", "--today", "15.06.2010", "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = SplitLines(r.out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "01.01.\tNeujahr");
    EXPECT_EQ(lines[4], "13.05.\tChristi Himmelfahrt");  // above 1 May, the table's order
    EXPECT_EQ(lines[5], "01.05.\tMaifeiertag / Tag der Arbeit");
}

TEST(StatesCli, StateHolidaysJson) {
    const CliResult r = RunArgs(
        {"state-holidays", "<All uniform>", "--json", "--lang", "en", "--today", "01.03.2024"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["caption"], "Holidays for <All uniform>");
    EXPECT_EQ(doc["rows"].size(), 10u);
    EXPECT_EQ(doc["rows"][1]["date"], "06.01.");
    EXPECT_EQ(doc["rows"][1]["name"], "Heiligen drei Könige");
    EXPECT_EQ(doc["lblTotalCount"], "[ 10 ]");
    EXPECT_EQ(doc["count"], 10);
    EXPECT_EQ(doc["rows"][1]["iso_date"], "2024-01-06");
    EXPECT_EQ(doc["rows"][1]["year"], 2024);
    EXPECT_EQ(doc["rows"][1]["kind"], "statutory");
    EXPECT_EQ(doc["rows"][1]["statutory_in"], nlohmann::json::parse(R"(["BW", "BY", "ST"])"));
    EXPECT_EQ(doc["rows"][0]["statutory_in"], "all");

    // Under the law of the year: Berlin's Women's Day, kept there alone.
    const CliResult berlin = RunArgs({"state-holidays", "BE", "2024", "--law", "--json"});
    ASSERT_EQ(berlin.status, 0) << berlin.err;
    const auto rows = nlohmann::json::parse(berlin.out)["rows"];
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1]["name"], "Internationaler Frauentag");
    EXPECT_EQ(rows[1]["statutory_in"], nlohmann::json::parse(R"(["BE", "MV"])"));
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// One state's days off by law as calendar events, with UIDs of day and place.
TEST(StatesCli, StatutoryHolidaysAsCalendar) {
    const CliResult r = RunArgs({"--lang", "de", "--today", "01.01.2024", "state-holidays", "BE",
                                 "2024..2025", "--law", "--ics", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(r.out.find("X-WR-CALNAME:Feiertage für Berlin 2024-2025\r\n"), std::string::npos);
    // 2024: ten days; 2025: eleven, with the 80th anniversary of the end of the war.
    EXPECT_EQ(Count(r.out, "BEGIN:VEVENT\r\n"), 21u);
    EXPECT_NE(r.out.find("UID:20240308-de-be@qwdatecalc.example\r\nDTSTAMP:20240101T000000Z\r\n"
                         "DTSTART;VALUE=DATE:20240308\r\nDTEND;VALUE=DATE:20240309\r\n"
                         "SUMMARY:Internationaler Frauentag\r\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("UID:20250508-de-be@qwdatecalc.example\r\n"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 15), "END:VCALENDAR\r\n");
    EXPECT_EQ(Count(r.out, "CATEGORIES:Gesetzlicher Feiertag\r\n"), 21u);

    // Another state gets UIDs of its own on the same days; one year is part of the range.
    const CliResult hamburg =
        RunArgs({"--lang", "de", "state-holidays", "HH", "2024", "--law", "--ics", "-"});
    EXPECT_NE(hamburg.out.find("UID:20240101-de-hh@qwdatecalc.example\r\n"), std::string::npos);
    EXPECT_NE(hamburg.out.find("UID:20241031-de-hh@"), std::string::npos);  // Reformationstag

    const CliResult both =
        RunArgs({"--lang", "en", "state-holidays", "BE", "2024", "--law", "--ics", "-", "--json"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
    const CliResult unwritable = RunArgs({"--lang", "en", "state-holidays", "BE", "2024", "--law",
                                          "--ics", "/nonexistent-folder/be.ics"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err.rfind("qwdatecalc-cli: Could not write the file: ", 0), 0u);
    EXPECT_EQ(unwritable.out, "");
}

TEST(StatesCli, UnknownStateIsRefused) {
    // Other spellings of an entry ("bayern", the first entry in the other language) are
    // accepted; see the script conventions test.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"state-holidays", "Atlantis", "--lang", "de"},
                                               {"state-holidays", "bayernn", "--lang", "de"},
                                               {"state-holidays", "<Alle>", "--lang", "en"}}) {
        const CliResult r = RunArgs(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace qw::cli

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli_run.h"

namespace qw::cli {
namespace {

using test::CliRun;
using test::RunArgs;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LawCli, HamburgHas251WorkingDaysIn2025) {
    const CliRun r =
        RunArgs({"diff", "01.01.2025", "31.12.2025", "--law", "--state", "DE-HH", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["txtWorkdays"], "251");
    EXPECT_EQ(doc["txtFeiertageErgebnis"], "10");
    EXPECT_EQ(doc["law"], true);
    EXPECT_EQ(doc["state"], "DE-HH");
    EXPECT_TRUE(r.err.empty());

    // The fixed table does not know Hamburg's Reformationstag.
    const CliRun fixed =
        RunArgs({"diff", "01.01.2025", "31.12.2025", "--state", "Hamburg", "--json"});
    const auto fixedDoc = nlohmann::json::parse(fixed.out);
    EXPECT_EQ(fixedDoc["txtWorkdays"], "252");
    EXPECT_EQ(fixedDoc["law"], false);
    EXPECT_EQ(fixedDoc["state"], "Hamburg");
}

TEST(LawCli, StateByCodeAbbrevOrNameInAnyCase) {
    for (const char* state : {"DE-HH", "de-hh", "HH", "hamburg", "HAMBURG"}) {
        const CliRun r =
            RunArgs({"diff", "01.01.2025", "31.12.2025", "--law", "--state", state, "--json"});
        ASSERT_EQ(r.status, 0) << state << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["state"], "DE-HH") << state;
    }
    // Without --state the entry common to every state.
    const CliRun common = RunArgs({"diff", "01.01.2025", "31.12.2025", "--law", "--json"});
    EXPECT_EQ(nlohmann::json::parse(common.out)["state"], "DE");
}

// Both modes fold the typed name the same way: umlaut, two letters or bare letter, any case,
// blank or hyphen.
TEST(LawCli, StateNamesAreFoldedAlikeWithAndWithoutLaw) {
    const struct {
        const char* typed;
        const char* entry;
        const char* code;
    } kCases[] = {
        {"Thueringen", "Thüringen", "DE-TH"},
        {"Thüringen", "Thüringen", "DE-TH"},
        {"thuringen", "Thüringen", "DE-TH"},
        {"Rheinland-Pfalz", "Rheinland Pfalz", "DE-RP"},
        {"Rheinland Pfalz", "Rheinland Pfalz", "DE-RP"},
        {"baden wuerttemberg", "Baden-Württemberg", "DE-BW"},
    };
    for (const auto& c : kCases) {
        const CliRun fixed =
            RunArgs({"diff", "01.01.2026", "31.12.2026", "--state", c.typed, "--json"});
        ASSERT_EQ(fixed.status, 0) << c.typed << fixed.err;
        EXPECT_EQ(nlohmann::json::parse(fixed.out)["state"], c.entry) << c.typed;
        const CliRun law =
            RunArgs({"diff", "01.01.2026", "31.12.2026", "--law", "--state", c.typed, "--json"});
        ASSERT_EQ(law.status, 0) << c.typed << law.err;
        EXPECT_EQ(nlohmann::json::parse(law.out)["state"], c.code) << c.typed;
    }
}

TEST(LawCli, OverviewNamesTheLawsHolidays) {
    const CliRun r = RunArgs({"diff", "01.05.2025", "10.05.2025", "--law", "--state", "BE",
                              "--overview", "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("08.05.2025\tDonnerstag, 08. Mai 2025\tTag der Befreiung\tBerlin"),
              std::string::npos)
        << r.out;
}

TEST(LawCli, UnknownEntriesAreRefusedNamingTheList) {
    for (const char* state : {"DE-XX", "Pfalz", "Bayern (+ Mariä Himmelfahrt)"}) {
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"diff", "01.01.2025", "31.12.2025", "--law", "--state", state},
                 {"state-holidays", state, "--law"}}) {
            const CliRun r = RunArgs(args);
            EXPECT_EQ(r.status, 2) << state;
            EXPECT_TRUE(r.out.empty());
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find("qwdatecalc-cli states --law"), std::string::npos) << r.err;
        }
    }
}

TEST(LawCli, StatesListCodeAndName) {
    const auto lines = Lines(RunArgs({"--lang", "de", "states", "--law"}).out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "DE\tAlle Länder gemeinsam");
    EXPECT_EQ(lines[1], "DE-BW\tBaden-Württemberg");
    EXPECT_EQ(lines[20], "DE-TH-FL\tThüringen (Gemeinden mit Fronleichnam)");

    const CliRun json = RunArgs({"states", "--law", "--json"});
    ASSERT_EQ(json.status, 0);
    const auto doc = nlohmann::json::parse(json.out);
    ASSERT_EQ(doc["states"].size(), 21u);
    EXPECT_EQ(doc["states"][8]["code"], "DE-HH");
    EXPECT_EQ(doc["states"][8]["abbrev"], "HH");
    EXPECT_EQ(doc["states"][8]["name"], "Hamburg");
    EXPECT_EQ(doc["states"][8]["exactFrom"], 1991);
}

TEST(LawCli, StateHolidaysOfAGivenYear) {
    const CliRun berlin = RunArgs({"state-holidays", "BE", "2025", "--law"});
    ASSERT_EQ(berlin.status, 0) << berlin.err;
    const auto lines = Lines(berlin.out);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "08.03.\tInternationaler Frauentag");
    EXPECT_EQ(lines[5], "08.05.\tTag der Befreiung");
    EXPECT_EQ(Lines(RunArgs({"state-holidays", "BE", "2026", "--law"}).out).size(), 10u);

    // Without --law the fixed table, now for any year too.
    const CliRun fixed = RunArgs({"state-holidays", "Bayern", "2024", "--lang", "de"});
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(Lines(fixed.out)[4], "09.05.\tChristi Himmelfahrt");
}

TEST(LawCli, YearsBeforeTheExactOnesGetANote) {
    const CliRun r = RunArgs({"state-holidays", "DE-HE", "1985", "--law", "--lang", "de"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Landesrecht nach Jahr ist genau ab 1991: Hessen\n");
    EXPECT_NE(r.out.find("17.06.\tTag der deutschen Einheit"), std::string::npos);
    EXPECT_NE(r.out.find("20.11.\tBuß- und Bettag"), std::string::npos);
}

TEST(LawCli, YearOutside100To9999IsRefused) {
    for (const char* year : {"99", "10000", "abc", "-5", "2025x"}) {
        for (const char* law : {"--law", "--json"}) {
            const CliRun r = RunArgs({"state-holidays", "Berlin", year, law});
            EXPECT_EQ(r.status, 2) << year;
            EXPECT_TRUE(r.out.empty());
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    EXPECT_EQ(RunArgs({"state-holidays", "Berlin", "100", "--law"}).status, 0);
    EXPECT_EQ(RunArgs({"state-holidays", "Berlin", "9999", "--law"}).status, 0);
}

}  // namespace
}  // namespace qw::cli

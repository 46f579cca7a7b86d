#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace qw::cli {
namespace {

using test::RunArgs;

TEST(PlanCli, JsonOfTheBestPlan) {
    // Bayern 2026 with four days: worked out by hand in the planner's engine tests.
    const auto r = RunArgs({"plan", "2026", "--days", "4", "--state", "Bayern", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["year"], 2026);
    EXPECT_EQ(doc["days"], 4);
    EXPECT_EQ(doc["free_days"], 17);
    EXPECT_EQ(doc["leave_days"], 4);
    ASSERT_EQ(doc["runs"].size(), 4u);
    EXPECT_EQ(doc["runs"][0], nlohmann::json::parse(R"({"from": "2026-01-01", "to": "2026-01-04",
        "leave": ["2026-01-02"], "free_days": 4})"));
    EXPECT_EQ(doc["runs"][1]["leave"], nlohmann::json::parse(R"(["2026-04-02"])"));
    EXPECT_EQ(doc["runs"][1]["free_days"], 5);
    ASSERT_GE(doc["best_single"].size(), 10u);
    EXPECT_EQ(doc["best_single"][0]["from"], "2026-04-02");
}

TEST(PlanCli, LawModeTakesCodesStateCodesAndNames) {
    // Bayern's law keeps the same holidays in 2026 as the fixed entry (15 August is a Saturday).
    for (const char* state : {"DE-BY", "BY", "bayern"}) {
        const auto r =
            RunArgs({"plan", "2026", "--days", "4", "--law", "--state", state, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto doc = nlohmann::json::parse(r.out);
        EXPECT_EQ(doc["free_days"], 17);
        EXPECT_EQ(doc["state"], "DE-BY");
        EXPECT_EQ(doc["law"], true);
    }
    // Hamburg keeps Reformationstag since 2018, a Friday in 2025: one four-for-one more than
    // the fixed entry, which seven leave days reach.
    const auto freeDays = [](const std::vector<std::string>& args) {
        const auto r = RunArgs(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out)["free_days"].get<int>();
    };
    EXPECT_EQ(freeDays({"plan", "2025", "--days", "7", "--law", "--state", "HH", "--json"}),
              freeDays({"plan", "2025", "--days", "7", "--state", "Hamburg", "--json"}) + 1);
    const auto bad = RunArgs({"plan", "2026", "--days", "4", "--law", "--state",
                              "Bayern (+ "
                              "Mariä Himmelfahrt)",
                              "--lang", "en"});
    EXPECT_EQ(bad.status, kExitBadInput);
    EXPECT_NE(bad.err.find("qwdatecalc-cli states --law"), std::string::npos) << bad.err;
}

TEST(PlanCli, TextListsTheRunsAndTheirTotal) {
    const auto r = RunArgs({"plan", "2026", "--days", "4", "--state", "Bayern", "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Urlaubsplan 2026: Bayern, 4 Urlaubstage\n\n"
                          "Von\tBis\tUrlaubstage\tFreie Tage\tUrlaub am\n"
                          "01.01.2026\t04.01.2026\t1\t4\t02.01.2026\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\nSumme\t\t4\t17\t\n"), std::string::npos) << r.out;
}

TEST(PlanCli, BadInputIsRefusedInTheChosenLanguage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"plan", "99", "--days", "4", "--lang", "de"}, "Bitte ein Jahr von 100 bis 9999"},
        {{"plan", "10000", "--days", "4", "--lang", "en"}, "Please enter a year from 100"},
        {{"plan", "2026x", "--days", "4", "--lang", "en"}, "Please enter a year from 100"},
        {{"plan", "2026", "--days", "61", "--lang", "de"}, "Bitte 0 bis 60 Urlaubstage"},
        {{"plan", "2026", "--days", "-1", "--lang", "en"}, "Please enter 0 to 60 leave days"},
        {{"plan", "2026", "--days", "vier", "--lang", "en"}, "Please enter 0 to 60 leave days"},
        {{"plan", "2026", "--days", "4", "--state", "Atlantis", "--lang", "en"},
         "Unknown holiday entry: \"Atlantis\""},
        {{"plan", "2026", "--days", "4", "--state", "Atlantis", "--lang", "de"},
         "Unbekannter Feiertagseintrag: \"Atlantis\""},
    };
    for (const Case& c : cases) {
        const auto r = RunArgs(c.args);
        EXPECT_EQ(r.status, kExitBadInput) << c.args[1] << " " << c.args[3];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_EQ(RunArgs({"plan", "2026"}).status, kExitBadInput);  // --days is required
}

}  // namespace
}  // namespace qw::cli

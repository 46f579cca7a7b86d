#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace qw::cli {
namespace {

using test::RunArgs;

TEST(PlanHalfDaysCli, DaysTakeAHalfWithACommaOrAPoint) {
    struct Case {
        const char* days;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"10,5", 10.5}, {"10.5", 10.5},  {"0,5", 0.5}, {"59,5", 59.5},
        {"10,0", 10},   {"10,50", 10.5}, {"60.0", 60},
    };
    for (const Case& c : cases) {
        const auto r = RunArgs({"plan", "2026", "--days", c.days, "--state", "Bayern", "--json"});
        ASSERT_EQ(r.status, 0) << c.days << ": " << r.err;
        const auto doc = nlohmann::json::parse(r.out);
        EXPECT_EQ(doc["days"], c.expected) << c.days;
        EXPECT_EQ(doc["days"].is_number_integer(), c.expected.is_number_integer()) << c.days;
    }
    // Every working day is whole without a pattern: the half buys nothing.
    const auto ten = nlohmann::json::parse(
        RunArgs({"plan", "2026", "--days", "10", "--state", "Bayern", "--json"}).out);
    const auto tenAndAHalf = nlohmann::json::parse(
        RunArgs({"plan", "2026", "--days", "10,5", "--state", "Bayern", "--json"}).out);
    EXPECT_EQ(tenAndAHalf["leave_days"], 10);
    EXPECT_EQ(tenAndAHalf["runs"], ten["runs"]);
    EXPECT_EQ(tenAndAHalf["free_days"], ten["free_days"]);
}

TEST(PlanHalfDaysCli, TextTitleShowsTheHalf) {
    const auto r = RunArgs({"plan", "2026", "--days", "4.5", "--state", "Bayern", "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Urlaubsplan 2026: Bayern, 4,5 Urlaubstage\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nSumme\t\t4\t17\t\n"), std::string::npos) << r.out;
}

TEST(PlanHalfDaysCli, OtherFractionsAreRefused) {
    for (const char* days :
         {"10,3", "10.25", "60,5", "61", "10,", ",5", ".5", "1,5,5", "10,55", "10 ,5", "1e1"}) {
        const auto r = RunArgs({"plan", "2026", "--days", days, "--lang", "de"});
        EXPECT_EQ(r.status, kExitBadInput) << days;
        EXPECT_EQ(
            r.err.find(std::string("qwdatecalc-cli: Bitte 0 bis 60 Urlaubstage eingeben! --days ") +
                       days),
            0u)
            << r.err;
        EXPECT_TRUE(r.out.empty()) << days;
    }
}

}  // namespace
}  // namespace qw::cli

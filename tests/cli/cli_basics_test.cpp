#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "cli_run.h"

namespace qw::cli {
namespace {

using test::CliRun;
using test::RunArgs;

TEST(CliBasics, Version) {
    const CliRun r = RunArgs({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "QW Date Calculator 3.5.167\n");
}

TEST(CliBasics, Help) {
    const CliRun r = RunArgs({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("qwdatecalc-cli"), std::string::npos);
}

TEST(CliBasics, UsageErrorsAreOneLineWithStatusTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--no-such-option"}, {"--lang"}, {"--lang", "fr"}, {"--today"}}) {
        const CliRun r = RunArgs(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CliBasics, BadTodayIsRefused) {
    const CliRun r = RunArgs({"--today", "31.02.2024", "--lang", "de", "--version"});
    EXPECT_EQ(r.status, 0);  // --version answers before anything is checked
    const CliRun bad = RunArgs({"--today", "31.02.2024", "--lang", "en"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("Not a valid date"), std::string::npos);
}

TEST(CliBasics, CommonOptionsMayFollowTheCommand) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"diff", "15.06.2010", "25.06.2010", "--lang", "en", "--today", "01.01.2010"},
             {"info", "24.12.2006", "--lang", "en"},
             {"holidays", "2024", "--lang", "en"},
             {"states", "--lang", "en"}}) {
        const CliRun r = RunArgs(args);
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
    }
    const CliRun info = RunArgs({"info", "24.12.2006", "--lang", "en"});
    EXPECT_NE(info.out.find("Weekday"), std::string::npos) << info.out;
}

TEST(CliBasics, TheBuiltBinaryRuns) {
    const std::string command = std::string(QW_CLI_BINARY) + " --version";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[128] = {};
    const size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(std::string(buffer, n), "QW Date Calculator 3.5.167\n");
}

}  // namespace
}  // namespace qw::cli

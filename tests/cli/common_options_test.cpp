// --lang and --today belong to every command and may stand after it as well as before it;
// a bad value there gets the same clear one-line message.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"

namespace qw::cli {
namespace {

int RunArgs(const std::vector<std::string>& args, std::string* out, std::string* err) {
    std::ostringstream o, e;
    const int status = RunCli(args, o, e);
    *out = o.str();
    *err = e.str();
    return status;
}

const std::vector<std::vector<std::string>> kCommands = {
    {"diff", "01.01.2020", "02.01.2020"},
    {"diff", "01.01.2020", "--plus", "3"},
    {"holidays", "2020"},
    {"info", "01.01.2020"},
    {"states"},
    {"state-holidays", "Bayern"},
};

TEST(CommonOptions, AfterTheCommandMeanWhatTheyMeanBeforeIt) {
    for (const auto& command : kCommands) {
        std::vector<std::string> before = {"--lang", "en", "--today", "15.06.2010"};
        before.insert(before.end(), command.begin(), command.end());
        std::vector<std::string> after = command;
        after.insert(after.end(), {"--lang", "en", "--today", "15.06.2010"});
        std::string outBefore, outAfter, err;
        ASSERT_EQ(RunArgs(before, &outBefore, &err), 0) << command[0] << ": " << err;
        EXPECT_EQ(RunArgs(after, &outAfter, &err), 0) << command[0] << ": " << err;
        EXPECT_EQ(outAfter, outBefore) << command[0];
    }
}

TEST(CommonOptions, BadValuesAfterTheCommandAreNamed) {
    for (const auto& command : kCommands) {
        std::vector<std::string> badLang = command;
        badLang.insert(badLang.end(), {"--lang", "fr"});
        std::string out, err;
        EXPECT_EQ(RunArgs(badLang, &out, &err), 2) << command[0];
        EXPECT_NE(err.find("--lang: fr not in {de,en}"), std::string::npos) << err;

        std::vector<std::string> badToday = command;
        badToday.insert(badToday.end(), {"--lang", "de", "--today", "31.02.2010"});
        EXPECT_EQ(RunArgs(badToday, &out, &err), 2) << command[0];
        EXPECT_EQ(err, "qwdatecalc-cli: Kein gültiges Datum: --today 31.02.2010\n") << command[0];
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
}  // namespace qw::cli

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace qw::cli {
namespace {

using test::RunArgs;

TEST(DeadlineCommand, ReformationstagMovesTheEndInHamburgButNotInBayern) {
    const auto hamburg =
        RunArgs({"--lang", "de", "deadline", "24.10.2025", "--weeks", "1", "--state", "DE-HH"});
    ASSERT_EQ(hamburg.status, 0) << hamburg.err;
    EXPECT_EQ(hamburg.out.substr(0, hamburg.out.find('\n')),
              "Fristende: Montag, 03. November 2025");
    EXPECT_NE(hamburg.out.find("\nVerschoben, rechnerisches Ende: Freitag, 31. Oktober 2025\n"),
              std::string::npos);
    EXPECT_NE(hamburg.out.find("Freitag, 31.10.2025 ist kein Werktag (Reformationstag)."),
              std::string::npos);

    const auto bayern =
        RunArgs({"--lang", "en", "deadline", "24.10.2025", "--weeks", "1", "--state", "by"});
    ASSERT_EQ(bayern.status, 0) << bayern.err;
    EXPECT_EQ(bayern.out.substr(0, bayern.out.find('\n')),
              "End of the period: Freitag, 31. Oktober 2025");
    EXPECT_EQ(bayern.out.find("Moved"), std::string::npos);
}

TEST(DeadlineCommand, JsonGivesIsoDatesSkippedDaysAndSteps) {
    const auto r = RunArgs(
        {"--lang", "en", "deadline", "24.10.2025", "--weeks", "1", "--state", "Hamburg", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["end"], "2025-11-03");
    EXPECT_EQ(json["unshifted_end"], "2025-10-31");
    EXPECT_EQ(json["shifted"], true);
    const auto expectedSkipped = nlohmann::json::parse(R"([
        {"date": "2025-10-31", "reason": "Reformationstag"},
        {"date": "2025-11-01", "reason": "Saturday"},
        {"date": "2025-11-02", "reason": "Sunday"}])");
    EXPECT_EQ(json["skipped"], expectedSkipped);
    ASSERT_EQ(json["steps"].size(), 6u);
    EXPECT_EQ(json["steps"][0],
              "§ 187 (1) BGB: the day of the event, Freitag, 24.10.2025, is not counted.");

    // Without a region only weekends move the end; --no-shift keeps it; --beginning counts
    // the first day.
    const auto plain = nlohmann::json::parse(
        RunArgs({"deadline", "01.10.2024", "--months", "1", "--beginning", "--json"}).out);
    EXPECT_EQ(plain["end"], "2024-10-31");
    EXPECT_EQ(plain["shifted"], false);
    EXPECT_TRUE(plain["skipped"].empty());
    const auto age = nlohmann::json::parse(
        RunArgs({"deadline", "29.02.2004", "--years", "18", "--beginning", "--no-shift", "--json"})
            .out);
    EXPECT_EQ(age["end"], "2022-02-28");
    const auto sameDay = nlohmann::json::parse(
        RunArgs({"deadline", "15.07.2025", "--days", "0", "--beginning", "--json"}).out);
    EXPECT_EQ(sameDay["end"], "2025-07-15");
    const auto halfMonth = nlohmann::json::parse(
        RunArgs({"deadline", "17.01.2005", "--months-and-a-half", "1", "--json"}).out);
    EXPECT_EQ(halfMonth["end"], "2005-03-04");
}

TEST(DeadlineCommand, BadInputIsRefusedInTheChosenLanguage) {
    const struct {
        std::vector<std::string> args;
        const char* german;
        const char* english;
    } cases[] = {
        {{"deadline", "31.02.2025", "--days", "3"},
         "Kein gültiges Datum: 31.02.2025",
         "Not a valid date: 31.02.2025"},
        {{"deadline", "01.02.2025", "--days", "drei"},
         "Bitte eine ganze Zahl ab 1 eingeben (0 nur für Tage ab Beginn des Tages)! --days drei",
         "Please enter a whole number from 1 (0 only for days from the start of a day)! --days "
         "drei"},
        {{"deadline", "01.02.2025", "--weeks", "0", "--beginning"},
         "Bitte eine ganze Zahl ab 1 eingeben (0 nur für Tage ab Beginn des Tages)! --weeks 0",
         "Please enter a whole number from 1 (0 only for days from the start of a day)! --weeks 0"},
        {{"deadline", "01.02.2025", "--days", "0"},
         "Bitte eine ganze Zahl ab 1 eingeben (0 nur für Tage ab Beginn des Tages)! --days 0",
         "Please enter a whole number from 1 (0 only for days from the start of a day)! --days 0"},
        {{"deadline", "01.02.2025"},
         "Bitte eine Einheit wählen: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N",
         "Please choose a unit: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N"},
        {{"deadline", "01.02.2025", "--days", "3", "--weeks", "1"},
         "Bitte eine Einheit wählen: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N",
         "Please choose a unit: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N"},
        {{"deadline", "01.02.2025", "--days", "3", "--state", "DE-XX"},
         "Unbekannte Region: \"DE-XX\" (qwdatecalc-cli states --law)",
         "Unknown region: \"DE-XX\" (qwdatecalc-cli states --law)"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "en"}) {
            std::vector<std::string> args = {"--lang", lang};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const auto r = RunArgs(args);
            SCOPED_TRACE(args.back());
            EXPECT_EQ(r.status, kExitBadInput);
            EXPECT_EQ(r.err, std::string(lang[0] == 'd' ? c.german : c.english) + "\n");
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST(DeadlineCommand, AnEndPastTheLastDateIsAFailedCalculation) {
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"deadline", "15.12.9999", "--months", "1"},
             std::vector<std::string>{"deadline", "01.01.2000", "--years", "999999999"},
         }) {
        const auto r = RunArgs(args);
        EXPECT_EQ(r.status, kExitFailed);
        EXPECT_EQ(r.err, "Error\n");
    }
}

}  // namespace
}  // namespace qw::cli

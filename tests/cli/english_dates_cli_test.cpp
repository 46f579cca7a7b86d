// Under --lang en the dates in words, the month names and the law regions are English;
// under --lang de they stay as they were.

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"

namespace qw::cli {
namespace {

using test::CliRun;
using test::RunArgs;

constexpr std::array<std::string_view, 16> kGermanDateWords = {
    "Montag",  "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag",  "Januar",
    "Februar", "März",     "Mai",      "Juni",       "Juli",    "Oktober", "Dezember", "Steinbock"};

// The German date words standing as whole words in `text` (letters, umlauts included, on
// neither side), so that "Mai" is not found in "Maine".
std::vector<std::string> GermanDateWordsIn(const std::string& text) {
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    std::vector<std::string> found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isLetter(text[end])) ++end;
        const std::string_view word(text.data() + i, end - i);
        for (const std::string_view german : kGermanDateWords) {
            if (word == german) found.emplace_back(word);
        }
        i = end;
    }
    return found;
}

TEST(EnglishDatesCli, EnglishOutputsHoldNoGermanDateWord) {
    const std::vector<std::vector<std::string>> commands = {
        {"diff", "01.01.2025", "31.12.2025"},
        {"diff", "01.01.2025", "31.12.2025", "--json"},
        {"diff", "01.08.2026", "31.08.2026", "--overview", "--json"},
        {"deadline", "24.10.2025", "--weeks", "1", "--state", "DE-HH"},
        {"deadline", "24.10.2025", "--weeks", "1", "--state", "DE-HH", "--json"},
        {"info", "2026-12-24", "--json"},
        {"info", "2025-05-01"},
        {"states", "--law"},
        {"states", "--law", "--json"},
    };
    for (const auto& command : commands) {
        std::vector<std::string> args = {"--lang", "en", "--today", "01.06.2025"};
        args.insert(args.end(), command.begin(), command.end());
        const CliRun r = RunArgs(args);
        std::string line;
        for (const std::string& arg : command) line += arg + " ";
        ASSERT_EQ(r.status, 0) << line << r.err;
        EXPECT_FALSE(r.out.empty()) << line;
        EXPECT_EQ(GermanDateWordsIn(r.out), std::vector<std::string>{}) << line;
    }
}

TEST(EnglishDatesCli, EnglishAndGermanForms) {
    const struct {
        std::vector<std::string> args;
        std::string german;  // the first line under --lang de
        std::string english;
    } cases[] = {
        {{"diff", "01.01.2025", "31.12.2025"},
         "Startdatum: 01.01.2025 (Mittwoch, 01. Januar 2025)",
         "Start date: 01.01.2025 (Wednesday, 01 January 2025)"},
        {{"deadline", "24.10.2025", "--weeks", "1", "--state", "DE-HH"},
         "Fristende: Montag, 03. November 2025",
         "End of the period: Monday, 03 November 2025"},
        {{"states", "--law"}, "DE\tAlle Länder gemeinsam", "DE\tAll states together"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "en"}) {
            std::vector<std::string> args = {"--lang", lang};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const CliRun r = RunArgs(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
                      std::string_view(lang) == "de" ? c.german : c.english);
        }
    }
}

TEST(EnglishDatesCli, InfoJsonNamesMonthAndSignInEnglish) {
    const CliRun r = RunArgs({"--lang", "en", "info", "2026-12-24", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["txtWeekday"], "Thursday (24.)");
    EXPECT_EQ(json["txtMonthName"], "December (12.)");
    EXPECT_EQ(json["txtDaysOfMonth"], "31 (December)");
    EXPECT_EQ(json["txtTierkreiszeichen"], "Capricorn");
    EXPECT_EQ(json["txtHoliday"], "Heiligabend");  // holiday names are German proper names

    const CliRun de = RunArgs({"--lang", "de", "info", "2026-12-24", "--json"});
    ASSERT_EQ(de.status, 0) << de.err;
    const auto german = nlohmann::json::parse(de.out);
    EXPECT_EQ(german["txtMonthName"], "Dezember (12.)");
    EXPECT_EQ(german["txtTierkreiszeichen"], "Steinbock (j)");
}

TEST(EnglishDatesCli, EnglishRegionNamesAreAccepted) {
    const CliRun r =
        RunArgs({"--lang", "en", "state-holidays", "Lower Saxony", "2025", "--law", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["caption"], "Holidays for Lower Saxony");
}

}  // namespace
}  // namespace qw::cli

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
              "End of the period: Friday, 31 October 2025");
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
    ASSERT_EQ(json["steps"].size(), 7u);
    EXPECT_EQ(json["steps"][2], "Holidays at the place of the act: Hamburg.");
    EXPECT_EQ(json["steps"][0],
              "§ 187 (1) BGB: the day of the event, Friday, 24.10.2025, is not counted.");

    // With no holidays (--state none) only weekends move the end; --no-shift keeps it;
    // --beginning counts the first day.
    const auto plain = nlohmann::json::parse(RunArgs({"deadline", "01.10.2024", "--months", "1",
                                                      "--beginning", "--state", "none", "--json"})
                                                 .out);
    EXPECT_EQ(plain["end"], "2024-10-31");
    EXPECT_EQ(plain["shifted"], false);
    EXPECT_TRUE(plain["skipped"].empty());
    EXPECT_EQ(plain["place"], nullptr);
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
         "--months-and-a-half N, --preset NAME",
         "Please choose a unit: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N, --preset NAME"},
        {{"deadline", "01.02.2025", "--days", "3", "--weeks", "1"},
         "Bitte eine Einheit wählen: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N, --preset NAME",
         "Please choose a unit: --days N, --weeks N, --months N, --years N, --half-months N, "
         "--months-and-a-half N, --preset NAME"},
        {{"deadline", "01.02.2025", "--days", "3", "--state", "DE-XX"},
         "Unbekannte Region: \"DE-XX\" (qwdatecalc-cli states --law)",
         "Unknown region: \"DE-XX\" (qwdatecalc-cli states --law)"},
        {{"deadline", "01.02.2025", "--days", "3", "--state", ""},
         "Unbekannte Region: \"\" (qwdatecalc-cli states --law)",
         "Unknown region: \"\" (qwdatecalc-cli states --law)"},
        // Options that cannot go together.
        {{"deadline", "31.03.2026", "--weeks", "4", "--before", "--posted"},
         "Diese Angaben passen nicht zusammen: --posted --before",
         "These options cannot go together: --posted --before"},
        {{"deadline", "31.03.2026", "--weeks", "4", "--before", "--age"},
         "Diese Angaben passen nicht zusammen: --age --before",
         "These options cannot go together: --age --before"},
        {{"deadline", "31.03.2026", "--years", "3", "--before", "--year-end"},
         "Diese Angaben passen nicht zusammen: --before --year-end",
         "These options cannot go together: --before --year-end"},
        {{"deadline", "01.01.2000", "--half-months", "3", "--age"},
         "Das Lebensalter wird nur in Tagen, Monaten oder Jahren gerechnet! --age --half-months",
         "A person's age is counted in days, months or years only! --age --half-months"},
        {{"deadline", "01.01.2000", "--preset", "appeal"},
         "Unbekannte Vorlage: \"appeal\" (siehe: qwdatecalc-cli deadline --presets)",
         "Unknown preset: \"appeal\" (see: qwdatecalc-cli deadline --presets)"},
        {{"deadline", "01.01.2000", "--preset", "berufung", "--months", "2"},
         "Die Vorlage legt fest: 1 Monate, Ereignis im Laufe des Tages, z. B. Zustellung "
         "(Berufungsfrist (§ 517 ZPO))",
         "The preset sets: 1 Months, Event during the day, e.g. delivery (Berufungsfrist "
         "(§ 517 ZPO))"},
        {{"deadline", "01.02.2025", "--days", "3", "--reminder-days", "4"},
         "Die Vorfrist ist länger als die Frist!",
         "The reminder is longer than the period!"},
        {{"deadline", "01.02.2025", "--days", "3", "--reminder-days", "-1"},
         "Bitte für die Vorfrist eine ganze Zahl ab 0 eingeben! --reminder-days -1",
         "Please enter a whole number from 0 for the reminder! --reminder-days -1"},
        // Results outside the date range.
        {{"deadline", "15.12.9999", "--months", "1"},
         "Das Ergebnis läge außerhalb von 01.01.0100 bis 31.12.9999!",
         "The result would lie outside 01.01.0100 to 31.12.9999!"},
        {{"deadline", "01.01.2000", "--years", "999999999"},
         "Das Ergebnis läge außerhalb von 01.01.0100 bis 31.12.9999!",
         "The result would lie outside 01.01.0100 to 31.12.9999!"},
        {{"deadline", "10.01.0100", "--days", "14", "--before"},
         "Das Ergebnis läge außerhalb von 01.01.0100 bis 31.12.9999!",
         "The result would lie outside 01.01.0100 to 31.12.9999!"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "en"}) {
            std::vector<std::string> args = {"--lang", lang};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const auto r = RunArgs(args);
            SCOPED_TRACE(args.back());
            EXPECT_EQ(r.status, kExitBadInput);
            EXPECT_EQ(r.err, "qwdatecalc-cli: " +
                                 std::string(lang[0] == 'd' ? c.german : c.english) + "\n");
            EXPECT_EQ(r.out, "");
        }
    }
}

// The answers the issue tracker asked for, each worked out by hand (see the engine tests
// for the sources of the rules).
TEST(DeadlineCommand, ModesGiveTheirDaysAsJson) {
    const struct {
        std::vector<std::string> args;
        const char* key;
        const char* value;
    } cases[] = {
        // No place named: the holidays every state keeps (Christmas).
        {{"deadline", "25.11.2024", "--months", "1"}, "end", "2024-12-27"},
        {{"--lang", "de", "deadline", "25.11.2024", "--months", "1"},
         "place",
         "Alle Länder gemeinsam"},
        {{"deadline", "31.03.2026", "--weeks", "4", "--before"}, "end", "2026-03-03"},
        {{"deadline", "30.06.2026", "--months", "3", "--before"}, "end", "2026-03-31"},
        // Coming of age on Saturday 06.06.2026 stays there.
        {{"deadline", "07.06.2008", "--years", "18", "--age"}, "end", "2026-06-06"},
        {{"deadline", "30.03.2026", "--posted", "--months", "1"}, "received", "2026-04-07"},
        {{"deadline", "26.09.2007", "--sgb-x", "--months", "1"}, "received", "2007-09-29"},
        {{"deadline", "10.03.2019", "--year-end", "--years", "3"}, "end", "2023-01-02"},
        {{"deadline", "02.03.2026", "--preset", "berufungsbegruendung"}, "end", "2026-05-04"},
        {{"deadline", "02.03.2026", "--preset", "Widerruf", "--days", "14"}, "preset", "widerruf"},
        {{"deadline", "02.03.2026", "--preset", "berufung"}, "reminder", "2026-03-26"},
        {{"deadline", "02.03.2026", "--preset", "berufung", "--reminder-days", "10"},
         "reminder",
         "2026-03-23"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const auto r = RunArgs(args);
        SCOPED_TRACE(args[1] + " " + args[2] + " " + args[3]);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)[c.key], c.value);
    }
    // A period shorter than the usual week's reminder has none; 0 asks for none.
    const auto shortPeriod =
        nlohmann::json::parse(RunArgs({"deadline", "02.03.2026", "--days", "3", "--json"}).out);
    EXPECT_EQ(shortPeriod["reminder"], nullptr);
    const auto noReminder = nlohmann::json::parse(
        RunArgs({"deadline", "02.03.2026", "--months", "1", "--reminder-days", "0", "--json"}).out);
    EXPECT_EQ(noReminder["reminder"], nullptr);
}

TEST(DeadlineCommand, PresetsAreListedWithTheirParagraphs) {
    const auto r = RunArgs({"--lang", "de", "deadline", "--presets"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("berufung\t1 Monate\tZustellung des Urteils\t§ 517 ZPO\tBerufungsfrist\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("widerruf\t14 Tage\tVertragsschluss\t§ 355 Abs. 2 BGB\t"),
              std::string::npos);
    const auto json = nlohmann::json::parse(RunArgs({"deadline", "--presets", "--json"}).out);
    ASSERT_EQ(json.size(), 10u);
    EXPECT_EQ(json[0]["key"], "berufung");
    EXPECT_EQ(json[0]["unit"], "months");
    EXPECT_EQ(json[0]["source"], "§ 517 ZPO");
}

TEST(DeadlineCommand, IcsPrintsOrWritesTheCalendarEntry) {
    const auto printed = RunArgs({"--lang", "de", "--today", "02.03.2026", "deadline", "02.03.2026",
                                  "--preset", "berufung", "--ics", "-"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(printed.out.find("DTSTART;VALUE=DATE:20260402\r\n"), std::string::npos);
    EXPECT_NE(printed.out.find("TRIGGER:-P7D\r\n"), std::string::npos);
    const auto both = RunArgs({"deadline", "02.03.2026", "--days", "3", "--ics", "-", "--json"});
    EXPECT_EQ(both.status, kExitBadInput);
}

}  // namespace
}  // namespace qw::cli

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"

namespace qw::cli {
namespace {

struct DiffRun {
    int status;
    std::string out;
    std::string err;
};

DiffRun Diff(std::vector<std::string> args, const char* lang = "de") {
    args.insert(args.begin(), {"--lang", lang, "diff"});
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

nlohmann::json Json(std::vector<std::string> args, const char* lang = "de") {
    args.push_back("--json");
    const DiffRun r = Diff(args, lang);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

TEST(DiffCli, ReportAndBridgingDays) {
    const DiffRun r = Diff({"10.05.2010", "16.05.2010", "--state", "Bayern"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Startdatum: 10.05.2010 (Montag, 10. Mai 2010)\n"
              "Enddatum: 16.05.2010 (Sonntag, 16. Mai 2010)\n"
              "Differenz in Jahren: 0,02\n"
              "Differenz in Monaten: 0,19\n"
              "Differenz in Wochen: 0,86\n"
              "Differenz in Tagen: 7\n"
              "Differenz in Stunden: 168\n"
              "Differenz in Minuten: 10080\n"
              "Differenz in Quartalen: 0,07\n"
              "Hierarchiedarstellung: 6 Tage\n"
              "Arbeitstage: 4\n"
              "Kalenderwochen: 1\n"
              "Samstage: 1\n"
              "Sonntage: 1\n"
              "Feiertage: 1\n"
              "Brückentage: 1\n");
}

TEST(DiffCli, JsonHasEveryControl) {
    const auto j = Json({"21.06.2010", "14.06.2010", "--exclude-start"});
    for (const char* key :
         {"txtDatum1", "txtDatum2", "txtStartDate", "txtEndDate", "txtJahre", "txtMonate",
          "txtWeeks", "txtErgebnis", "txtStunden", "txtMinuten", "txtQuarters", "txtHierarchical",
          "txtWorkdays", "txtCalendarWeeks", "txtCountSaturdays", "txtCountSundays",
          "txtFeiertageErgebnis", "txtBridgingDaysResult"}) {
        ASSERT_TRUE(j.contains(key)) << key;
        EXPECT_TRUE(j[key].is_string()) << key;
    }
    EXPECT_EQ(j["txtErgebnis"], "-7");
    EXPECT_EQ(j["txtJahre"], "-0,02");
    EXPECT_EQ(j["txtHierarchical"], "1 Woche");
    EXPECT_EQ(j["red"], nlohmann::json({"txtJahre", "txtMonate", "txtWeeks", "txtErgebnis",
                                        "txtStunden", "txtMinuten", "txtQuarters",
                                        "txtHierarchical", "txtWorkdays", "txtCalendarWeeks"}));
    EXPECT_EQ(j["counts"]["lvwWorkdays"], 6);
    EXPECT_EQ(j["counts"]["lvwSaturdays"], 1);
    EXPECT_EQ(j["counts"]["lvwSundays"], 1);
    EXPECT_EQ(j["counts"]["lvwFeiertage"], 0);
    EXPECT_EQ(j["counts"]["lvwBridgingDays"], 0);
    EXPECT_EQ(j["history"].get<std::string>().rfind(
                  "Berechnung der Historie ...\r\n\r\nStartdatum: 14.06.2010", 0),
              0u);
}

TEST(DiffCli, PlusMinusAndUnits) {
    EXPECT_EQ(Json({"15.06.2010", "--plus", "10"})["txtDatum2"], "25.06.2010");
    EXPECT_EQ(Json({"31.03.2010", "--minus", "1", "--unit", "Monate"})["txtDatum2"], "01.03.2010");
    EXPECT_EQ(Json({"31.03.2010", "--minus", "1", "--unit", "months"}, "en")["txtDatum2"],
              "01.03.2010");
    EXPECT_EQ(Json({"11.06.2010", "--plus", "5", "--workdays"})["txtDatum2"], "17.06.2010");
    const auto subtract = Json({"25.06.2010", "--minus", "13", "--sub-days", "2"});
    EXPECT_EQ(subtract["txtWorkdays"], "-8");
}

TEST(DiffCli, EqualDatesWriteNoHistory) {
    const auto j = Json({"15.06.2010", "15.06.2010"});
    EXPECT_EQ(j["history"], "");
    EXPECT_EQ(j["txtErgebnis"], "0");
    EXPECT_EQ(j["txtHierarchical"], "0");
    EXPECT_EQ(j["txtStartDate"], "Dienstag, 15. Juni 2010");
}

TEST(DiffCli, OptionsReachTheCounts) {
    EXPECT_EQ(Json({"14.06.2010", "20.06.2010", "--six-day-week"})["txtWorkdays"], "6");
    EXPECT_EQ(Json({"24.12.2010", "27.12.2010"})["txtFeiertageErgebnis"], "0");
    EXPECT_EQ(Json({"24.12.2010", "27.12.2010", "--count-saturday-holidays",
                    "--count-sunday-holidays"})["txtFeiertageErgebnis"],
              "2");
    EXPECT_EQ(Json({"06.01.2025", "06.01.2025", "--state", "Berlin"})["txtWorkdays"], "0");
    EXPECT_EQ(Json({"05.01.2025", "07.01.2025", "--state", "Berlin"})["txtWorkdays"], "2");
    EXPECT_EQ(Json({"05.01.2025", "07.01.2025"})["txtWorkdays"], "1");  // default: text 243
}

TEST(DiffCli, HistoryAndOverviewSections) {
    const DiffRun r =
        Diff({"01.01.2024", "07.01.2024", "--state", "Bayern", "--history", "--overview"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\n\nBerechnung der Historie ...\n\nStartdatum: 01.01.2024\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("Ergebnis: 6 Tage\n\nBerechnung fertig!\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nZeitraum: 01.01.2024 - "
                         "07.01.2024\n\nArbeitstage\n02.01.2024\tDienstag, 02. Januar 2024\n"),
              std::string::npos);
    EXPECT_NE(
        r.out.find("06.01.2024\tSamstag, 06. Januar 2024\tHeiligen drei Könige\tBayern (*)\n"),
        std::string::npos);
    EXPECT_EQ(r.out.find('\r'), std::string::npos);

    const auto j = Json({"01.01.2024", "07.01.2024", "--overview"}, "en");
    EXPECT_NE(
        j["overview"].get<std::string>().find("\tHeiligen drei Könige\t<All uniform> (*)\r\n"),
        std::string::npos);
    // The same days as ISO dates, one array per list; the not counted Saturday holiday too.
    EXPECT_EQ(j["overview_days"], nlohmann::json::parse(R"({
        "workdays": ["2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05"],
        "saturdays": ["2024-01-06"], "sundays": ["2024-01-07"],
        "holidays": ["2024-01-01", "2024-01-06"], "bridging_days": []})"));
    // Written as it is made, yet the same bytes a whole document would give.
    const DiffRun raw = Diff({"01.01.2024", "07.01.2024", "--overview", "--json"}, "en");
    EXPECT_EQ(raw.out, nlohmann::ordered_json::parse(raw.out).dump(2) + "\n");
}

TEST(DiffCli, BadInputInBothLanguages) {
    struct Case {
        std::vector<std::string> args;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {{"31.02.2010", "01.01.2011"}, "Kein gültiges Datum", "Not a valid date"},
        {{"01.01.2010", "1.13.2010"}, "Kein gültiges Datum", "Not a valid date"},
        {{"01.01.2010", "--plus", "abc"}, "Bitte Zahlen eingeben!", "Please enter numbers!"},
        {{"01.01.2010", "--minus", "-3"}, "Bitte Zahlen eingeben!", "Please enter numbers!"},
        {{"01.01.2010", "--plus", ""}, nullptr, nullptr},
        {{"01.01.2010", "02.01.2010", "--sub-days", "x"},
         "Bitte Zahlen eingeben!",
         "Please enter numbers!"},
        {{"01.01.2010", "--plus", "2", "--unit", "Monate", "--workdays"},
         "Plus/Minus in Arbeitstagen",
         "Plus/Minus use workdays"},
        {{"01.01.2010", "02.01.2010", "--state", "Bayernn"},
         "qwdatecalc-cli: Unbekannte Auswahl für --state: \"Bayernn\"",
         "qwdatecalc-cli: Unknown choice for --state: \"Bayernn\""},
        {{"01.01.2010", "--plus", "2", "--unit", "Tag"}, nullptr, nullptr},
        {{"01.01.2010"}, nullptr, nullptr},
        {{"01.01.2010", "02.01.2010", "--plus", "3"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        for (const char* lang : {"de", "en"}) {
            const DiffRun r = Diff(c.args, lang);
            EXPECT_EQ(r.status, 2) << c.args[0] << " " << lang;
            EXPECT_TRUE(r.out.empty());
            const char* text = std::string(lang) == "de" ? c.german : c.english;
            if (text != nullptr) {
                EXPECT_NE(r.err.find(text), std::string::npos) << r.err;
            }
        }
    }
}

// "Error" first, then why: which end of the date range a target crossed, too many working
// days, or a count beyond any count.
TEST(DiffCli, FailedCalculationPrintsError) {
    const struct {
        std::vector<std::string> args;
        const char* german;
        const char* english;
    } cases[] = {
        {{"31.12.9999", "--plus", "1"},
         "qwdatecalc-cli: Error\nDas Ergebnis läge nach dem 31.12.9999, dem letzten Datum.\n",
         "qwdatecalc-cli: Error\nThe result would lie after 31.12.9999, the last date.\n"},
        {{"01.01.0100", "--minus", "1", "--unit", "Wochen"},
         "qwdatecalc-cli: Error\nDas Ergebnis läge vor dem 01.01.0100, dem ersten Datum.\n",
         "qwdatecalc-cli: Error\nThe result would lie before 01.01.0100, the first date.\n"},
        {{"01.01.0101", "--minus", "400", "--workdays"},
         "qwdatecalc-cli: Error\nDas Ergebnis läge vor dem 01.01.0100, dem ersten Datum.\n",
         "qwdatecalc-cli: Error\nThe result would lie before 01.01.0100, the first date.\n"},
        {{"01.01.2000", "--plus", "40000", "--workdays"},
         "qwdatecalc-cli: Error\nZu viele Arbeitstage für eine Berechnung.\n",
         "qwdatecalc-cli: Error\nToo many working days for one calculation.\n"},
        // More than the program counts at all.
        {{"01.01.2000", "--plus", "99999999999"},
         "qwdatecalc-cli: Error\nDie Anzahl ist zu groß.\n",
         "qwdatecalc-cli: Error\nThe count is too large.\n"},
    };
    for (const auto& c : cases) {
        for (const char* lang : {"de", "en"}) {
            const DiffRun r = Diff(c.args, lang);
            EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[2];
            EXPECT_EQ(r.err, std::string(lang) == "de" ? c.german : c.english);
            EXPECT_TRUE(r.out.empty());
        }
    }
}

TEST(DiffCli, BuiltBinaryPrintsTheSame) {
    const std::string command =
        std::string(QW_CLI_BINARY) + " --lang de diff 15.06.2000 01.01.2010 --json";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    const auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["txtErgebnis"], "3488");
    EXPECT_EQ(j["txtQuarters"], "38,19");
    EXPECT_EQ(j["txtHierarchical"], "9 Jahre, 6 Monate, 2 Wochen, 3 Tage");
    EXPECT_EQ(j, Json({"15.06.2000", "01.01.2010"}));
}

}  // namespace
}  // namespace qw::cli

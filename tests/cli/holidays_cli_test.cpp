#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli_run.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"

namespace qw::cli {
namespace {

namespace fs = std::filesystem;

using CliResult = test::CliRun;
using test::RunArgs;

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qw_holidays_cli_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
    }

  private:
    fs::path path_;
};

TEST(HolidaysCli, ListInDateOrder) {
    const CliResult r = RunArgs({"holidays", "2024", "--lang", "de"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 70u);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "01.01.2024\tMontag\tNeujahr\t(bundesweit)");
    EXPECT_NE(r.out.find("13.09.2024\tFreitag\tFreitag der 13.\t\n"), std::string::npos);
}

TEST(HolidaysCli, Json) {
    const CliResult r =
        RunArgs({"--lang", "de", "holidays", "2024", "--json", "--today", "24.12.2024"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["year"], 2024);
    ASSERT_EQ(doc["rows"].size(), 70u);
    EXPECT_EQ(doc["lblNationalCalendar"], "70 deutsche Feiertage berücksichtigt!");
    EXPECT_EQ(doc["lblSchaltjahr"], "Schaltjahr: Ja (Februar = 29 Tage)");
    int today = 0;
    for (const auto& row : doc["rows"]) {
        if (row["today"] == true) {
            ++today;
            EXPECT_EQ(row["name"], "Heiligabend");
            EXPECT_EQ(row["date"], "24.12.2024");
            EXPECT_EQ(row["weekday"], "Dienstag");
        }
    }
    EXPECT_EQ(today, 1);
}

TEST(HolidaysCli, BadYearsAreOneLineErrorsAndWriteNothing) {
    TempDir dir;
    const std::string hol = (dir.Path() / "x.hol").string();
    for (const char* year :
         {"99", "10000", "abc", "2024.5", "-200", "2e3", "", "+2024", "99999999999999999999"}) {
        const CliResult r = RunArgs({"holidays", year, "--hol", hol, "--lang", "en"});
        EXPECT_EQ(r.status, 2) << year;
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_EQ(dir.Entries(), 0u);
    const CliResult de = RunArgs({"holidays", "99", "--lang", "de"});
    EXPECT_NE(de.err.find("Ungültiges Jahr"), std::string::npos);
    EXPECT_EQ(RunArgs({"holidays", "0100", "--lang", "de"}).status, 0);
}

TEST(HolidaysCli, WritesTheFilesByteForByte) {
    TempDir dir;
    const fs::path hol = dir.Path() / "2024.hol", txt = dir.Path() / "liste";
    std::ofstream(txt) << "old content that must be replaced";
    const CliResult r =
        RunArgs({"holidays", "2024", "--hol", hol.string(), "--txt", txt.string(), "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    const HolidayList list = FillHolidayList(2024, Language::German, 0);
    EXPECT_EQ(ReadBytes(hol), CalendarImportFileBytes(list.rows, Language::German));
    EXPECT_EQ(ReadBytes(txt), HolidayListFileBytes(list.rows));
    EXPECT_EQ(dir.Entries(), 2u);  // no temporary file left behind
}

// --law adds the days off by law the list has no row for.
TEST(HolidaysCli, LawAddsTheStatutoryHolidaysTheListLacks) {
    const CliResult r = RunArgs({"--lang", "de", "holidays", "2024", "--law", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["values"]["count"], 72);
    EXPECT_EQ(doc["lblNationalCalendar"], "72 deutsche Feiertage berücksichtigt!");
    const auto& rows = doc["rows"];
    const auto weltkindertag = std::find_if(
        rows.begin(), rows.end(), [](const auto& row) { return row["name"] == "Weltkindertag"; });
    ASSERT_NE(weltkindertag, rows.end());
    EXPECT_EQ((*weltkindertag)["iso_date"], "2024-09-20");
    EXPECT_EQ((*weltkindertag)["remark"], "(Thüringen)");
    EXPECT_EQ((*weltkindertag)["statutory_in"], nlohmann::json::parse(R"(["TH"])"));
    EXPECT_EQ(RunArgs({"--lang", "de", "holidays", "2024"}).out.find("Weltkindertag"),
              std::string::npos);
}

// The text file for Unix tools: the same rows in UTF-8 with LF; the default stays the
// program's own file.
TEST(HolidaysCli, TextFileInUtf8OnRequest) {
    const std::vector<HolidayListRow> rows = FillHolidayList(2024, Language::German, 0).rows;
    const CliResult utf8 =
        RunArgs({"--lang", "de", "holidays", "2024", "--txt", "-", "--encoding", "utf-8"});
    ASSERT_EQ(utf8.status, 0) << utf8.err;
    EXPECT_EQ(utf8.out.find('\r'), std::string::npos);
    EXPECT_NE(utf8.out.find("\tHeiligen drei Könige\t"), std::string::npos);
    EXPECT_EQ(Lines(utf8.out), rows.size() + 1);
    const CliResult standard = RunArgs({"--lang", "de", "holidays", "2024", "--txt", "-"});
    EXPECT_EQ(standard.out, HolidayListFileBytes(rows));
    EXPECT_EQ(
        RunArgs({"--lang", "de", "holidays", "2024", "--txt", "-", "--encoding", "windows-1252"})
            .out,
        standard.out);
    const CliResult bad =
        RunArgs({"--lang", "en", "holidays", "2024", "--txt", "-", "--encoding", "latin1"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
}

TEST(HolidaysCli, FailedWriteIsReportedAndLeavesNoFile) {
    TempDir dir;
    const fs::path missing = dir.Path() / "no-such-folder" / "x.hol";
    const CliResult r = RunArgs({"holidays", "2024", "--hol", missing.string(), "--lang", "en"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err), 1u);
    EXPECT_NE(r.err.find("Could not write"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
    // A folder in place of the file is refused; no temporary file stays.
    fs::create_directory(dir.Path() / "taken");
    const CliResult taken =
        RunArgs({"holidays", "2024", "--txt", (dir.Path() / "taken").string(), "--lang", "de"});
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(dir.Entries(), 1u);
}

}  // namespace
}  // namespace qw::cli

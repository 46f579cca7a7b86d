// Loading a calendar file the user chose: what a path may name besides a readable file.
#include "files/calendar_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace qw::files {
namespace {

namespace fs = std::filesystem;

class CalendarFileTest : public ::testing::Test {
  protected:
    CalendarFileTest() {
        std::string pattern = (fs::temp_directory_path() / "qw_calendar_XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~CalendarFileTest() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    static CalendarFileError ErrorOf(const std::variant<std::string, CalendarFileError>& loaded) {
        if (const auto* error = std::get_if<CalendarFileError>(&loaded)) return *error;
        ADD_FAILURE() << "loaded " << std::get<std::string>(loaded).size() << " bytes";
        return {};
    }

    fs::path folder;
};

TEST_F(CalendarFileTest, ReadsTheBytes) {
    const std::string bytes = std::string("05.01.2026;Urlaub\r\n\0x\xFF", 22);
    const auto loaded = LoadCalendarFile(Write("urlaub.csv", bytes));
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
    EXPECT_EQ(std::get<std::string>(loaded), bytes);
}

TEST_F(CalendarFileTest, MissingFile) {
    const CalendarFileError error = ErrorOf(LoadCalendarFile(PathOf("fehlt.ics")));
    EXPECT_EQ(error, (CalendarFileError{CalendarFileError::Kind::System, ENOENT}));
    EXPECT_EQ(CalendarFileErrorText(error, Language::German),
              "Die Datei konnte nicht gelesen werden (Datei oder Verzeichnis nicht gefunden)");
    EXPECT_EQ(CalendarFileErrorText(error, Language::English),
              "The file could not be read (No such file or directory)");
}

TEST_F(CalendarFileTest, Folder) {
    fs::create_directory(folder / "ordner.ics");
    const CalendarFileError error = ErrorOf(LoadCalendarFile(PathOf("ordner.ics")));
    EXPECT_EQ(error.kind, CalendarFileError::Kind::Folder);
    EXPECT_EQ(CalendarFileErrorText(error, Language::German),
              "Die Datei konnte nicht gelesen werden (ist ein Ordner)");
}

// A FIFO without a writer would block a plain open or read for ever.
TEST_F(CalendarFileTest, FifoIsRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo(PathOf("pipe.ics").c_str(), 0600), 0);
    const CalendarFileError error = ErrorOf(LoadCalendarFile(PathOf("pipe.ics")));
    EXPECT_EQ(error.kind, CalendarFileError::Kind::NotRegularFile);
}

TEST_F(CalendarFileTest, DeviceIsRefused) {
    EXPECT_EQ(ErrorOf(LoadCalendarFile("/dev/zero")).kind, CalendarFileError::Kind::NotRegularFile);
}

TEST_F(CalendarFileTest, TenMegabytesAndNotOneByteMore) {
    const std::string path = Write("gross.csv", "");
    fs::resize_file(path, kMaxCalendarFileBytes);
    const auto loaded = LoadCalendarFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
    EXPECT_EQ(std::get<std::string>(loaded).size(), kMaxCalendarFileBytes);

    fs::resize_file(path, kMaxCalendarFileBytes + 1);
    const CalendarFileError error = ErrorOf(LoadCalendarFile(path));
    EXPECT_EQ(error.kind, CalendarFileError::Kind::TooLarge);
    EXPECT_EQ(CalendarFileErrorText(error, Language::German), "Die Datei ist größer als 10 MB");
}

TEST_F(CalendarFileTest, UnreadableFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = Write("geheim.ics", "x");
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(ErrorOf(LoadCalendarFile(path)),
              (CalendarFileError{CalendarFileError::Kind::System, EACCES}));
}

TEST_F(CalendarFileTest, LoadAndReadInOneStep) {
    const auto events =
        LoadCalendarDays(Write("ok.csv", "Datum;Kategorie\n05.01.2026;Urlaub\n"), Language::German);
    ASSERT_TRUE(std::holds_alternative<std::vector<CalendarEvent>>(events));
    EXPECT_EQ(std::get<std::vector<CalendarEvent>>(events).size(), 1U);

    const auto bad =
        LoadCalendarDays(Write("bad.ics",
                               "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260105\r\n"
                               "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
                         Language::German);
    ASSERT_TRUE(std::holds_alternative<std::string>(bad));
    EXPECT_EQ(std::get<std::string>(bad), "Zeile 4: RRULE ohne Ende (COUNT oder UNTIL fehlt)");

    const auto missing = LoadCalendarDays(PathOf("fehlt.csv"), Language::English);
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing),
              "The file could not be read (No such file or directory)");
}

}  // namespace
}  // namespace qw::files

// What the command line does to the places it writes: the files it is told to write, and
// standard output.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "cli_run.h"
#include "common/write_target_cases.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"

namespace qw::cli {
namespace {

namespace fs = std::filesystem;
using test::RunArgs;

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "qw_cli_files_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // Read-only leftovers are no obstacle for removal, but a folder without rights is.
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

struct Shell {
    int status;  // as from waitpid: exit code or signal
    std::string err;
};

// Runs the built program through the shell, so redirections and pipes are real.
Shell RunShell(const std::string& arguments, const fs::path& errFile) {
    const std::string command = std::string(QW_CLI_BINARY) + " " + arguments;
    const int status = std::system(("(" + command + ") 2>'" + errFile.string() + "'").c_str());
    return {status, qw::test::ReadAll(errFile)};
}

const std::string& HolidayText2024() {
    static const std::string bytes =
        HolidayListFileBytes(FillHolidayList(2024, Language::English, 0).rows);
    return bytes;
}

TEST(CliFiles, EveryKindOfTargetIsWrittenOrRefusedSafely) {
    for (const auto& c : qw::test::WriteTargetCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = c.make(folder.Path());
        if (path.empty()) continue;  // cannot be built by this user
        const auto before = qw::test::Entries(folder.Path());

        const auto r = RunArgs({"--lang", "en", "holidays", "2024", "--txt", path});

        if (c.written) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err.find("qwdatecalc-cli: Could not write the file: " + path + " ("), 0u)
                << r.err;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(qw::test::CheckWriteTarget(c, folder.Path(), path, before, HolidayText2024()),
                  "");
    }
}

// An ordinary user may not write another user's file, even in a folder that lets them in.
TEST(CliFiles, AnotherUsersFileIsRefusedWithTheSystemsReason) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) {
        GTEST_SKIP() << "needs the administrator to switch to another user";
    }
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0777));
    const fs::path file = folder.Path() / "root.txt";
    qw::test::WriteOld(file, 0644);
    const fs::path err = folder.Path() / "err";
    qw::test::WriteOld(err, 0666);
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                std::string(QW_CLI_BINARY) + " --lang en holidays 2024 --txt '" +
                                file.string() + "' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(qw::test::ReadAll(err), "qwdatecalc-cli: Could not write the file: " + file.string() +
                                          " (Permission denied)\n");
    EXPECT_EQ(qw::test::ReadAll(file), qw::test::kOldContent);
}

// A link in a sticky folder that everybody may write is followed only as the kernel would
// follow it: when it belongs to the writer or to the folder's owner.
TEST(CliFiles, ALinkPlantedByAnotherUserInAStickyFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to own files of another user";
    constexpr uid_t kNobody = 65534;
    struct Case {
        const char* name;
        uid_t folderOwner;
        uid_t linkOwner;
        mode_t folderMode;
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in root's sticky folder", 0, kNobody, 01777, false},
        {"root's own link in the sticky folder", 0, 0, 01777, true},
        {"the folder owner's link", kNobody, kNobody, 01777, true},
        {"another user's link, folder not sticky", 0, kNobody, 0777, true},
        {"another user's link, sticky folder only its owner writes", 0, kNobody, 01755, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path secret = folder.Path() / "secret";
        qw::test::WriteOld(secret, 0600);
        const fs::path shared = folder.Path() / "shared";
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const fs::path link = shared / "report.ics";
        fs::create_symlink(secret, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

        const auto r = RunArgs({"--lang", "en", "holidays", "2024", "--ics", link.string()});

        EXPECT_TRUE(fs::is_symlink(link));
        if (c.followed) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(qw::test::ReadAll(secret), qw::test::kOldContent);
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "qwdatecalc-cli: Could not write the file: " + link.string() +
                                 " (is another user's link in a folder that everybody may "
                                 "write)\n");
            EXPECT_EQ(qw::test::ReadAll(secret), qw::test::kOldContent);
            EXPECT_EQ(qw::test::Entries(shared), std::vector<std::string>{"report.ics"});
        }
    }
}

// The large export whose writing the signal tests interrupt.
const std::vector<std::string> kLargeExport = {"--lang",   "en",         "--today", "01.01.2024",
                                               "holidays", "8000..9999", "--ics"};

// Starts the built program on `args` with its output thrown away; returns its process id.
pid_t Spawn(std::vector<std::string> args, const fs::path& errFile) {
    args.insert(args.begin(), QW_CLI_BINARY);
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen(errFile.c_str(), "w", stderr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Watches `folder` until `reached` says so or the program has ended; then sends `signal`
// (if it still runs) and returns the program's wait status.
template <typename Reached>
int InterruptWhen(pid_t child, const fs::path& folder, Reached reached, int signal) {
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (reached(folder)) {
            ::kill(child, signal);
            ::waitpid(child, &status, 0);
            return status;
        }
        ::usleep(200);
    }
    return status;
}

std::uintmax_t LargestTemporaryFile(const fs::path& folder, const char* suffix) {
    std::uintmax_t largest = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".qwdatecalc-") && name.ends_with(suffix))
            largest = std::max<std::uintmax_t>(largest, 1 + fs::file_size(entry.path(), ignored));
    }
    return largest;
}

const std::string& LargeExportBytes() {
    static const std::string bytes = [] {
        TempFolder folder;
        const fs::path file = folder.Path() / "reference.ics";
        std::vector<std::string> args = kLargeExport;
        args.push_back(file.string());
        EXPECT_EQ(RunArgs(args).status, 0);
        return qw::test::ReadAll(file);
    }();
    return bytes;
}

// Ctrl-C, SIGTERM or SIGHUP at several points of a large export: the file holds the old
// content or the new one, never a mix, its hard link the same, and the folder holds nothing
// else.
TEST(CliFiles, AnInterruptedExportLeavesTheOldOrTheNewFileAndNothingElse) {
    const std::string& newBytes = LargeExportBytes();
    // Each point with another of the three signals, so the test runs the export only a
    // few times.
    struct Point {
        const char* name;
        bool inPlace;
        int signal;
        std::function<bool(const fs::path&)> reached;
    };
    const std::vector<Point> points = {
        {"staging file created", false, SIGINT,
         [](const fs::path& f) { return LargestTemporaryFile(f, ".tmp") > 0; }},
        {"staging file half written", false, SIGTERM,
         [&](const fs::path& f) { return LargestTemporaryFile(f, ".tmp") > newBytes.size() / 2; }},
        {"in-place copy started", true, SIGHUP,
         [](const fs::path& f) { return LargestTemporaryFile(f, ".bak") > 0; }},
        {"in-place copy under way", true, SIGINT,
         [](const fs::path& f) {
             std::error_code ignored;
             return LargestTemporaryFile(f, ".bak") > 0 &&
                    fs::file_size(f / "big.ics", ignored) > 1000;
         }},
    };
    for (const Point& point : points) {
        const int signal = point.signal;
        SCOPED_TRACE(::testing::Message() << "signal " << signal << " when " << point.name);
        TempFolder folder;
        const fs::path file = folder.Path() / "big.ics";
        qw::test::WriteOld(file, 0644);
        if (point.inPlace) fs::create_hard_link(file, folder.Path() / "link.ics");
        const auto before = qw::test::Entries(folder.Path());
        std::vector<std::string> args = kLargeExport;
        args.push_back(file.string());
        const TempFolder errFolder;
        const int status = InterruptWhen(Spawn(args, errFolder.Path() / "err"), folder.Path(),
                                         point.reached, signal);

        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << status;
        const std::string bytes = qw::test::ReadAll(file);
        EXPECT_TRUE(bytes == qw::test::kOldContent || bytes == newBytes)
            << bytes.size() << " bytes";
        if (WIFEXITED(status)) {
            EXPECT_EQ(bytes, newBytes);
        }
        if (point.inPlace) {
            EXPECT_EQ(qw::test::ReadAll(folder.Path() / "link.ics"), bytes);
        }
        EXPECT_EQ(qw::test::Entries(folder.Path()), before);
    }
}

// A SIGKILL cannot be caught: what it cuts off mid-copy keeps the old content in a backup
// beside the file, which the next write into the folder names.
TEST(CliFiles, AKilledInPlaceWriteLeavesABackupThatTheNextRunNames) {
    TempFolder folder;
    const fs::path file = folder.Path() / "big.ics";
    qw::test::WriteOld(file, 0644);
    fs::create_hard_link(file, folder.Path() / "link.ics");
    std::vector<std::string> args = kLargeExport;
    args.push_back(file.string());
    const TempFolder errFolder;
    const int status = InterruptWhen(
        Spawn(args, errFolder.Path() / "err"), folder.Path(),
        // Killed once the backup holds the old content: before that the target is untouched.
        [](const fs::path& f) {
            return LargestTemporaryFile(f, ".bak") > std::string_view(qw::test::kOldContent).size();
        },
        SIGKILL);

    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().extension() == ".bak") backups.push_back(entry.path());
    }
    if (WIFEXITED(status)) {
        EXPECT_TRUE(backups.empty());  // the copy was done before the kill came
        return;
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(qw::test::ReadAll(backups[0]), qw::test::kOldContent);

    const auto r = RunArgs(
        {"--lang", "en", "holidays", "2024", "--txt", (folder.Path() / "small.txt").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "An interrupted overwrite kept the old content of a file here: " +
                         backups[0].string() + "\n");
    EXPECT_TRUE(fs::exists(backups[0]));  // the user decides what becomes of it
}

TEST(CliFiles, OneFailedFileLeavesNoneOfTheOthers) {
    TempFolder folder;
    const fs::path hol = folder.Path() / "a.hol", ics = folder.Path() / "a.ics";
    qw::test::WriteOld(ics, 0644);
    fs::create_directory(folder.Path() / "taken");
    for (const fs::path& failing : {folder.Path() / "missing" / "x.txt", folder.Path() / "taken"}) {
        SCOPED_TRACE(failing.string());
        const auto r = RunArgs({"holidays", "2024", "--hol", hol.string(), "--ics", ics.string(),
                                "--txt", failing.string(), "--lang", "en"});
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(fs::exists(hol));
        EXPECT_EQ(qw::test::ReadAll(ics), qw::test::kOldContent);
        EXPECT_EQ(qw::test::Entries(folder.Path()), (std::vector<std::string>{"a.ics", "taken"}));
    }
}

TEST(CliOutput, AFailedStandardOutputIsAnError) {
    TempFolder folder;
    const fs::path err = folder.Path() / "err";
    for (const char* args :
         {"holidays 2024 >/dev/full", "--lang de diff 01.01.2024 31.12.2024 --overview >/dev/full",
          "info 24.12.2006 >&-", "states >&-"}) {
        SCOPED_TRACE(args);
        const Shell r = RunShell(args, err);
        ASSERT_TRUE(WIFEXITED(r.status));
        EXPECT_EQ(WEXITSTATUS(r.status), 1);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The reason in the interface language.
        EXPECT_TRUE(r.err.find("No space left on device") != std::string::npos ||
                    r.err.find("Kein freier Speicherplatz auf dem Gerät") != std::string::npos ||
                    r.err.find("Bad file descriptor") != std::string::npos)
            << r.err;
    }
}

TEST(CliOutput, AReaderThatStopsEarlyEndsTheProgramQuietly) {
    TempFolder folder;
    const fs::path err = folder.Path() / "err";
    const std::string command = "set -o pipefail; " + std::string(QW_CLI_BINARY) +
                                " diff 01.01.0100 31.12.9999 --overview 2>'" + err.string() +
                                "' | head -n 1 >/dev/null";
    const int status = std::system(("bash -c \"" + command + "\"").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    EXPECT_EQ(qw::test::ReadAll(err), "");
}

TEST(CliArguments, EmptyValuesGetTheirOptionsMessage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"diff", "01.01.2020", "02.01.2020", "--state", ""},
         "Unbekannte Auswahl für --state: \"\" (siehe: qwdatecalc-cli states)\n"},
        {{"diff", "01.01.2020", ""}, "Kein gültiges Datum: \n"},
        {{"diff", "01.01.2020", "--plus", ""}, "Bitte Zahlen eingeben! --plus \"\"\n"},
        {{"diff", "01.01.2020", "--minus", ""}, "Bitte Zahlen eingeben! --minus \"\"\n"},
        {{"diff", "01.01.2020", "02.01.2020", "--sub-days", ""},
         "Bitte Zahlen eingeben! --sub-days \"\"\n"},
        {{"diff", "01.01.2020", "02.01.2020", "--today", ""}, "Kein gültiges Datum: --today \n"},
        {{"holidays", "2024", "--txt", ""},
         "Datei konnte nicht geschrieben werden:  (Datei oder Verzeichnis nicht gefunden)\n"},
        {{"holidays", "2024", "--hol", ""},
         "Datei konnte nicht geschrieben werden:  (Datei oder Verzeichnis nicht gefunden)\n"},
        {{"holidays", "2024", "--ics", ""},
         "Datei konnte nicht geschrieben werden:  (Datei oder Verzeichnis nicht gefunden)\n"},
        {{"plan", "2026", "--days", "4", "--state", ""},
         "Unbekannter Feiertagseintrag: \"\" (siehe: qwdatecalc-cli states)\n"},
        {{"plan", "2026", "--days", "4", "--law", "--state", ""},
         "Unbekannter Feiertagseintrag: \"\" (qwdatecalc-cli states --law)\n"},
        {{"plan", "", "--days", "4"}, "Bitte ein Jahr von 100 bis 9999 eingeben! \n"},
        {{"plan", "2026", "--days", ""}, "Bitte 0 bis 60 Urlaubstage eingeben! --days \n"},
        {{"state-holidays", "Bayern", ""},
         "Ungültiges Jahr: \"\" (eine ganze Zahl von 100 bis 9999)\n"},
        {{"state-holidays", ""}, "Unbekanntes Bundesland: \"\" (siehe: qwdatecalc-cli states)\n"},
        {{"holidays", ""}, "Ungültiges Jahr: \"\" (eine ganze Zahl von 100 bis 9999)\n"},
        {{"info", ""}, "Kein gültiges Datum: \n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--lang", "de"});
        const auto r = RunArgs(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args.back();
        EXPECT_EQ(r.err, std::string("qwdatecalc-cli: ") + c.message);
        EXPECT_EQ(r.out, "");
    }
}

// A file name that looks like an option is refused: "--txt --json" writes no file named
// "--json" and skips no JSON; "./--json" writes it.
TEST(CliArguments, AFileNameThatLooksLikeAnOptionIsRefused) {
    TempFolder folder;
    const fs::path cwd = fs::current_path();
    fs::current_path(folder.Path());
    const auto refused = RunArgs({"--lang", "en", "holidays", "2024", "--txt", "--json"});
    const auto written = RunArgs({"--lang", "en", "holidays", "2024", "--txt", "./--json"});
    fs::current_path(cwd);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "qwdatecalc-cli: The file name looks like an option: --json (./--json)\n");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(qw::test::Entries(folder.Path()), std::vector<std::string>{"--json"});
}

// Control characters of an argument reach the message written out, never the terminal.
TEST(CliArguments, ControlCharactersOfEchoedInputAreEscaped) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"info", "\x1b[2J24.12.2006"}, "Not a valid date: \\x1b[2J24.12.2006\n"},
        {{"holidays", "20\n24"}, "Invalid year: \"20\\n24\" (a whole number from 100 to 9999)\n"},
        {{"state-holidays",
          "Bay\x9b"
          "ern"},
         nullptr},
        {{"state-holidays",
          "Bay\xc2\x9b"
          "ern"},
         nullptr},
        {{"diff", "01.01.2020", "--plus", "5\t\x07"}, "Please enter numbers! --plus 5\\t\\x07\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--lang", "en"});
        const auto r = RunArgs(args);
        EXPECT_EQ(r.status, 2);
        if (c.message != nullptr) {
            EXPECT_EQ(r.err, std::string("qwdatecalc-cli: ") + c.message);
        }
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x07'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x9b'), std::string::npos) << r.err;
    }
}

// A year is one to four digits wherever one is asked for.
TEST(CliArguments, YearsWithLeadingZerosAreReadAlikeEverywhere) {
    for (const char* year : {"02024", "000100"}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(RunArgs({"holidays", year}).status, 2);
        EXPECT_EQ(RunArgs({"state-holidays", "Bayern", year}).status, 2);
        EXPECT_EQ(RunArgs({"plan", year, "--days", "1"}).status, 2);
    }
    EXPECT_EQ(RunArgs({"holidays", "0999"}).status, 0);
    EXPECT_EQ(RunArgs({"state-holidays", "Bayern", "0999"}).status, 0);
    EXPECT_EQ(RunArgs({"plan", "0999", "--days", "1"}).status, 0);
}

}  // namespace
}  // namespace qw::cli

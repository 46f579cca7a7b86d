// The file writer where the disk gives out half way, which the command line and the save
// dialogs cannot arrange: a file-size limit makes every write past it fail.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "common/write_target_cases.h"
#include "files/interrupt_guard.h"
#include "files/safe_file_writer.h"

namespace qw::files {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "qw_writer_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// Runs `body` in a child process whose files may not grow beyond `limit` bytes; returns the
// errno the writer reported (0: written).
int WriteUnderSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        const auto failure = WriteFile(path, bytes);
        ::_exit(failure ? failure->error : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FileWriter, ADiskThatFillsUpLeavesTheOldFileAndNoTemporaryOne) {
    const std::string bytes(100000, 'x');
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "written in place" : "replaced");
        TempFolder folder;
        const fs::path file = folder.Path() / "list.txt";
        qw::test::WriteOld(file, 0644);
        if (hardLink) fs::create_hard_link(file, folder.Path() / "other.txt");
        const auto before = qw::test::Entries(folder.Path());

        EXPECT_EQ(WriteUnderSizeLimit(file.string(), bytes, 4096), EFBIG);

        EXPECT_EQ(qw::test::ReadAll(file), qw::test::kOldContent);
        EXPECT_EQ(qw::test::Entries(folder.Path()), before);
    }
}

TEST(FileWriter, SeveralFilesAreWrittenAllOrNone) {
    TempFolder folder;
    const fs::path kept = folder.Path() / "kept.txt";
    qw::test::WriteOld(kept, 0644);
    const auto failed = WriteFiles({{(folder.Path() / "new.txt").string(), "new"},
                                    {kept.string(), "replaced"},
                                    {folder.Path().string(), "onto the folder"}});
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->index, 2u);
    EXPECT_EQ(failed->failure.kind, WriteFailure::Kind::Folder);
    EXPECT_EQ(qw::test::Entries(folder.Path()), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(qw::test::ReadAll(kept), qw::test::kOldContent);

    EXPECT_FALSE(
        WriteFiles({{(folder.Path() / "new.txt").string(), "new"}, {kept.string(), "replaced"}}));
    EXPECT_EQ(qw::test::ReadAll(folder.Path() / "new.txt"), "new");
    EXPECT_EQ(qw::test::ReadAll(kept), "replaced");
}

TEST(FileWriter, ALinkToANewFileCreatesItsTarget) {
    TempFolder folder;
    fs::create_symlink("later.txt", folder.Path() / "link.txt");
    EXPECT_FALSE(WriteFile((folder.Path() / "link.txt").string(), "text"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.txt"));
    EXPECT_EQ(qw::test::ReadAll(folder.Path() / "later.txt"), "text");
}

// A process id that belonged to a process which has ended.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileWriter, TheNextWriteRemovesTemporaryFilesOfGoneProcessesAndNamesTheirBackups) {
    TempFolder folder;
    const std::string gone = std::to_string(GonePid());
    const std::string alive = std::to_string(::getpid());
    for (const std::string& name :
         {".qwdatecalc-" + gone + "-abcdef.tmp", ".qwdatecalc-" + gone + "-ghijkl.bak",
          ".qwdatecalc-" + alive + "-abcdef.tmp", ".qwdatecalc-" + gone + "-abc.tmp",
          ".qwdatecalc-" + gone + "-abcdef.txt", "qwdatecalc-" + gone + "-abcdef.tmp"}) {
        qw::test::WriteOld(folder.Path() / name, 0600);
    }
    FileWriter writer((folder.Path() / "list.txt").string());
    ASSERT_TRUE(writer.Open());
    EXPECT_EQ(writer.StaleBackups(),
              std::vector<std::string>{
                  (folder.Path() / (".qwdatecalc-" + gone + "-ghijkl.bak")).string()});
    ASSERT_TRUE(writer.Write("new") && writer.Finish() && writer.Commit());
    // Kept: the backup, a live process's file and names of another form.
    std::vector<std::string> kept = {".qwdatecalc-" + alive + "-abcdef.tmp",
                                     ".qwdatecalc-" + gone + "-abc.tmp",
                                     ".qwdatecalc-" + gone + "-abcdef.txt",
                                     ".qwdatecalc-" + gone + "-ghijkl.bak",
                                     "list.txt",
                                     "qwdatecalc-" + gone + "-abcdef.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(qw::test::Entries(folder.Path()), kept);
}

// SIGINT, SIGTERM and SIGHUP at each step of a write in a child process: the child ends by
// the signal, the target is as it was and no temporary file is left.
TEST(FileWriter, AnInterruptBetweenTheStepsLeavesTheOldFileAndNoTemporaryOne) {
    enum class Step { Opened, Written, Finished };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const Step step : {Step::Opened, Step::Written, Step::Finished}) {
            for (const bool hardLink : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "signal " << signal << ", step " << static_cast<int>(step)
                             << ", in place " << hardLink);
                TempFolder folder;
                const fs::path file = folder.Path() / "list.txt";
                qw::test::WriteOld(file, 0644);
                if (hardLink) fs::create_hard_link(file, folder.Path() / "other.txt");
                const auto before = qw::test::Entries(folder.Path());
                const pid_t child = ::fork();
                if (child == 0) {
                    InstallInterruptCleanup();
                    FileWriter writer(file.string());
                    if (!writer.Open()) ::_exit(3);
                    if (step != Step::Opened && !writer.Write(std::string(1 << 20, 'x')))
                        ::_exit(3);
                    if (step == Step::Finished && !writer.Finish()) ::_exit(3);
                    ::raise(signal);
                    ::_exit(4);
                }
                int status = 0;
                ::waitpid(child, &status, 0);
                ASSERT_TRUE(WIFSIGNALED(status)) << status;
                EXPECT_EQ(WTERMSIG(status), signal);
                EXPECT_EQ(qw::test::ReadAll(file), qw::test::kOldContent);
                EXPECT_EQ(qw::test::Entries(folder.Path()), before);
            }
        }
    }
}

// A signal while the signals are held (an in-place copy) acts once they are released.
TEST(FileWriter, AHeldInterruptWaitsUntilTheCopyIsDone) {
    TempFolder folder;
    const fs::path marker = folder.Path() / "done";
    const pid_t child = ::fork();
    if (child == 0) {
        InstallInterruptCleanup();
        {
            const HeldSignals held;
            ::raise(SIGTERM);
            qw::test::WriteOld(marker, 0644);
        }
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(fs::exists(marker));
}

}  // namespace
}  // namespace qw::files

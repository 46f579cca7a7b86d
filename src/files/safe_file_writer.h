#pragma once
// Writes a file the user named without harming what is already there.
//
// - A symbolic link stays a link: its final target is written. A link in a sticky folder
//   that everybody may write (/tmp) is followed only when it belongs to the user or to the
//   folder's owner, as the kernel's protected_symlinks rule has it; another is refused.
// - An existing file keeps its mode and owner. It is replaced atomically (a temporary file
//   in the same folder, renamed over it) when the user owns it and it has a single name;
//   a file with several hard links, or of another owner, or in a folder the user may not
//   create files in, is overwritten in place, so its links and owner survive.
// - A file that may not be written (no write permission, read-only file system, or no
//   write bit for anybody) is refused with the system's reason; a folder, a pipe, a device
//   or a socket is refused and never opened for writing.
// - Everything is written to a staging file first; the target is only touched once all
//   bytes were written, and a failure leaves no partial or temporary file behind.
// - Temporary names do not depend on the target's name (".qwdatecalc-PID-XXXXXX.tmp"), so
//   a target name of any legal length works; a run removes those of processes that are
//   gone. An in-place write keeps the old content in a ".bak" file of that form beside the
//   target until the copy is complete (see interrupt_guard.h).

#include <sys/types.h>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw::files {

// Why a file was not written.
struct WriteFailure {
    enum class Kind {
        System,          // the system refused; `error` holds its errno
        Folder,          // the name is a folder
        NotRegularFile,  // a pipe, a device, a socket
        ForeignLink      // another user's link in a sticky folder everybody may write
    };
    Kind kind = Kind::System;
    int error = 0;

    bool operator==(const WriteFailure&) const = default;
};

// One file, written in steps so large texts can be streamed: Open, Write as often as
// needed, Finish, Commit. Destroying it before Commit leaves the target untouched.
class FileWriter {
  public:
    explicit FileWriter(std::string path);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&&) = delete;

    // Checks the target and creates the staging file.
    bool Open();
    bool Write(std::string_view bytes);
    // All bytes are there: they are flushed to disk and, for an in-place write, the room
    // for them is reserved. The target is still untouched.
    bool Finish();
    // Puts the bytes at the target.
    bool Commit();
    // Gives up; the target stays as it was.
    void Discard();

    const std::string& Path() const { return path_; }
    // Where the bytes go: the path with its symbolic links followed.
    const std::string& Target() const { return target_; }
    const WriteFailure& Failure() const { return failure_; }
    // True when Commit created a file where there was none.
    bool CreatedTarget() const { return created_; }
    // Backups beside the target that an in-place write of a process that died left behind
    // (found by Open); the user decides what becomes of them.
    const std::vector<std::string>& StaleBackups() const { return staleBackups_; }

  private:
    bool Fail(WriteFailure::Kind kind, int error);
    bool FailErrno();
    bool OpenStaging(bool replace, mode_t mode);
    bool CopyStagingIntoTarget();

    std::string path_;
    std::string target_;   // the path after following symbolic links
    std::string staging_;  // the named temporary file of an atomic replacement
    int stagingFd_ = -1;
    int targetFd_ = -1;  // the existing file, for an in-place write
    bool exists_ = false;
    bool inPlace_ = false;
    bool created_ = false;
    off_t size_ = 0;
    WriteFailure failure_;
    std::vector<std::string> staleBackups_;
};

// One file at once; nullopt when it was written.
std::optional<WriteFailure> WriteFile(const std::string& path, std::string_view bytes);

struct FileContent {
    std::string path;
    std::string bytes;
};
struct FilesFailure {
    std::size_t index;  // which file of the list failed
    WriteFailure failure;
};

// Several files, all or none: every file is staged completely before the first target is
// touched; when a later one still fails, files this call created are removed again. The
// stale backups found beside the targets are added to `staleBackups` when given.
std::optional<FilesFailure> WriteFiles(const std::vector<FileContent>& files,
                                       std::vector<std::string>* staleBackups = nullptr);

// The commit of WriteFiles for writers that were written by the caller (streamed) and all
// finished: every target is put in place, or none; when one fails, targets this call
// created are removed again.
std::optional<FilesFailure> CommitFiles(std::vector<FileWriter>& writers);

}  // namespace qw::files

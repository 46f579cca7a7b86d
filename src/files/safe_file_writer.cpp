#include "files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "files/interrupt_guard.h"

namespace qw::files {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The kernel's rule for links in a sticky folder that everybody may write (/tmp): a link
// there is followed only when it belongs to this user or to the folder's owner. Another
// user may plant a link there to make someone else's write land on a file of their choice;
// since the writer follows links itself, it keeps the rule itself.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return true;  // found missing later
    if ((folder.st_mode & S_ISVTX) == 0 || (folder.st_mode & S_IWOTH) == 0) return true;
    return linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

// The final target of a chain of symbolic links; the path itself when it is none. A link
// that points nowhere yields the path the new file will get.
std::optional<std::string> FollowLinks(std::string path, WriteFailure* failure) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (!MayFollow(path, st)) {
            *failure = {WriteFailure::Kind::ForeignLink, EACCES};
            return std::nullopt;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            *failure = {WriteFailure::Kind::System, errno};
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : FolderOf(path).append("/").append(link);
    }
    *failure = {WriteFailure::Kind::System, ELOOP};
    return std::nullopt;
}

// A new file with a fresh temporary name in `folder`; -1 with errno on failure. The name
// carries the process id, so a run after a crash can tell it from a live one.
int CreateTemp(const std::string& folder, mode_t mode, const char* suffix, std::string* name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = TemporaryName(folder, suffix);
        const int fd =
            ::open(name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        if (offset >= 0) offset += n;
    }
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

FileWriter::FileWriter(std::string path) : path_(std::move(path)) {}

FileWriter::~FileWriter() {
    Discard();
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      staging_(std::move(other.staging_)),
      stagingFd_(std::exchange(other.stagingFd_, -1)),
      targetFd_(std::exchange(other.targetFd_, -1)),
      exists_(other.exists_),
      inPlace_(other.inPlace_),
      created_(other.created_),
      size_(other.size_),
      failure_(other.failure_),
      staleBackups_(std::move(other.staleBackups_)) {
    other.staging_.clear();
}

bool FileWriter::Fail(WriteFailure::Kind kind, int error) {
    failure_ = {kind, error};
    Discard();
    return false;
}

bool FileWriter::FailErrno() {
    return Fail(WriteFailure::Kind::System, errno);
}

bool FileWriter::Open() {
    if (path_.empty()) return Fail(WriteFailure::Kind::System, ENOENT);
    WriteFailure linkFailure;
    const auto target = FollowLinks(path_, &linkFailure);
    if (!target) return Fail(linkFailure.kind, linkFailure.error);
    target_ = *target;
    staleBackups_ = RemoveStaleTemporaryFiles(FolderOf(target_));

    struct stat st {};
    if (::lstat(target_.c_str(), &st) != 0) {
        if (errno != ENOENT) return FailErrno();
        // A new file: written under a temporary name and renamed, so it appears whole or
        // not at all. The mode follows the umask as for any new file.
        return OpenStaging(true, 0666);
    }
    exists_ = true;
    if (S_ISDIR(st.st_mode)) return Fail(WriteFailure::Kind::Folder, EISDIR);
    if (!S_ISREG(st.st_mode)) return Fail(WriteFailure::Kind::NotRegularFile, 0);
    // Nobody may write it: read-only by intent, also for the administrator.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Fail(WriteFailure::Kind::System, EACCES);
    }
    // Opening for writing asks the system whether this user may write it. O_NONBLOCK keeps
    // a pipe swapped in meanwhile from blocking; the check below refuses it.
    targetFd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (targetFd_ < 0) return FailErrno();
    struct stat opened {};
    if (::fstat(targetFd_, &opened) != 0) return FailErrno();
    if (!S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        return Fail(WriteFailure::Kind::NotRegularFile, 0);
    }

    // Renaming a new file over the old one would break its other hard links and, for a file
    // of another owner, give it to this user; such files are overwritten in place.
    inPlace_ = opened.st_nlink != 1 || opened.st_uid != ::geteuid();
    if (!inPlace_ && OpenStaging(true, 0600)) {
        // The replacement takes the old file's mode and group; if the group cannot be kept
        // the file is written in place instead.
        if (::fchmod(stagingFd_, opened.st_mode & 07777) == 0 &&
            (opened.st_gid == ::getegid() ||
             ::fchown(stagingFd_, static_cast<uid_t>(-1), opened.st_gid) == 0)) {
            CloseFd(targetFd_);
            return true;
        }
        CloseFd(stagingFd_);
        ::unlink(staging_.c_str());
        staging_.clear();
    }
    inPlace_ = true;
    failure_ = {};
    return OpenStaging(false, 0600);
}

// The staging file: for a replacement a named temporary file next to the target; for an
// in-place write a nameless one (unlinked at once), next to the target or, when that folder
// takes no new files, in the temporary folder.
bool FileWriter::OpenStaging(bool replace, mode_t mode) {
    const std::string folder = FolderOf(target_);
    std::string name;
    // Created and remembered at once, so an interrupt between the two leaves nothing.
    const HeldSignals held;
    stagingFd_ = CreateTemp(folder, mode, "tmp", &name);
    if (stagingFd_ < 0 && !replace) {
        const char* tmp = std::getenv("TMPDIR");
        stagingFd_ = CreateTemp(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", mode, "tmp", &name);
    }
    if (stagingFd_ < 0) {
        // A new file (or a replacement) needs this folder; an in-place write needs it not.
        if (replace && exists_) return false;
        return FailErrno();
    }
    if (replace) {
        staging_ = name;
        RememberTemporaryFile(staging_);
    } else {
        ::unlink(name.c_str());
    }
    return true;
}

bool FileWriter::Write(std::string_view bytes) {
    if (stagingFd_ < 0) return false;
    if (!WriteAll(stagingFd_, bytes.data(), bytes.size(), -1)) return FailErrno();
    size_ += static_cast<off_t>(bytes.size());
    return true;
}

bool FileWriter::Finish() {
    if (stagingFd_ < 0) return false;
    if (::fsync(stagingFd_) != 0) return FailErrno();
    if (inPlace_ && size_ > 0) {
        // Reserve the room first, so a full disk is found before the old content is touched.
        if (::fallocate(targetFd_, FALLOC_FL_KEEP_SIZE, 0, size_) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS) {
            return FailErrno();
        }
    }
    return true;
}

namespace {

// Copies `size` bytes from one descriptor to another at the same offsets, then cuts the
// destination to that size and flushes it.
bool CopyBytes(int from, int to, off_t size) {
    char buffer[1 << 16];
    off_t offset = 0;
    while (offset < size) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (!WriteAll(to, buffer, static_cast<std::size_t>(n), offset)) return false;
        offset += n;
    }
    return ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
}

}  // namespace

// The old content goes to a backup beside the file first: a crash or SIGKILL in the middle
// of the copy leaves it there (the next run names it); a failed copy is undone from it.
// A folder that takes no new files gets no backup; the copy then runs without one.
bool FileWriter::CopyStagingIntoTarget() {
    std::string backup;
    int backupFd = -1;
    off_t oldSize = 0;
    const int readFd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    struct stat target {
    }, opened{};
    if (readFd >= 0 && ::fstat(targetFd_, &target) == 0 && ::fstat(readFd, &opened) == 0 &&
        opened.st_ino == target.st_ino && opened.st_dev == target.st_dev) {
        oldSize = opened.st_size;
        backupFd = CreateTemp(FolderOf(target_), 0600, "bak", &backup);
        if (backupFd >= 0 && !CopyBytes(readFd, backupFd, oldSize)) {
            CloseFd(backupFd);
            ::unlink(backup.c_str());
        }
    }
    if (readFd >= 0) ::close(readFd);

    const bool copied = CopyBytes(stagingFd_, targetFd_, size_);
    const int error = errno;
    bool keepBackup = false;
    if (!copied && backupFd >= 0) keepBackup = !CopyBytes(backupFd, targetFd_, oldSize);
    if (backupFd >= 0) {
        ::close(backupFd);
        if (!keepBackup) ::unlink(backup.c_str());
    }
    errno = error;
    return copied;
}

bool FileWriter::Commit() {
    if (stagingFd_ < 0) return false;
    if (inPlace_) {
        // An interrupt waits until the target holds the new content or the old one again.
        const HeldSignals held;
        if (!CopyStagingIntoTarget()) return FailErrno();
    } else {
        if (::close(std::exchange(stagingFd_, -1)) != 0) return FailErrno();
        if (::rename(staging_.c_str(), target_.c_str()) != 0) return FailErrno();
        ForgetTemporaryFile(staging_);
        staging_.clear();
        created_ = !exists_;
    }
    CloseFd(stagingFd_);
    CloseFd(targetFd_);
    return true;
}

void FileWriter::Discard() {
    CloseFd(stagingFd_);
    CloseFd(targetFd_);
    if (!staging_.empty()) {
        ::unlink(staging_.c_str());
        ForgetTemporaryFile(staging_);
    }
    staging_.clear();
}

std::optional<WriteFailure> WriteFile(const std::string& path, std::string_view bytes) {
    FileWriter writer(path);
    if (writer.Open() && writer.Write(bytes) && writer.Finish() && writer.Commit()) {
        return std::nullopt;
    }
    return writer.Failure();
}

std::optional<FilesFailure> WriteFiles(const std::vector<FileContent>& files,
                                       std::vector<std::string>* staleBackups) {
    std::vector<FileWriter> writers;
    writers.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        FileWriter& writer = writers.emplace_back(files[i].path);
        const bool staged = writer.Open() && writer.Write(files[i].bytes) && writer.Finish();
        if (staleBackups != nullptr) {
            staleBackups->insert(staleBackups->end(), writer.StaleBackups().begin(),
                                 writer.StaleBackups().end());
        }
        if (!staged) return FilesFailure{i, writer.Failure()};
    }
    return CommitFiles(writers);
}

std::optional<FilesFailure> CommitFiles(std::vector<FileWriter>& writers) {
    // An interrupt waits until every file is in place, or none: all or none holds for it too.
    const HeldSignals held;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        if (writers[i].Commit()) continue;
        for (std::size_t j = 0; j < i; ++j) {
            if (writers[j].CreatedTarget()) ::unlink(writers[j].Target().c_str());
        }
        return FilesFailure{i, writers[i].Failure()};
    }
    return std::nullopt;
}

}  // namespace qw::files

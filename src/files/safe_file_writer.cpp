#include "files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <utility>

namespace qw::files {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The final target of a chain of symbolic links; the path itself when it is none. A link
// that points nowhere yields the path the new file will get.
std::optional<std::string> FollowLinks(std::string path, int* error) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            *error = errno;
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : FolderOf(path).append("/").append(link);
    }
    *error = ELOOP;
    return std::nullopt;
}

// ".qw" and six random characters: short enough for a folder whose longest name is taken.
std::string TempName(const std::string& folder) {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string name = folder + "/.qw";
    for (int i = 0; i < 6; ++i) name += kChars[pick(random)];
    return name;
}

// A new file with a fresh temporary name in `folder`; -1 with errno on failure.
int CreateTemp(const std::string& folder, mode_t mode, std::string* name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = TempName(folder);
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
      failure_(other.failure_) {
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
    int error = 0;
    const auto target = FollowLinks(path_, &error);
    if (!target) return Fail(WriteFailure::Kind::System, error);
    target_ = *target;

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
    stagingFd_ = CreateTemp(folder, mode, &name);
    if (stagingFd_ < 0 && !replace) {
        const char* tmp = std::getenv("TMPDIR");
        stagingFd_ = CreateTemp(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", mode, &name);
    }
    if (stagingFd_ < 0) {
        // A new file (or a replacement) needs this folder; an in-place write needs it not.
        if (replace && exists_) return false;
        return FailErrno();
    }
    if (replace) {
        staging_ = name;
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

bool FileWriter::CopyStagingIntoTarget() {
    char buffer[1 << 16];
    off_t offset = 0;
    while (offset < size_) {
        const ssize_t n = ::pread(stagingFd_, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (!WriteAll(targetFd_, buffer, static_cast<std::size_t>(n), offset)) return false;
        offset += n;
    }
    return ::ftruncate(targetFd_, size_) == 0 && ::fsync(targetFd_) == 0;
}

bool FileWriter::Commit() {
    if (stagingFd_ < 0) return false;
    if (inPlace_) {
        if (!CopyStagingIntoTarget()) return FailErrno();
    } else {
        if (::close(std::exchange(stagingFd_, -1)) != 0) return FailErrno();
        if (::rename(staging_.c_str(), target_.c_str()) != 0) return FailErrno();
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
    if (!staging_.empty()) ::unlink(staging_.c_str());
    staging_.clear();
}

std::optional<WriteFailure> WriteFile(const std::string& path, std::string_view bytes) {
    FileWriter writer(path);
    if (writer.Open() && writer.Write(bytes) && writer.Finish() && writer.Commit()) {
        return std::nullopt;
    }
    return writer.Failure();
}

std::optional<FilesFailure> WriteFiles(const std::vector<FileContent>& files) {
    std::vector<FileWriter> writers;
    writers.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        FileWriter& writer = writers.emplace_back(files[i].path);
        if (!(writer.Open() && writer.Write(files[i].bytes) && writer.Finish())) {
            return FilesFailure{i, writer.Failure()};
        }
    }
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

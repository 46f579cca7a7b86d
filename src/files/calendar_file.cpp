#include "files/calendar_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/calendarfiles/calendar_days.h"
#include "files/write_failure_text.h"

namespace qw::files {

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

// Closes the descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

CalendarFileError SystemError(int error) {
    return {CalendarFileError::Kind::System, error};
}

}  // namespace

std::variant<std::string, CalendarFileError> LoadCalendarFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO without a writer would wait for one; O_NOCTTY: a terminal
    // does not become ours. Both are harmless for a regular file.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return SystemError(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return SystemError(errno);
    if (S_ISDIR(status.st_mode)) return CalendarFileError{CalendarFileError::Kind::Folder, 0};
    if (!S_ISREG(status.st_mode)) {
        return CalendarFileError{CalendarFileError::Kind::NotRegularFile, 0};
    }
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > kMaxCalendarFileBytes) {
        return CalendarFileError{CalendarFileError::Kind::TooLarge, 0};
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[kReadChunk];
    // One byte more than the limit tells a file that grew past it since fstat.
    while (content.size() <= kMaxCalendarFileBytes) {
        const std::size_t wanted =
            std::min(sizeof buffer, kMaxCalendarFileBytes + 1 - content.size());
        const ssize_t got = ::read(file.Get(), buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            return SystemError(errno);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    if (content.size() > kMaxCalendarFileBytes) {
        return CalendarFileError{CalendarFileError::Kind::TooLarge, 0};
    }
    return content;
}

std::string CalendarFileErrorText(const CalendarFileError& error, Language language) {
    std::string reason;
    switch (error.kind) {
        case CalendarFileError::Kind::TooLarge:
            return TextS(TextId::CalendarFileTooLarge, language);
        case CalendarFileError::Kind::Folder:
            reason = TextS(TextId::PathIsFolder, language);
            break;
        case CalendarFileError::Kind::NotRegularFile:
            reason = TextS(TextId::PathNotRegularFile, language);
            break;
        case CalendarFileError::Kind::System:
            reason = SystemReason(error.error, language);
            break;
    }
    return TextS(TextId::CouldNotReadFile, language) + " (" + reason + ")";
}

std::variant<std::vector<CalendarEvent>, std::string> LoadCalendarDays(const std::string& path,
                                                                       Language language) {
    auto loaded = LoadCalendarFile(path);
    if (const auto* error = std::get_if<CalendarFileError>(&loaded)) {
        return CalendarFileErrorText(*error, language);
    }
    auto read = ReadCalendarDays(std::get<std::string>(loaded));
    if (const auto* error = std::get_if<CalendarReadError>(&read)) {
        return CalendarReadErrorText(*error, language);
    }
    return std::move(std::get<std::vector<CalendarEvent>>(read));
}

std::variant<std::vector<NamedDayRange>, std::string> LoadPatternDays(const std::string& path,
                                                                      Language language) {
    auto loaded = LoadCalendarDays(path, language);
    if (auto* message = std::get_if<std::string>(&loaded)) return std::move(*message);
    std::vector<NamedDayRange> days;
    for (CalendarEvent& e : std::get<std::vector<CalendarEvent>>(loaded)) {
        days.push_back({{e.first, e.last}, std::move(e.name)});
    }
    return days;
}

}  // namespace qw::files

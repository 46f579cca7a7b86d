#include "gui/difference/pattern_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/stats/working_pattern_text.h"
#include "files/write_failure_text.h"
#include "gui/common/app_context.h"

namespace qw::gui {
namespace {

QString Reason(int error) {
    return Q(files::SystemReason(error, AppLanguage()));
}

// The whole file, or the reason it was not read. A path that is no regular file (a pipe
// would block, a device never end) is refused before it is opened.
std::variant<std::string, QString> ReadWhole(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return Reason(errno);
    if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
    if (!S_ISREG(st.st_mode)) return T(TextId::PathNotRegularFile);
    if (st.st_size > kMaxPatternFileBytes) return T(TextId::PatternFileTooLarge);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Reason(errno);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Reason(error);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since it was measured.
        if (content.size() > static_cast<std::size_t>(kMaxPatternFileBytes)) {
            ::close(fd);
            return T(TextId::PatternFileTooLarge);
        }
    }
    ::close(fd);
    return content;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::variant<std::vector<NamedDayRange>, QString> LoadPatternDays(const QString& path) {
    auto read = ReadWhole(path);
    if (auto* error = std::get_if<QString>(&read)) return *error;
    std::string_view content = std::get<std::string>(read);
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    std::vector<NamedDayRange> events;
    int lineNumber = 0;
    while (!content.empty()) {
        const std::size_t end = std::min(content.find('\n'), content.size());
        const std::string_view line = Trimmed(content.substr(0, end));
        content.remove_prefix(std::min(end + 1, content.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t semicolon = line.find(';');
        const std::string_view days = line.substr(0, semicolon);
        const std::string_view name =
            semicolon == std::string_view::npos ? std::string_view() : line.substr(semicolon + 1);
        const auto range = ParseClosingRange(days);
        if (const auto* error = std::get_if<PatternTextError>(&range)) {
            return T(TextId::PatternFileLine)
                .arg(lineNumber)
                .arg(Q(PatternErrorText(*error, AppLanguage())));
        }
        events.push_back({std::get<DayRange>(range), std::string(Trimmed(name))});
    }
    return events;
}

void ReloadPatternFile(PatternFile& file) {
    file.events.clear();
    file.error.clear();
    if (!file.IsChosen()) return;
    auto loaded = LoadPatternDays(file.path);
    if (auto* error = std::get_if<QString>(&loaded)) {
        file.error = *error;
        return;
    }
    file.events = std::move(std::get<std::vector<NamedDayRange>>(loaded));
}

QString PatternFileStatus(const PatternFile& file) {
    if (!file.IsChosen()) return QString();
    if (!file.error.isEmpty()) return file.error;
    // Days given twice count once.
    std::vector<DayRange> ranges;
    for (const NamedDayRange& e : file.events) ranges.push_back(e.days);
    std::sort(ranges.begin(), ranges.end(),
              [](const DayRange& a, const DayRange& b) { return a.first < b.first; });
    qint64 days = 0;
    Day covered = kMinDay - 1;  // the last day counted so far
    for (const DayRange& r : ranges) {
        const Day from = std::max(r.first, covered + 1);
        if (r.last >= from) {
            days += r.last - from + 1;
            covered = r.last;
        }
    }
    return T(TextId::PatternFileRead).arg(file.events.size()).arg(days);
}

}  // namespace qw::gui

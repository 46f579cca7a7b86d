#include "gui/difference/pattern_files.h"

#include <QFile>
#include <algorithm>
#include <string>

#include "files/calendar_file.h"
#include "gui/common/app_context.h"

namespace qw::gui {

std::variant<std::vector<NamedDayRange>, QString> LoadPatternDays(const QString& path) {
    auto loaded = files::LoadPatternDays(std::string(QFile::encodeName(path)), AppLanguage());
    if (auto* message = std::get_if<std::string>(&loaded)) return Q(*message);
    return std::move(std::get<std::vector<NamedDayRange>>(loaded));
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
    const QString entries = file.events.size() == 1
                                ? T(TextId::PatternFileReadOne)
                                : T(TextId::PatternFileRead).arg(file.events.size());
    const QString dayCount =
        days == 1 ? T(TextId::PatternFileOneDay) : T(TextId::PatternFileDays).arg(days);
    return entries + QStringLiteral(", ") + dayCount;
}

}  // namespace qw::gui

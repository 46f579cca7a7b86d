#pragma once
// The files of the person's own days (absences, home office) as the dialog keeps them: a
// path, the events read from it (iCalendar or CSV), or the reason they could not be read.

#include <QString>
#include <variant>
#include <vector>

#include "engine/stats/working_pattern.h"

namespace qw::gui {

// The events of the file, or why it could not be read in the interface language (the
// system's reason, the size, or "Zeile 3: …" for the first line that is no event).
std::variant<std::vector<NamedDayRange>, QString> LoadPatternDays(const QString& path);

// A chosen file and what reading it gave.
struct PatternFile {
    QString path;  // empty: no file chosen
    std::vector<NamedDayRange> events;
    QString error;  // empty when the file was read
    bool IsChosen() const { return !path.isEmpty(); }
    bool IsUnread() const { return IsChosen() && !error.isEmpty(); }
    friend bool operator==(const PatternFile&, const PatternFile&) = default;
};

// Reads `file.path` anew; a file that cannot be read keeps no events.
void ReloadPatternFile(PatternFile& file);
// "12 Einträge gelesen, 15 Tage", the error, or nothing without a file.
QString PatternFileStatus(const PatternFile& file);

}  // namespace qw::gui

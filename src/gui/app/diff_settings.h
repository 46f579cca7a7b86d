#pragma once
// The inputs ("DiffValues") and options ("Options") of the date-difference tab in the
// per-user settings: read once at start-up, written once when the main window closes.

#include <QList>
#include <QString>

namespace qw::gui {

class DiffTab;
class SettingsStore;

// A stored value the program could not take: its control got the key's default instead,
// and the start says so once it is done.
struct SettingProblem {
    QString section;
    QString key;
    QString value;   // as stored
    QString reason;  // "13: Type mismatch", "380: Invalid property value" ...
    QString used;    // the default put in its place
};

// The warning that lists the refused values; empty when there were none.
QString SettingProblemsText(const QList<SettingProblem>& problems);

// With "Werte speichern" stored as "1", every "DiffValues" key into its control (a key that
// cannot be read is skipped; a count longer than its field holds is added to `problems`
// rather than cut into another number); otherwise both dates to today.
void RestoreDiffValues(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems);
// Every "Options" key into its control. A value a control cannot take (a tick-box value
// that is no number, too large, or other than 0, 1, 2) gives that control its default and
// is added to `problems`; the other keys are restored all the same.
void RestoreOptions(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems);
// "DiffValues" only while "Werte speichern" is ticked; the section keeps its old content
// otherwise.
void StoreDiffValues(const DiffTab& tab, SettingsStore& store);
void StoreOptions(const DiffTab& tab, SettingsStore& store);

}  // namespace qw::gui

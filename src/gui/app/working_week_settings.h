#pragma once
// The person's own working week in the "WorkingWeek" section of the per-user settings: read
// once at start-up (the files are read anew then), written when the main window closes.

#include <QList>

namespace qw::gui {

class DiffTab;
class SettingsStore;
struct SettingProblem;

// Every "WorkingWeek" key into the tab's working week. A value that cannot be read is left
// out, added to `problems` and replaced by its default, no value; the other keys are taken
// all the same. A file that cannot be read any more keeps its name and says so.
void RestoreWorkingWeek(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems);
// Writes the keys whose values differ from the file's, so an unused section stays away.
void StoreWorkingWeek(const DiffTab& tab, SettingsStore& store);

}  // namespace qw::gui

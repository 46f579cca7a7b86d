#pragma once
// From launch to a ready main window: the date-format check, the window, the restored
// entries and options, the first calculation.

#include <QLocale>

namespace qw::gui {

class FrmMain;

// The start-up sequence on a created main window. On a failure it tells the user, closes
// the window (which stores the settings as the controls hold them, replacing a broken
// value) and returns false.
bool RunStartupSequence(FrmMain& window);

// The whole program once the QApplication exists; returns the exit status. A system whose
// date settings do not read German dates gets the warning and no window.
int RunProgram(const QLocale& dateLocale = QLocale::system());

}  // namespace qw::gui

#pragma once
// From launch to a ready main window: the date-format check, the window, the restored
// entries and options, the first calculation.

#include <QLocale>
#include <optional>

namespace qw::gui {

class FrmMain;

// Answers --help and --version (also -h, -v) on standard output, before any display is
// needed, so help2man and scripts can ask a machine without one. Returns the exit status
// when one of them was given, nothing when the program should start.
std::optional<int> AnswerInformationOptions(int argc, const char* const* argv);

// The start-up sequence on a created main window. A stored value that a control cannot
// take gives that control its default and a warning; the start goes on. On any other
// failure it tells the user, closes the window (which stores the settings as the controls
// hold them, once they were restored) and returns false.
bool RunStartupSequence(FrmMain& window);

// The whole program once the QApplication exists; returns the exit status. A system whose
// date settings do not read German dates gets the warning and no window.
int RunProgram(const QLocale& dateLocale = QLocale::system());

}  // namespace qw::gui

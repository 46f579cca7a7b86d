#pragma once
// The button "Nach Update suchen ...": runs the check and tells the user what it found.

#include <QString>

class QWidget;

namespace qw::gui {

class CtlAutoUpdate;

// The program's version as the update check compares it: major.minor.revision.
QString CurrentVersionText();

// Checks the maker's server and shows the result: "up to date", or the question whether
// to visit the download page (opened on Yes). All messages go through Dialogs::Get().
void CheckForUpdateWithMessages(QWidget* parent, CtlAutoUpdate& updater);

}  // namespace qw::gui

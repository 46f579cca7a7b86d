#pragma once
// The small pictures of the image buttons of every tab and window, drawn by the program
// itself so that they look the same on every desktop and need no icon theme or image
// plug-in. One set for all, so that "save" or "clipboard" looks alike wherever it appears.

#include <QIcon>

class QPushButton;
class QString;
class QWidget;

namespace qw::gui {

enum class PictureIcon {
    Calendar,       // "Zeige im Kalender": one day marked on a calendar sheet
    CalendarRange,  // "Zeige Datumsbereich in Kalender": a marked range
    Clipboard,      // "zur Zwischenablage"
    Save,           // "Informationen in Datei speichern ..."
    Clear,          // "Werte löschen"
    Details,        // "Details anzeigen": a list
    History,        // the history log
    DropDown,       // the drop-down button of a date field
    Search,         // a magnifying glass: find in a list
    Refresh,        // a circular arrow: compute again
};

QIcon MakePictureIcon(PictureIcon kind);
// A small square image button (no caption; the tool tip says what it does).
QPushButton* MakePictureButton(QWidget* parent, const char* objectName, PictureIcon kind);
// Says what a picture button does: the tool tip shows `toolTip` and the keys of the button's
// shortcut, e.g. "zur Zwischenablage (Strg+Umschalt+C)"; a screen reader announces `name`,
// or the tool tip's text when `name` is empty, and reads the keys from the shortcut itself.
void DescribePictureButton(QPushButton* button, const QString& toolTip,
                           const QString& name = QString());

}  // namespace qw::gui

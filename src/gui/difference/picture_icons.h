#pragma once
// The small pictures of the image buttons, drawn by the program itself so that they look
// the same on every desktop and need no icon theme or image plug-in.

#include <QIcon>

class QPushButton;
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
};

QIcon MakePictureIcon(PictureIcon kind);
// A small square image button (no caption; the tool tip says what it does).
QPushButton* MakePictureButton(QWidget* parent, const char* objectName, PictureIcon kind);

}  // namespace qw::gui

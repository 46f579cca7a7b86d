#pragma once
// Small pictures of the date-information tab, drawn at run time so they need no files.

#include <QIcon>

namespace qw::gui {

// A leaf of a wall calendar: the picture "Zeige im Kalender".
QIcon CalendarPictureIcon();
// Two overlapping sheets: copy to the clipboard.
QIcon CopyPictureIcon();
// A floppy disk: save to a file.
QIcon SavePictureIcon();
// A circular arrow: refresh.
QIcon RefreshPictureIcon();

}  // namespace qw::gui

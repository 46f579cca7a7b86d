#pragma once
// The small picture buttons of the holiday windows: an icon, a tool tip, no caption.
// (Named apart from the difference tab's picture buttons, which are built the same way.)

#include <QToolButton>

namespace qw::gui {

enum class HolidayPicture { Search, Clipboard, Save, Refresh, Details };

QToolButton* MakeHolidayPictureButton(QWidget* parent, const QString& objectName,
                                      HolidayPicture icon);

}  // namespace qw::gui

#pragma once
// The small picture buttons of the holiday windows: an icon, a tool tip, no caption.

#include <QToolButton>

namespace qw::gui {

enum class PictureIcon { Search, Clipboard, Save, Refresh, Details };

QToolButton* MakePictureButton(QWidget* parent, const QString& objectName, PictureIcon icon);

}  // namespace qw::gui

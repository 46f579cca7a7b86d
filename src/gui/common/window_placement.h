#pragma once
// Where a window opens and how large: inside the free area of its screen, title bar and
// frame included, at any scaling. A window that would not fit shrinks (its content then
// scrolls or its lists get shorter); one that fits keeps the size it was designed with.

#include <QPoint>
#include <QSize>

class QWidget;

namespace qw::gui {

// `preferred`, made no larger than the free area of the window's screen less its frame.
QSize SizeOnScreen(const QWidget* window, QSize preferred);
// Sizes a window to `preferred` (or what fits) and centres its frame on its screen.
void CentreOnScreen(QWidget* window, QSize preferred);
// Sizes a side window to `preferred` (or what fits) and puts it beside `anchor`'s frame:
// to the right, else to the left. When neither side has room but the screen is wide enough
// for both, the anchor moves aside; otherwise the window covers the anchor's far edge.
// Never over a screen edge.
void PlaceBeside(QWidget* window, QWidget* anchor, QSize preferred);
// Each time the window is shown: sized to `preferred` or what fits, and moved so that its
// frame lies on the screen (where Qt put it, if that is on the screen).
void FitOnScreenWhenShown(QWidget* window, QSize preferred);

}  // namespace qw::gui

/*
 * Keeps top-level windows, frame included, inside the free part of a screen. The placement
 * functions share one path: limit the wanted size, resize, read back the size the window really
 * took, add the frame, and clamp the frame's top left corner before moving. The resize has to come
 * before the position, because centring and clamping depend on the final size. An empty free area
 * means that no screen was found; the window is then sized but not moved. An event filter repeats
 * the fitting whenever its window is shown.
 */
#include "gui/common/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qw::gui {
namespace {

// Falls back to the primary screen, and to a null rectangle when there is none, which callers must
// test with isEmpty() before placing anything.
QRect FreeArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The window manager's frame; before the window is first shown it is not known yet, so a
// common title bar and border stand in for it.
QMargins FrameOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) return margins;
    }
    return {4, 30, 4, 4};
}

// The frame's top left corner that keeps a frame of `frameSize` inside `area`, as near to
// `wanted` as the area allows.
QPoint Clamped(QPoint wanted, QSize frameSize, const QRect& area) {
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires. With an area from 0 to 1000 and a frame 1200 wide the bound is max(0, -200) = 0,
    // so the left edge stays visible.
    const int x = std::clamp(wanted.x(), area.left(),
                             std::max(area.left(), area.left() + area.width() - frameSize.width()));
    const int y = std::clamp(wanted.y(), area.top(),
                             std::max(area.top(), area.top() + area.height() - frameSize.height()));
    return {x, y};
}

QSize FrameSize(QSize size, const QMargins& frame) {
    return {size.width() + frame.left() + frame.right(),
            size.height() + frame.top() + frame.bottom()};
}

}  // namespace

QSize SizeOnScreen(const QWidget* window, QSize preferred) {
    const QRect area = FreeArea(window);
    if (area.isEmpty()) return preferred;
    const QMargins frame = FrameOf(window);
    return preferred.boundedTo(QSize(area.width() - frame.left() - frame.right(),
                                     area.height() - frame.top() - frame.bottom()));
}

void CentreOnScreen(QWidget* window, QSize preferred) {
    window->resize(SizeOnScreen(window, preferred));
    const QRect area = FreeArea(window);
    if (area.isEmpty()) return;
    // Uses the window's own size, not `preferred`, since a minimum size can stop the resize short.
    const QSize frameSize = FrameSize(window->size(), FrameOf(window));
    const QPoint centred(area.left() + (area.width() - frameSize.width()) / 2,
                         area.top() + (area.height() - frameSize.height()) / 2);
    // A top-level window's position is that of its frame.
    window->move(Clamped(centred, frameSize, area));
}

void PlaceBeside(QWidget* window, QWidget* anchor, QSize preferred) {
    window->resize(SizeOnScreen(window, preferred));
    const QRect area = FreeArea(anchor != nullptr ? anchor : window);
    if (area.isEmpty()) return;
    const QSize frameSize = FrameSize(window->size(), FrameOf(window));
    if (anchor == nullptr) {
        window->move(Clamped(area.topLeft(), frameSize, area));
        return;
    }
    constexpr int kGap = 8;
    QRect other = anchor->frameGeometry();
    // QRect::right() is left + width - 1, so edges are computed here as one past the last pixel,
    // and `other.right()` gets + 1 below.
    const int areaRight = area.left() + area.width();
    const bool roomRight = other.right() + 1 + kGap + frameSize.width() <= areaRight;
    const bool roomLeft = other.left() - kGap - frameSize.width() >= area.left();
    const int both = other.width() + kGap + frameSize.width();
    // Example: area 0 to 1000, anchor 500 wide at 250, side window 300 wide. Neither side has 308
    // free, but both = 808 fits, so the anchor goes to 96 and the window to 604.
    if (!roomRight && !roomLeft && both <= area.width()) {
        // The pair fits side by side once the anchor stands aside.
        const int left = area.left() + (area.width() - both) / 2;
        anchor->move(left, other.top());
        // The local copy is moved as well, so the code below need not wait for the window system
        // to apply the anchor's move.
        other.moveLeft(left);
    }
    int x = other.right() + 1 + kGap;
    if (x + frameSize.width() > areaRight) {
        x = other.left() - kGap - frameSize.width();
        // No room on either side: against the screen edge farther from the anchor's middle.
        if (x < area.left())
            x = other.center().x() < area.center().x() ? areaRight - frameSize.width()
                                                       : area.left();
    }
    window->move(Clamped(QPoint(x, other.top()), frameSize, area));
}

namespace {

// A child of the window it watches, so Qt deletes it together with that window, and parent() tells
// which window to fit.
class FitWhenShown : public QObject {
  public:
    FitWhenShown(QWidget* window, QSize preferred) : QObject(window), preferred_(preferred) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            // Screen and frame are read anew at every show, so a window reopened on a smaller
            // screen is fitted again.
            window->resize(SizeOnScreen(window, preferred_));
            const QRect area = FreeArea(window);
            if (!area.isEmpty()) {
                const QSize frameSize = FrameSize(window->size(), FrameOf(window));
                window->move(Clamped(window->pos(), frameSize, area));
            }
        }
        // Never consumes the event; the window still handles its own Show.
        return false;
    }

  private:
    QSize preferred_;
};

}  // namespace

void FitOnScreenWhenShown(QWidget* window, QSize preferred) {
    window->resize(preferred);
    window->installEventFilter(new FitWhenShown(window, preferred));
}

}  // namespace qw::gui

/*
 * Paints small pictures with QPainter calls and puts them on buttons. MakePictureIcon sets up a
 * transparent pixmap and a painter, and passes the painter to one of the Draw helpers, each of
 * which sets its own pens and brushes. MakePictureButton wraps the result in a button whose event
 * filter copies tool tip changes into the accessible name. DescribePictureButton sets both texts,
 * and must run after the button's shortcut is set, because it reads the keys from it.
 */
#include "gui/common/picture_icons.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace qw::gui {
namespace {

// The helpers use fixed coordinates within this square, so a change here alone crops the pictures
// or leaves a margin instead of scaling them.
constexpr int kSize = 64;  // drawn large, scaled down by the button
const QColor kInk(40, 48, 64);
const QColor kBlue(47, 118, 249);
const QColor kRed(214, 48, 49);
const QColor kPaper(250, 250, 250);
const QColor kGreen(30, 140, 60);

// Shared by both calendar pictures. It leaves the painter without a pen and with a grey brush, so
// the caller must set its own before adding a mark.
void DrawCalendarSheet(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(6, 10, 52, 48), 6, 6);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(6, 10, 52, 13), 6, 6);
    // Squares off the lower rounded corners of the blue band; 7.5 to 56.5 stays clear of the outer
    // half of the 3-wide outline.
    p.fillRect(QRectF(7.5, 18, 49, 5), kBlue);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 5), QPointF(20, 15));
    p.drawLine(QPointF(44, 5), QPointF(44, 15));
    // The grid of days.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 178, 190));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The last cell starts at 13 + 3 * 10.5 = 44.5 and 28 + 2 * 9.5 = 47, so the grid ends
            // at 51.5 and 53, inside the sheet.
            p.drawRect(QRectF(13 + col * 10.5, 28 + row * 9.5, 7, 6));
        }
    }
}

void DrawClipboard(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(196, 150, 96));
    p.drawRoundedRect(QRectF(10, 8, 44, 52), 5, 5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(16, 16, 32, 38));
    p.setBrush(QColor(150, 156, 168));
    p.drawRoundedRect(QRectF(22, 3, 20, 10), 3, 3);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(21, 24 + i * 8), QPointF(43, 24 + i * 8));
}

void DrawSave(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(kBlue);
    QPainterPath body;
    body.moveTo(8, 8);
    body.lineTo(48, 8);
    body.lineTo(56, 16);
    body.lineTo(56, 56);
    body.lineTo(8, 56);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kPaper);
    p.drawRect(QRectF(16, 8, 28, 16));
    p.setBrush(QColor(120, 126, 138));
    p.drawRect(QRectF(34, 11, 6, 10));
    p.setBrush(kPaper);
    p.drawRect(QRectF(15, 34, 34, 22));
}

void DrawClear(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(10, 8, 36, 46));
    p.setPen(QPen(QColor(150, 156, 168), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(16, 18 + i * 9), QPointF(40, 18 + i * 9));
    p.setPen(QPen(kRed, 7, Qt::SolidLine, Qt::RoundCap));
    // The cross comes last so that it covers the page's lower right corner and the text lines.
    p.drawLine(QPointF(34, 34), QPointF(56, 56));
    p.drawLine(QPointF(56, 34), QPointF(34, 56));
}

void DrawDetails(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(6, 8, 52, 48), 4, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 18 + i * 10;
        // Pen and brush are set anew in each round: the dot has no outline, but the line after it
        // needs a pen.
        p.setPen(Qt::NoPen);
        p.setBrush(i == 2 ? QBrush(kRed) : QBrush(kBlue));
        p.drawEllipse(QPointF(15, y), 3.5, 3.5);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, y), QPointF(50, y));
    }
}

void DrawHistory(QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(32, 32), 25, 25);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 32), QPointF(32, 15));
    p.drawLine(QPointF(32, 32), QPointF(44, 38));
    p.setPen(QPen(kBlue, 3));
    for (int i = 0; i < 12; ++i) {
        // Save and restore keep the turns from adding up. Each mark is drawn at the top and turned
        // about the centre: i = 3 turns it by 90 degrees to the right edge.
        p.save();
        p.translate(32, 32);
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -21), QPointF(0, -18));
        p.restore();
    }
}

void DrawSearch(QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(210, 230, 255));
    p.drawEllipse(QPointF(26, 26), 17, 17);
    p.setPen(QPen(kInk, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(39, 39), QPointF(55, 55));
}

void DrawRefresh(QPainter& p) {
    p.setPen(QPen(kGreen, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc runs from 60 to 340 degrees, and the arrow head below covers its start.
    p.drawArc(QRectF(12, 12, 40, 40), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(33, 1);
    head.lineTo(50, 13);
    head.lineTo(32, 24);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(head);
}

}  // namespace

QIcon MakePictureIcon(PictureIcon kind) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap has undefined content; the transparent fill lets the button's background show
    // through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default branch: a value without a case yields an empty, transparent icon.
    switch (kind) {
        case PictureIcon::Calendar:
            DrawCalendarSheet(p);
            p.setPen(QPen(kRed, 3));
            p.setBrush(Qt::NoBrush);
            // Rings the second day of the second row, whose cell spans 23.5 to 30.5 across and
            // 37.5 to 43.5 down.
            p.drawEllipse(QPointF(29.5, 40), 8, 7);
            break;
        case PictureIcon::CalendarRange:
            DrawCalendarSheet(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            // Covers the second to fourth day of the second row, 23.5 to 51.5 across.
            p.drawRoundedRect(QRectF(21.5, 36.5, 31, 7), 3, 3);
            break;
        case PictureIcon::Clipboard:
            DrawClipboard(p);
            break;
        case PictureIcon::Save:
            DrawSave(p);
            break;
        case PictureIcon::Clear:
            DrawClear(p);
            break;
        case PictureIcon::Details:
            DrawDetails(p);
            break;
        case PictureIcon::History:
            DrawHistory(p);
            break;
        case PictureIcon::Search:
            DrawSearch(p);
            break;
        case PictureIcon::Refresh:
            DrawRefresh(p);
            break;
        case PictureIcon::DropDown: {
            QPainterPath arrow;
            arrow.moveTo(16, 24);
            arrow.lineTo(48, 24);
            arrow.lineTo(32, 42);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawPath(arrow);
            break;
        }
    }
    // Painting must end before the icon takes the pixmap; the painter itself lives until the
    // function returns.
    p.end();
    return QIcon(pixmap);
}

namespace {

// A picture button has no text, so a screen reader announces its tool tip, which follows
// the interface language.
class ToolTipAsAccessibleName : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTipChange) {
            auto* widget = static_cast<QWidget*>(watched);
            widget->setAccessibleName(widget->toolTip());
        }
        // False passes the event on, so the button still handles it.
        return false;
    }
};

}  // namespace

QPushButton* MakePictureButton(QWidget* parent, const char* objectName, PictureIcon kind) {
    auto* button = new QPushButton(parent);
    // The button is the filter's parent, so both are deleted together.
    button->installEventFilter(new ToolTipAsAccessibleName(button));
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(MakePictureIcon(kind));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(30, 28);
    // Keeps Enter in a dialog from pressing this button merely because it has the focus.
    button->setAutoDefault(false);
    return button;
}

void DescribePictureButton(QPushButton* button, const QString& toolTip, const QString& name) {
    const QKeySequence keys = button->shortcut();
    // Setting the tool tip triggers the filter, which makes the whole text, keys included, the
    // accessible name. Both arguments go in with one arg() call, so a "%2" within the tool tip
    // stays as it is.
    button->setToolTip(keys.isEmpty() ? toolTip
                                      : QStringLiteral("%1 (%2)").arg(
                                            toolTip, keys.toString(QKeySequence::NativeText)));
    // Must follow setToolTip(), whose filter would otherwise overwrite this name.
    button->setAccessibleName(name.isEmpty() ? toolTip : name);
}

}  // namespace qw::gui

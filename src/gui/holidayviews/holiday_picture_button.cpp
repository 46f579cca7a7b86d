/*
 * Makes small picture buttons without a caption. The icon comes from the parent's widget style
 * where the switch below maps the kind to a standard icon, and is painted in code for the other
 * kinds. The button belongs to the parent passed in; tool tip and click handler are left to the
 * caller.
 */
#include "gui/holidayviews/holiday_picture_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace qw::gui {
namespace {

constexpr int kIconSize = 20;

// Icons the style does not offer, drawn once in a neutral dark grey.
QIcon PaintedIcon(HolidayPicture kind) {
    // Twice the logical size: the painter scales by 2, so the coordinates below run from 0 to 20
    // while 40 x 40 real pixels are filled.
    QPixmap pixmap(kIconSize * 2, kIconSize * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0, 2.0);
    const QColor ink(60, 60, 60);
    if (kind == HolidayPicture::Search) {
        painter.setPen(QPen(ink, 2.0));
        painter.setBrush(QColor(210, 230, 255));
        painter.drawEllipse(QRectF(3, 3, 10, 10));
        painter.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 12), QPointF(17, 17));
    } else {  // Clipboard
        painter.setPen(QPen(ink, 1.2));
        painter.setBrush(QColor(200, 160, 110));
        painter.drawRoundedRect(QRectF(3.5, 3.5, 13, 15), 1.5, 1.5);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5, 6.5, 9, 10));
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRoundedRect(QRectF(7, 1.5, 6, 4), 1, 1);
        painter.setPen(QPen(ink, 1.0));
        // Three text lines, at 9, 11.5 and 14; these steps are exact in binary, so the last one is
        // not lost to rounding.
        for (double y = 9.0; y <= 14.0; y += 2.5) painter.drawLine(QPointF(7, y), QPointF(13, y));
    }
    // The ratio is set only after painting has ended. Set earlier, it would scale the drawing a
    // second time on top of scale(2.0).
    painter.end();
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

QIcon IconFor(QWidget* parent, HolidayPicture kind) {
    switch (kind) {
        case HolidayPicture::Save:
            return parent->style()->standardIcon(QStyle::SP_DialogSaveButton, nullptr, parent);
        case HolidayPicture::Refresh:
            return parent->style()->standardIcon(QStyle::SP_BrowserReload, nullptr, parent);
        case HolidayPicture::Details:
            return parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView, nullptr,
                                                 parent);
        // Named instead of a default label, so that a compiler can warn when a new kind is not
        // handled here.
        case HolidayPicture::Search:
        case HolidayPicture::Clipboard:
            break;
    }
    return PaintedIcon(kind);
}

}  // namespace

QToolButton* MakeHolidayPictureButton(QWidget* parent, const QString& objectName,
                                      HolidayPicture icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(IconFor(parent, icon));
    button->setIconSize(QSize(kIconSize, kIconSize));
    // A tool button takes the focus by Tab only; this lets a click give it the focus too.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace qw::gui

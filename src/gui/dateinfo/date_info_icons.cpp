/*
 * Draws toolbar-sized pictures with QPainter on a transparent square pixmap and hands each back as
 * a QIcon. Every function starts from the same blank canvas and paints from back to front, so
 * later shapes cover earlier ones and the order of the calls matters. Coordinates are fixed for
 * the canvas size and do not scale with it. As pixmaps are used, a QGuiApplication must exist
 * before a call.
 */
#include "gui/dateinfo/date_info_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qw::gui {
namespace {

constexpr int kSize = 32;  // drawn large, scaled down crisply by the icon engine

// A new QPixmap has undefined content, so it is cleared before anything is painted.
QPixmap Canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QIcon CalendarPictureIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF leaf(3, 5, 26, 24);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(leaf, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(3, 5, 26, 8), 3, 3);
    // Covers the lower half of the red band with square corners, so only its top is rounded.
    p.drawRect(QRectF(3, 9, 26, 4));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(QRectF(9, 2, 3, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(20, 2, 3, 7), 1.5, 1.5);
    p.setBrush(QColor(90, 90, 90));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Columns start at 7, 12.5, 18 and 23.5, so the last mark ends at 26.5, inside the
            // leaf's edge at 29.
            p.drawRect(QRectF(7 + column * 5.5, 16 + row * 4, 3, 2.5));
        }
    }
    return QIcon(pixmap);
}

QIcon CopyPictureIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    // The second sheet is filled white and drawn last, which hides the lines of the first beneath
    // it.
    for (const QPointF& corner : {QPointF(4, 3), QPointF(12, 10)}) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(corner, QSizeF(15, 19)), 2, 2);
        for (int line = 0; line < 3; ++line) {
            const qreal y = corner.y() + 6 + line * 4;
            p.drawLine(QPointF(corner.x() + 3.5, y), QPointF(corner.x() + 11.5, y));
        }
    }
    return QIcon(pixmap);
}

QIcon SavePictureIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 50, 100), 1.5));
    p.setBrush(QColor(60, 100, 190));
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(23, 4);
    body.lineTo(28, 9);
    body.lineTo(28, 28);
    body.lineTo(4, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(8, 17, 16, 11));
    return QIcon(pixmap);
}

QIcon RefreshPictureIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(30, 140, 60);
    p.setPen(QPen(green, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 60 to 340 degrees, and the arrow head sits at its 60 degree end.
    p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(17, 1);
    head.lineTo(25, 7);
    head.lineTo(16, 12);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(head);
    return QIcon(pixmap);
}

}  // namespace qw::gui

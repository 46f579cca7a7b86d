#include "gui/app/calendar_mark_style.h"

#include <QPainter>
#include <QPainterPath>

namespace qw::gui {
namespace {

struct MarkColours {
    QColor tint;
    QColor corner;
};

MarkColours ColoursOf(CalendarMark mark) {
    switch (mark) {
        case CalendarMark::Holiday:
            return {QColor(253, 222, 222), QColor(200, 30, 30)};
        case CalendarMark::Bridging:
            return {QColor(255, 238, 194), QColor(214, 138, 0)};
        case CalendarMark::Catalogue:
            return {QColor(226, 236, 250), QColor(70, 110, 190)};
        case CalendarMark::Leave:
            return {QColor(208, 240, 208), QColor(30, 140, 60)};
        case CalendarMark::HalfDay:
            return {QColor(210, 240, 238), QColor(0, 130, 125)};
        case CalendarMark::Closing:
            return {QColor(234, 224, 248), QColor(120, 70, 175)};
        case CalendarMark::Absence:
            return {QColor(242, 229, 215), QColor(140, 85, 35)};
        case CalendarMark::HomeOffice:
            return {QColor(236, 244, 208), QColor(110, 145, 10)};
        case CalendarMark::DayOff:
            return {QColor(234, 234, 234), QColor()};
        case CalendarMark::SchoolHoliday:
            // No tint: weeks of it would drown the other marks' tints.
            return {QColor(), QColor(0, 110, 180)};
    }
    return {};
}

}  // namespace

QColor MarkTint(CalendarMark mark) {
    return ColoursOf(mark).tint;
}

QColor MarkText(CalendarMark mark, const QColor& normal) {
    return mark == CalendarMark::Holiday ? QColor(190, 0, 0) : normal;
}

void PaintMarkBackground(QPainter& painter, const QRectF& cell, CalendarMark mark) {
    if (!MarkTint(mark).isValid()) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkTint(mark));
    painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 3, 3);
    painter.restore();
}

void PaintMarkCorner(QPainter& painter, const QRectF& cell, CalendarMark mark, bool onSelection) {
    // Days off fill whole columns: a corner on each would crowd the month.
    if (mark == CalendarMark::DayOff) return;
    if (mark == CalendarMark::SchoolHoliday) {
        // A bar along the foot: neighbouring days join into one band, as the holidays run.
        const qreal height = std::max<qreal>(2, cell.height() / 8);
        const QRectF bar(cell.left() + 1, cell.bottom() - height - 1.5, cell.width() - 2, height);
        painter.save();
        painter.setPen(onSelection ? QPen(Qt::white, 1) : QPen(Qt::NoPen));
        painter.setBrush(ColoursOf(mark).corner);
        painter.drawRect(bar);
        painter.restore();
        return;
    }
    const qreal size = std::max<qreal>(5, cell.height() / 3);
    const QPointF topRight = cell.topRight() + QPointF(-1.5, 2);
    QPainterPath path;
    path.moveTo(topRight);
    path.lineTo(topRight + QPointF(-size, 0));
    path.lineTo(topRight + QPointF(0, size));
    path.closeSubpath();
    painter.save();
    painter.setPen(onSelection ? QPen(Qt::white, 1) : QPen(Qt::NoPen));
    painter.setBrush(ColoursOf(mark).corner);
    painter.drawPath(path);
    painter.restore();
}

QPixmap MarkSwatch(CalendarMark mark, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(0, 0, size, size);
    PaintMarkBackground(painter, cell, mark);
    PaintMarkCorner(painter, cell, mark, false);
    return pixmap;
}

}  // namespace qw::gui

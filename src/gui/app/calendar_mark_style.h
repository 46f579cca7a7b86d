#pragma once
// How the calendar marks a day: a quiet tint of the cell and a small coloured corner that
// stays readable on the selection colour. The legend draws its swatches the same way. The
// days the person's own week leaves off are tinted grey like a quiet weekend, without a
// corner; the pattern's other marks keep away from red, which says "not counted". The
// school holidays, weeks long, get no tint but a blue bar along the foot of the cell, so
// they read as one band and never drown a stronger mark's tint or corner.

#include <QColor>
#include <QPixmap>

class QPainter;
class QRectF;

namespace qw::gui {

enum class CalendarMark {
    Holiday,
    Bridging,
    Catalogue,
    Leave,
    // The person's own working pattern.
    HalfDay,
    Closing,
    Absence,
    HomeOffice,
    DayOff,
    SchoolHoliday,
};

// The tint behind an unselected day; invalid for a mark without one.
QColor MarkTint(CalendarMark mark);
// The day's number on an unselected marked day (holidays read red, like Sundays).
QColor MarkText(CalendarMark mark, const QColor& normal);

// The tint (left out on a selected day, where the selection colour fills the cell).
void PaintMarkBackground(QPainter& painter, const QRectF& cell, CalendarMark mark);
// The corner, outlined in white on the selection colour.
void PaintMarkCorner(QPainter& painter, const QRectF& cell, CalendarMark mark, bool onSelection);

// A square swatch of the mark for the legend.
QPixmap MarkSwatch(CalendarMark mark, int size);

}  // namespace qw::gui

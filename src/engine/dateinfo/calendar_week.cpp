#include "engine/dateinfo/calendar_week.h"

namespace qw {

int CalendarWeek(Day d) {
    // The Thursday of the Monday-to-Sunday week holding d decides the week's year; the
    // week is the one that Thursday falls in, counted from that year's first Thursday.
    const Day thursday = d + 4 - MondayFirstNumber(WeekdayOf(d));
    const Day newYear = DayFromYmd(Year{YearOf(thursday)}, Month::January, 1);
    return (thursday - newYear) / kDaysPerWeek + 1;
}

}  // namespace qw

#include "engine/dateinfo/calendar_week.h"

namespace qw {

int CalendarWeek(Day d) {
    const int w = WeekdayNumber(d);  // Sunday = 1
    // The Thursday of the Monday-to-Sunday week holding d decides the week's year.
    const Day thursday = d + ((8 - w) % 7) - 3;
    const Day newYear = DayFromYmd(YearOf(thursday), 1, 1);
    const int wt = WeekdayNumber(newYear);
    // Never negative: d lies at most three days before the week's Thursday, which is in
    // the new year.
    return (d - newYear - 3 + ((wt + 1) % 7)) / 7 + 1;
}

}  // namespace qw

#include "engine/holidays/holiday_rule.h"

#include <cstdint>

#include "engine/holidays/easter.h"

namespace qw {

Day DateOf(const DateRule& rule, int year) {
    switch (rule.kind) {
        case DateRuleKind::Fixed:
            return DayFromYmd(Year{year}, rule.month, rule.day);
        case DateRuleKind::EasterOffset:
            return EasterSunday(static_cast<std::int16_t>(year)) + rule.offset;
        case DateRuleKind::WednesdayBefore23:
            break;
    }
    // 22 November back to the Wednesday on or before it.
    const Day nov22 = DayFromYmd(Year{year}, Month::November, 22);
    return nov22 - static_cast<int>(
                       (IndexOf(WeekdayOf(nov22)) + kDaysPerWeek - IndexOf(Weekday::Wednesday)) %
                       kDaysPerWeek);
}

}  // namespace qw

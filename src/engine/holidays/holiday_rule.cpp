#include "engine/holidays/holiday_rule.h"

#include <cstdint>

#include "engine/holidays/easter.h"

namespace qw {

Day DateOf(const DateRule& rule, int year) {
    switch (rule.kind) {
        case DateRuleKind::Fixed:
            return DayFromYmd(year, rule.month, rule.day);
        case DateRuleKind::EasterOffset:
            return EasterSunday(static_cast<std::int16_t>(year)) + rule.offset;
        case DateRuleKind::WednesdayBefore23:
            break;
    }
    // 22 November back to the Wednesday (weekday 4 with Sunday = 1) on or before it.
    const Day nov22 = DayFromYmd(year, 11, 22);
    return nov22 - (WeekdayNumber(nov22) - 4 + 7) % 7;
}

}  // namespace qw

#include "engine/holidays/date_rule.h"

#include "engine/holidays/easter.h"

namespace qw {

Day DateOf(const DateRule& rule, int year) {
    switch (rule.kind) {
        case DateRuleKind::Fixed:
            return DayFromYmd(Year{year}, rule.month, rule.day);
        case DateRuleKind::EasterOffset:
            return (rule.easter == EasterReckoning::Gauss
                        ? CatalogueEasterSunday(year)
                        : EasterSunday(static_cast<std::int16_t>(year))) +
                   rule.offset;
        case DateRuleKind::WeekdayOnOrBefore:
            break;
    }
    const Day last = DayFromYmd(Year{year}, rule.month, rule.day);
    const auto back =
        (IndexOf(WeekdayOf(last)) + kDaysPerWeek - IndexOf(rule.weekday)) % kDaysPerWeek;
    return last - static_cast<int>(back) + rule.offset;
}

}  // namespace qw

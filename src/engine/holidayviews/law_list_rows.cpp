#include "engine/holidayviews/law_list_rows.h"

#include <algorithm>
#include <string>

#include "engine/holidays/law/law_holiday_rows.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidayviews/holiday_kind.h"

namespace qw {

void AddLawOnlyRows(int year, Language language, std::vector<HolidayListRow>& rows) {
    for (const law::LawRow& row : law::HolidayRows()) {
        if (!row.InForce(year)) continue;
        const Day day = row.DateIn(year);
        // Rows added before stand for the law's other rows of the same holiday (one a state).
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const HolidayListRow& r) {
            return r.date == day && IsSameHoliday(r.name, row.name);
        });
        // In some years before 500 the list reckons Easter otherwise than the law: its own
        // Easter holidays stand for the law's.
        const bool otherEaster =
            row.rule.kind == DateRuleKind::EasterOffset &&
            std::any_of(rows.begin(), rows.end(),
                        [&](const HolidayListRow& r) { return IsSameHoliday(r.name, row.name); });
        if (known || otherEaster) continue;
        std::string places;
        for (const std::string& code : HolidayStatusOf(day, row.name).statutoryIn) {
            const auto region = law::FindRegion(code);
            places += (places.empty() ? "" : ", ") +
                      std::string(region ? law::RegionOf(*region).name : code);
        }
        if (places.empty()) continue;
        rows.push_back(
            MakeHolidayListRow(day, std::string(row.name), "(" + places + ")", language));
    }
}

}  // namespace qw

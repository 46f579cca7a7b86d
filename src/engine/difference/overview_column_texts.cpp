#include "engine/difference/overview_column_texts.h"

#include <algorithm>

#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/count_options.h"

namespace qw {
namespace {

// A year of four equal digits: dates then take as much room as any date can.
constexpr int kSampleYear = 8888;

bool ListHoldsWeekday(const OverviewLists& lists, OverviewList list, Weekday weekday) {
    switch (list) {
        case OverviewList::Workdays:
        case OverviewList::HalfDays:
        case OverviewList::ClosingDays:
        case OverviewList::Absences:
        case OverviewList::HomeOffice:
            return WorkingWeek(lists.Options()).Has(weekday);
        case OverviewList::Saturdays:
            return weekday == Weekday::Saturday;
        case OverviewList::Sundays:
            return weekday == Weekday::Sunday;
        case OverviewList::Holidays:
            return true;
        case OverviewList::BridgingDays:
            if (HasPersonalPattern(lists.Options()))
                return WorkingWeek(lists.Options()).Has(weekday);
            return weekday == Weekday::Monday || weekday == Weekday::Friday;
    }
    return true;
}

}  // namespace

std::vector<std::string> PossibleColumnTexts(const OverviewLists& lists, OverviewList list,
                                             int column) {
    std::vector<std::string> texts;
    OverviewRow row;
    row.day = DayFromYmd(Year{kSampleYear}, Month::December, 22);
    row.holiday = row.day;
    if (column < 2) {
        // 22..28 of each month hold every weekday once.
        for (int month = 1; month <= 12; ++month) {
            for (int day = 22; day <= 28; ++day) {
                row.day = DayFromYmd(Year{kSampleYear}, Month{month}, day);
                if (!ListHoldsWeekday(lists, list, WeekdayOf(row.day))) continue;
                texts.push_back(lists.RowCells(list, row)[static_cast<std::size_t>(column)]);
            }
        }
        return texts;
    }
    if (list == OverviewList::Absences || list == OverviewList::HomeOffice) {
        // The events' names; each name once.
        const WorkingPattern* pattern = lists.Options().Pattern();
        if (pattern == nullptr) return texts;
        for (const NamedSegment& s :
             list == OverviewList::Absences ? pattern->Absences() : pattern->HomeOffice()) {
            if (std::find(texts.begin(), texts.end(), s.name) == texts.end()) {
                texts.push_back(s.name);
            }
        }
        return texts;
    }
    for (const HolidayRowRef& kept : RowsKeptBy(lists.Place())) {
        row.holidayRow = kept;
        for (const bool after : {false, true}) {
            row.after = after;
            const auto cells = lists.RowCells(list, row);
            if (static_cast<std::size_t>(column) < cells.size()) {
                texts.push_back(cells[static_cast<std::size_t>(column)]);
            }
        }
    }
    return texts;
}

}  // namespace qw

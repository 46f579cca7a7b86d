#pragma once
// The statutory holidays of the German states as data: one row per holiday and rule
// change, with its date rule, the entries (RegionIds) that keep it and the years it applies.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/date.h"
#include "engine/holidays/holiday_rule.h"
#include "engine/holidays/law/law_regions.h"

namespace qw::law {

// A row of the law by year: its entries are regions.
using LawRow = HolidayRow<RegionId>;

// Every row, in the order that names a day kept twice (01.05.2008: Christi Himmelfahrt).
std::span<const LawRow> HolidayRows();

// A state's bit covers its regions too; a region's bit only itself.
bool RowAppliesTo(const LawRow& row, RegionId region);

// One holiday of a region: its day and the first row that names it (index into
// HolidayRows()).
struct RowOnDay {
    Day date = 0;
    std::size_t row = 0;
};
// The holidays of `region` in `year`, in date order, one per day. For RegionId::AllStates
// the days every state keeps, named by the rows of Baden-Württemberg.
std::vector<RowOnDay> RowsOfYear(int year, RegionId region);

}  // namespace qw::law

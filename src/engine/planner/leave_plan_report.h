#pragma once
// A leave plan as text: the title, the runs of the best plan with their totals, and the
// best single runs; cells joined by a tab. The CLI prints it, the planner window copies and
// saves it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/planner/leave_plan.h"

namespace qw {

// Leave in half days as the report writes it: 21 -> "10,5", 8 -> "4".
std::string LeaveHalvesText(int halves);
// The cells of one run: from, to, leave days, free days, the leave days' dates.
std::vector<std::string> PlannedRunCells(const PlannedRun& run);
// The cells of the totals row: "Summe", empty, leave days, free days, empty.
std::vector<std::string> PlanTotalCells(const LeavePlan& plan, Language language);
// Column headings: from, to, leave days, free days, leave on.
std::vector<std::string> PlanColumnHeadings(Language language);
// "Urlaubsplan 2026: Bayern, 4 Urlaubstage", "…, 10,5 Urlaubstage"
std::string LeavePlanTitle(const LeavePlan& plan, std::string_view entryName, Language language);

// The report lines without line ends.
std::vector<std::string> LeavePlanReportLines(const LeavePlan& plan, std::string_view entryName,
                                              Language language);
// Each line ending in CR LF (clipboard).
std::string LeavePlanReportText(const LeavePlan& plan, std::string_view entryName,
                                Language language);
// The file: the text in Windows-1252.
std::string LeavePlanReportFileBytes(const LeavePlan& plan, std::string_view entryName,
                                     Language language);

}  // namespace qw

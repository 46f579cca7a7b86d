#pragma once
// The span between two dates as whole years, months, weeks and days, taken one after the
// other from the earlier date, and the history log that explains how it was reached.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date.h"
#include "engine/core/text_catalogue.h"

namespace qw {

struct HierarchicalSteps {
    Day from = 0;  // X, the earlier date
    Day to = 0;    // Y, the later date
    std::int64_t years = 0;
    Day afterYears = 0;
    // Each later step runs only while the date reached still differs from `to`; the
    // date it reached is kept when it ran.
    std::int64_t months = 0;
    std::optional<Day> afterMonths;
    std::int64_t weeks = 0;
    std::optional<Day> afterWeeks;
    std::int64_t days = 0;
    std::optional<Day> afterDays;
};

// from <= to.
HierarchicalSteps ComputeHierarchicalSteps(Day from, Day to);

// "9 Jahre, 6 Monate, 2 Wochen, 3 Tage"; zero parts are left out.
std::string HierarchicalText(const HierarchicalSteps& steps, Language language);

// The history log: lines separated by CR LF, the last without a line break.
std::string BuildHistoryLog(const HierarchicalSteps& steps, Language language);

}  // namespace qw

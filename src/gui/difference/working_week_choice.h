#pragma once
// What the person chose in "Arbeitswoche …": their weekdays, half days, closing ranges and
// the files of their absences and home-office days, as the dialog edits them and the
// settings keep them; beside them the file of the state's school holidays, which the
// calendar marks and the planner may keep leave in, but which changes no count.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/stats/school_holidays.h"
#include "engine/stats/working_pattern.h"
#include "engine/stats/working_pattern_text.h"
#include "gui/difference/pattern_files.h"

namespace qw::gui {

struct WorkingWeekChoice {
    std::optional<WeekdaySet> week;  // nullopt: the difference tab's week
    HalfDayList halfDays;
    std::vector<DayRange> closing;
    PatternFile absences;
    PatternFile homeOffice;
    PatternFile schoolHolidays;  // no part of the pattern: it counts nothing

    // Nothing given and no file of the pattern chosen (the school holidays aside).
    bool IsEmpty() const {
        return !week && halfDays.recurring.empty() && halfDays.exact.empty() && closing.empty() &&
               !absences.IsChosen() && !homeOffice.IsChosen();
    }
    // The pattern the counts follow; a file that could not be read gives no days.
    WorkingPatternParts Parts() const;
    // The school holidays read from their file; null without one, or when it gave none.
    std::shared_ptr<const SchoolHolidays> SchoolHolidayRanges() const;
    // "Eigene Arbeitswoche: …", empty when nothing is chosen; the school holidays are no
    // part of it.
    QString SummaryText() const;
    friend bool operator==(const WorkingWeekChoice&, const WorkingWeekChoice&) = default;
};

}  // namespace qw::gui

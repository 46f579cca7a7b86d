#pragma once
// What the person chose in "Arbeitswoche …": their weekdays, half days, closing ranges and
// the files of their absences and home-office days, as the dialog edits them and the
// settings keep them.

#include <QString>
#include <optional>
#include <vector>

#include "engine/core/text_catalogue.h"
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

    // Nothing given and no file chosen.
    bool IsEmpty() const {
        return !week && halfDays.recurring.empty() && halfDays.exact.empty() && closing.empty() &&
               !absences.IsChosen() && !homeOffice.IsChosen();
    }
    // The pattern the counts follow; a file that could not be read gives no days.
    WorkingPatternParts Parts() const;
    // "Eigene Arbeitswoche: …", empty when nothing is chosen.
    QString SummaryText() const;
    friend bool operator==(const WorkingWeekChoice&, const WorkingWeekChoice&) = default;
};

}  // namespace qw::gui

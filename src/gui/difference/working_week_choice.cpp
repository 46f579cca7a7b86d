#include "gui/difference/working_week_choice.h"

#include <QFileInfo>

#include "gui/common/app_context.h"

namespace qw::gui {

WorkingPatternParts WorkingWeekChoice::Parts() const {
    WorkingPatternParts parts;
    parts.week = week;
    parts.recurringHalfDays = halfDays.recurring;
    parts.halfDays = halfDays.exact;
    parts.closing = closing;
    parts.absences = absences.events;
    parts.homeOffice = homeOffice.events;
    return parts;
}

std::shared_ptr<const SchoolHolidays> WorkingWeekChoice::SchoolHolidayRanges() const {
    if (schoolHolidays.events.empty()) return nullptr;
    auto ranges = std::make_shared<const SchoolHolidays>(schoolHolidays.events);
    return ranges->IsEmpty() ? nullptr : ranges;
}

QString WorkingWeekChoice::SummaryText() const {
    const WorkingPatternParts parts = Parts();
    const auto fileName = [](const PatternFile& file) {
        return file.IsChosen() ? S(QFileInfo(file.path).fileName()) : std::string();
    };
    PatternSummary summary{&parts, fileName(absences), absences.IsUnread(), fileName(homeOffice),
                           homeOffice.IsUnread()};
    return Q(PatternSummaryText(summary, AppLanguage()));
}

}  // namespace qw::gui

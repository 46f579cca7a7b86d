#pragma once
// What the per-user settings keep of the date-difference tab, as its controls hold it: plain
// values, so the settings code needs no control of the tab.

#include <QString>
#include <Qt>

#include "engine/difference/difference.h"

namespace qw::gui {

// The inputs ("DiffValues").
struct DiffTabValues {
    // The pickers' texts, whether they hold a date or not.
    QString startDate;
    QString endDate;
    DiffMode mode = DiffMode::Until;
    QString plusDays;
    QString minusDays;
    // The unit selector's entry; on the way in, a text that is no entry changes nothing.
    QString unit;
};

// The options ("Options"). A tick box can also be greyed, so it is a state, not a flag.
struct DiffTabOptions {
    Qt::CheckState saveValues = Qt::Unchecked;
    Qt::CheckState includeStartDate = Qt::Checked;
    Qt::CheckState sixDayWeek = Qt::Unchecked;
    Qt::CheckState pmInWorkdays = Qt::Unchecked;
    Qt::CheckState subDays = Qt::Unchecked;
    Qt::CheckState onlyHolidaysNotSunday = Qt::Checked;
    QString subDaysValue;
    // The fixed state entry chosen last and the code of the law-by-year entry chosen last
    // ("DE-HH"), whichever mode the selector shows; on the way in, one that is no entry
    // changes nothing.
    QString fixedStateEntry;
    QString lawCode;
    Qt::CheckState lawByYear = Qt::Unchecked;
    Qt::CheckState showCalcInfo = Qt::Checked;
};

}  // namespace qw::gui

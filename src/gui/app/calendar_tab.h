#pragma once
// The calendar tab: several months side by side, the selection read out in words, the
// clock, and a double click that asks for a date on the date-information tab.

#include <QWidget>
#include <array>
#include <optional>

#include "engine/core/date.h"
#include "engine/planner/leave_plan.h"
#include "gui/app/calendar_mark_style.h"
#include "gui/common/holiday_choice.h"
#include "gui/common/text_file_saver.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace qw::gui {

class FrmLeavePlanner;
class RangeCalendar;

class CalendarTab : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarTab(SaveDialogMemory& saveMemory, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the calendar to today.
    void InitialiseForToday();
    // The calendar shows and selects this day (pictures "Zeige im Kalender").
    void SetCalendarDate(qw::Day day);
    // Asks to be shown, moves the calendar's value to `from` and selects
    // from..to, then focuses the calendar. False when the range cannot be selected
    // (reversed, longer than the calendar allows); the value then stays on `from`.
    bool ShowRange(qw::Day from, qw::Day to);

    // cmdShowInCalendar of the difference tab: the range, or a warning when a date is
    // missing or the range cannot be selected.
    void ShowRangeOrWarn(std::optional<qw::Day> from, std::optional<qw::Day> to);

    // Writes the selection in words into txtCalendarSelected.
    void ShowCalendarSelection();

    // The holidays the calendar marks and the planner plans with; the marks follow at once.
    void SetHolidayChoice(const HolidayChoice& choice);
    // cmdPlanLeave: the planner window for the year shown (created when first needed).
    void ShowLeavePlanner();
    FrmLeavePlanner* LeavePlannerWindow();
    // Selects a planned run in the calendar and marks its leave days.
    void ShowPlannedRun(const qw::PlannedRun& run);

  signals:
    void showMeRequested();
    void showDateInfoRequested(qw::Day day);
    // The planner's "Arbeitswoche …": the difference tab keeps the working week.
    void workingWeekRequested(QWidget* from);

  private:
    void OnClockTick();
    void OnDayDoubleClicked(qw::Day day);
    void ShowLeaveDays(std::vector<qw::Day> days);
    // The legend of the pattern's marks: an entry for each kind of day the pattern gives,
    // none without one; and the school holidays' entry while a file gave some.
    void ShowPatternLegend();

    SaveDialogMemory& saveMemory_;
    QLabel* lblNoticeCalendar = nullptr;
    QLabel* lblTimeCalendar = nullptr;
    RangeCalendar* MonthView1 = nullptr;
    QLabel* lblCalendarToday = nullptr;
    QLineEdit* txtCalendarToday = nullptr;
    QLabel* lblCalendarSelected = nullptr;
    QTextEdit* txtCalendarSelected = nullptr;
    QTimer* tmrValidateCalendar = nullptr;
    QLabel* lblLegendHoliday = nullptr;
    QLabel* lblLegendBridging = nullptr;
    QLabel* lblLegendCatalogue = nullptr;
    QLabel* lblLegendLeave = nullptr;
    QLabel* imgLegendLeave = nullptr;
    // A swatch and its caption, shown and hidden together.
    struct LegendEntry {
        CalendarMark mark;
        QWidget* box = nullptr;
        QLabel* caption = nullptr;
    };
    std::array<LegendEntry, 6> patternLegend_{};  // the pattern's marks, the school holidays
    QGridLayout* patternLegendGrid_ = nullptr;
    QPushButton* cmdPlanLeave = nullptr;
    FrmLeavePlanner* planner_ = nullptr;
    HolidayChoice choice_;
};

}  // namespace qw::gui

#pragma once
// The calendar tab: several months side by side, the selection read out in words, the
// clock, and a double click that hands a date to the date-information tab.

#include <QWidget>

#include "engine/core/date.h"
#include "engine/planner/leave_plan.h"
#include "gui/common/holiday_choice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace qw::gui {

class FrmLeavePlanner;
class FrmMain;
class RangeCalendar;

class CalendarTab : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the calendar to today.
    void InitialiseForToday();
    // The calendar shows and selects this day (pictures "Zeige im Kalender").
    void SetCalendarDate(qw::Day day);
    // Switches to the calendar tab, moves the calendar's value to `from` and selects
    // from..to, then focuses the calendar. False when the range cannot be selected
    // (reversed, longer than the calendar allows); the value then stays on `from`.
    bool ShowRange(qw::Day from, qw::Day to);

    // Writes the selection in words into txtCalendarSelected.
    void ShowCalendarSelection();

    // The holidays the calendar marks and the planner plans with; the marks follow at once.
    void SetHolidayChoice(const HolidayChoice& choice);
    // cmdPlanLeave: the planner window for the year shown (created when first needed).
    void ShowLeavePlanner();
    FrmLeavePlanner* LeavePlannerWindow();
    // Selects a planned run in the calendar and marks its leave days.
    void ShowPlannedRun(const qw::PlannedRun& run);

  private:
    void OnClockTick();
    void OnDayDoubleClicked(qw::Day day);
    void ShowLeaveDays(std::vector<qw::Day> days);

    FrmMain* main_;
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
    QPushButton* cmdPlanLeave = nullptr;
    FrmLeavePlanner* planner_ = nullptr;
    HolidayChoice choice_;
};

}  // namespace qw::gui

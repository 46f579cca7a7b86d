#pragma once

#include <QWidget>

#include "engine/core/date.h"

namespace qw::gui {

class FrmMain;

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
    // Shows and selects a range; false when it cannot be shown (reversed, too long).
    bool ShowRange(qw::Day from, qw::Day to);

  private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once

#include <QWidget>

#include "engine/core/date.h"

namespace qw::gui {

class FrmMain;

class HolidayTab : public QWidget {
    Q_OBJECT
  public:
    explicit HolidayTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the year field to the current year and the list filled.
    void InitialiseForToday();

  private:
    FrmMain* main_;
};

}  // namespace qw::gui

#pragma once

#include <QWidget>

#include "engine/core/date.h"

namespace qw::gui {

class FrmMain;

class DateInfoTab : public QWidget {
    Q_OBJECT
  public:
    explicit DateInfoTab(FrmMain* main, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the date to today and the sheet computed.
    void InitialiseForToday();
    // Puts a date into mskDateInfo; the sheet is recomputed.
    void SetDate(qw::Day day);

  private:
    FrmMain* main_;
};

}  // namespace qw::gui

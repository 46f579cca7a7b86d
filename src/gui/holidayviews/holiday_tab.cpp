#include "gui/holidayviews/holiday_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

HolidayTab::HolidayTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void HolidayTab::ApplyCaptions() {}

void HolidayTab::OnTabActivated(bool /*active*/) {}

void HolidayTab::InitialiseForToday() {}

}  // namespace qw::gui

#include "gui/app/calendar_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

CalendarTab::CalendarTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void CalendarTab::ApplyCaptions() {}

void CalendarTab::OnTabActivated(bool /*active*/) {}

void CalendarTab::InitialiseForToday() {}

void CalendarTab::SetCalendarDate(qw::Day /*day*/) {}

bool CalendarTab::ShowRange(qw::Day /*from*/, qw::Day /*to*/) {
    return false;
}

}  // namespace qw::gui

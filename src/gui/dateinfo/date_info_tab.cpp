#include "gui/dateinfo/date_info_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

DateInfoTab::DateInfoTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void DateInfoTab::ApplyCaptions() {}

void DateInfoTab::OnTabActivated(bool /*active*/) {}

void DateInfoTab::InitialiseForToday() {}

void DateInfoTab::SetDate(qw::Day /*day*/) {}

}  // namespace qw::gui

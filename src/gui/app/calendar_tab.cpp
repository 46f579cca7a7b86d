#include "gui/app/calendar_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

CalendarTab::CalendarTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void CalendarTab::ApplyCaptions() {}

}  // namespace qw::gui

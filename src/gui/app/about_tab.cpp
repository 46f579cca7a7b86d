#include "gui/app/about_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

AboutTab::AboutTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void AboutTab::ApplyCaptions() {}

void AboutTab::OnTabActivated(bool /*active*/) {}

}  // namespace qw::gui

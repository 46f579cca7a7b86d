#include "gui/difference/diff_tab.h"

#include "gui/app/frm_main.h"

namespace qw::gui {

DiffTab::DiffTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {}

void DiffTab::ApplyCaptions() {}

void DiffTab::OnTabActivated(bool /*active*/) {}

}  // namespace qw::gui

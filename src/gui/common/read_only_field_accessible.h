#pragma once
// How a screen reader sees a read-only text field: its text, selectable and copyable, and
// the state "read-only" without "editable" (Qt's own line-edit interface reports both).

namespace qw::gui {

// Makes every read-only QLineEdit of the program announce itself as read-only text. Safe
// to call more than once.
void InstallReadOnlyFieldAccessibility();

}  // namespace qw::gui

#pragma once
// What the report windows (leave planner, tax year) share: a read-only table of whole rows,
// and a small number typed into one of their fields.

#include <QString>
#include <optional>

class QTreeWidget;
class QWidget;

namespace qw::gui {

// A flat list of rows chosen whole, one at a time, never edited; its headings do not sort.
QTreeWidget* MakeReportTable(QWidget* parent, const char* objectName);

// Digits only, at most `maxDigits` of them; nullopt otherwise. Blanks around a pasted number
// are dropped.
std::optional<int> SmallNumber(const QString& text, int maxDigits);

}  // namespace qw::gui

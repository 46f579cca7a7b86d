#pragma once
// Column sizing of the report lists of the holiday windows.

#include <optional>

class QTreeView;

namespace qw::gui {

// Sets one column, or every column whose header is not "SortDummy", to the width of its
// widest cell text; the header's own text does not count.
void AutoSizeColumn(QTreeView* LV, std::optional<int> Column = std::nullopt);

}  // namespace qw::gui

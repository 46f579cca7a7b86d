#include "gui/holidayviews/holiday_list_view.h"

#include "gui/common/item_view_accessible.h"

namespace qw::gui {

HolidayListView::HolidayListView(QWidget* parent) : QTreeView(parent) {
    InstallItemViewAccessible(staticMetaObject);
}

// QTreeView's own versions tell a screen reader of the cell by a number that counts the
// hidden sort column too, which names the wrong cell of the table it is shown. Apart from
// that they only repaint the rows, done here the same way.
void HolidayListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    for (const QModelIndex& index : {previous, current}) {
        if (!index.isValid()) continue;
        const QRect cell = visualRect(index);
        viewport()->update(QRect(0, cell.top(), viewport()->width(), cell.height()));
    }
    AnnounceCurrentItem(this, current);
}

void HolidayListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QAbstractItemView::selectionChanged(selected, deselected);
    AnnounceSelectionChange(this, selected, deselected);
}

}  // namespace qw::gui

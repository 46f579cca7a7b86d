#pragma once
// The tree view lvwFeiertage is made of. A screen reader sees it as a table of the four shown
// columns (gui/common/item_view_accessible.h): the hidden sort key is left out.

#include <QTreeView>

namespace qw::gui {

class HolidayListView : public QTreeView {
    Q_OBJECT
  public:
    explicit HolidayListView(QWidget* parent = nullptr);

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
};

}  // namespace qw::gui

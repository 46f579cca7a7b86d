#pragma once
// What a screen reader is told about a flat list with columns (a QAbstractItemView with a
// horizontal header): a table with a row of column headers and one cell for each shown
// column of each row. Hidden columns (a sort key) are left out. Cells are made only when a
// screen reader asks for them, so a list of millions of rows costs nothing up front; a cell
// stands for a place in the table (row, column), whatever the row shows after a sort.
//
// Child numbers: the header cells first (when the header is shown), then the rows, each
// with its shown columns in order. Views that use this interface announce their current
// cell and selection changes through the functions below, which use the same numbers.

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <vector>

class QHeaderView;

namespace qw::gui {

class ItemViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ItemViewAccessible(QAbstractItemView* view);
    ~ItemViewAccessible() override;
    ItemViewAccessible(const ItemViewAccessible&) = delete;
    ItemViewAccessible& operator=(const ItemViewAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface; columns count the shown ones only.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int /*row*/) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    QAbstractItemView* view() const;
    QHeaderView* header() const;
    bool showsHeader() const;
    // The model columns shown, in order.
    std::vector<int> shownColumns() const;
    // The child number of a model index; -1 for one in a hidden column or outside the model.
    int childIndexOf(const QModelIndex& index) const;

  private:
    void forgetCells() const;

    mutable QHash<int, QAccessible::Id> cells_;
};

// Gives views of this class (exactly, not its subclasses) the interface above.
void InstallItemViewAccessible(const QMetaObject& viewClass);

// For the view's currentChanged() and selectionChanged(): the focus on the current cell while
// the view has the keyboard focus, and the selected state of the first cell that changed.
// Do nothing while no screen reader listens.
void AnnounceCurrentItem(QAbstractItemView* view, const QModelIndex& current);
void AnnounceSelectionChange(QAbstractItemView* view, const QItemSelection& selected,
                             const QItemSelection& deselected);

}  // namespace qw::gui

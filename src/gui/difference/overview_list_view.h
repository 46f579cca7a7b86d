#pragma once
// A table view for lists of millions of rows of one height. Qt's table view keeps a record
// for every row in its vertical header (memory and a walk over all of them when the rows
// arrive); this view keeps nothing per row: row i lies at i times the row height. It
// scrolls by whole rows and selects whole rows, one at a time. A screen reader sees it as a
// table (gui/common/item_view_accessible.h).

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QString>

class QHeaderView;

namespace qw::gui {

class OverviewListView : public QAbstractItemView {
    Q_OBJECT
  public:
    explicit OverviewListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    QHeaderView* horizontalHeader() const { return header_; }
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    int rowHeight() const { return rowHeight_; }
    void selectRow(int row);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // Typed keys jump to the next row whose text in the current column starts with them, as
    // in every list; the search looks at most a few years of rows ahead, so that a key
    // without a match in millions of rows does not hold the window for a second.
    void keyboardSearch(const QString& search) override;

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    int RowCount() const;
    int FirstVisibleRow() const;
    // Whole rows the viewport shows at once (at least one).
    int RowsPerPage() const;
    int RowAtY(int y) const;
    int RowTop(int row) const;

    QHeaderView* header_ = nullptr;
    int rowHeight_ = 0;
    // Placing the header changes the viewport, which asks for the geometries again.
    bool placingHeader_ = false;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

}  // namespace qw::gui

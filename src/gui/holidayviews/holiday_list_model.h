#pragma once
// The rows of lvwFeiertage: the engine's holiday list rows with a text colour per cell.

#include <QAbstractTableModel>
#include <QColor>
#include <array>
#include <optional>
#include <vector>

#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_sort.h"

class QTreeView;

namespace qw::gui {

class HolidayListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit HolidayListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Replaces every row; colours of the previous rows are gone.
    void SetRows(std::vector<HolidayListRow> rows);
    // The rows in the order the list shows them.
    const std::vector<HolidayListRow>& Rows() const { return rows_; }
    const HolidayListRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // Colours one cell (column 0..4); the colour stays with its row when the list is sorted.
    void SetCellColor(int row, int column, const QColor& color);
    // Sorts as a header click does; cell colours move with their rows.
    void Sort(HolidayColumn clicked, SortOrder order);

    void RetranslateHeaders();

  private:
    using CellColors = std::array<std::optional<QColor>, kHolidayColumnCount>;

    std::vector<HolidayListRow> rows_;
    std::vector<CellColors> colors_;
};

// Colours cells of a list: lRow 1..n one row (nothing when beyond the last), 0 or less
// every row; lColumn 0 every cell of the row, 1 the first cell, 2 or more that column.
void lvw_SetColor(QTreeView* lvw, const QColor& lColor, int lColumn, int lRow);

}  // namespace qw::gui

/*
 * Fits tree view columns to their contents by measuring the display text of the top-level rows in
 * the view's own font. FrmHolidays calls it after adding its rows, since only rows already in the
 * model count.
 */
#include "gui/holidayviews/auto_size_column.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace qw::gui {
namespace {

// Room for the cell margins the style draws on both sides of the text.
constexpr int kCellPadding = 14;

int WidestCell(const QTreeView* LV, int column) {
    const QAbstractItemModel* model = LV->model();
    const QFontMetrics metrics(LV->font());
    int widest = 0;
    // Without rows the result is the bare padding of 14 pixels; a widest text of 100 pixels gives
    // 114.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest + kCellPadding;
}

}  // namespace

void AutoSizeColumn(QTreeView* LV, std::optional<int> Column) {
    if (LV == nullptr || LV->model() == nullptr) return;
    const QAbstractItemModel* model = LV->model();
    if (Column) {
        if (*Column >= 0 && *Column < model->columnCount()) {
            LV->setColumnWidth(*Column, WidestCell(LV, *Column));
        }
    } else {
        for (int column = 0; column < model->columnCount(); ++column) {
            // HolidayListModel heads its sort key column with this text. Skipping it leaves that
            // column at the width it already has.
            if (model->headerData(column, Qt::Horizontal).toString() ==
                QLatin1String("SortDummy")) {
                continue;
            }
            LV->setColumnWidth(column, WidestCell(LV, column));
        }
    }
    LV->viewport()->update();
}

}  // namespace qw::gui

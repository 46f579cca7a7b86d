#include "gui/difference/overview_model.h"

#include <QBrush>
#include <QColor>

#include "gui/common/app_context.h"

namespace qw::gui {

OverviewModel::OverviewModel(OverviewList list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

void OverviewModel::SetLists(std::shared_ptr<const OverviewLists> lists) {
    beginResetModel();
    lists_ = std::move(lists);
    block_.reset();
    endResetModel();
}

const OverviewRow& OverviewModel::RowAt(std::size_t row) const {
    if (!block_ || row < block_->firstRow || row - block_->firstRow >= block_->rows.size()) {
        block_ = lists_->BlockAround(list_, row);
    }
    return block_->rows[row - block_->firstRow];
}

int OverviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !lists_) return 0;
    // A view holds at most INT_MAX rows; the whole date range has about 3.6 million days.
    return static_cast<int>(lists_->RowCount(list_));
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    switch (list_) {
        case OverviewList::Holidays:
        case OverviewList::BridgingDays:
            return 4;
        case OverviewList::Absences:
        case OverviewList::HomeOffice:
            return 3;  // date, long date, the events' names
        default:
            break;
    }
    return 2;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
    if (!lists_ || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const auto cells = lists_->RowCells(list_, RowAt(row));
        const auto column = static_cast<std::size_t>(index.column());
        return column < cells.size() ? Q(cells[column]) : QString();
    }
    if (role == Qt::ForegroundRole && list_ == OverviewList::Holidays && !RowAt(row).counted) {
        return QBrush(QColor(255, 0, 0));
    }
    return {};
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static constexpr TextId kHeaders[] = {TextId::DateColumn, TextId::LongDateColumn,
                                          TextId::DayColumn, TextId::StateColumn};
    if (section < 0 || section >= columnCount()) return {};
    if (section == 2 && columnCount() == 3) return T(TextId::OverviewNameColumn);
    return T(kHeaders[section]);
}

}  // namespace qw::gui

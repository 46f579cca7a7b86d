#include "gui/difference/overview_model.h"

#include <QBrush>
#include <QColor>

#include "gui/app/app_context.h"

namespace qw::gui {

OverviewModel::OverviewModel(OverviewList list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

void OverviewModel::SetLists(std::shared_ptr<const OverviewLists> lists) {
    beginResetModel();
    lists_ = std::move(lists);
    endResetModel();
}

int OverviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !lists_) return 0;
    // A view holds at most INT_MAX rows; the whole date range has about 3.6 million days.
    return static_cast<int>(lists_->RowCount(list_));
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return list_ == OverviewList::Holidays || list_ == OverviewList::BridgingDays ? 4 : 2;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
    if (!lists_ || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const auto cells = lists_->RowCells(list_, row);
        const auto column = static_cast<std::size_t>(index.column());
        return column < cells.size() ? Q(cells[column]) : QString();
    }
    if (role == Qt::ForegroundRole && lists_->IsRedRow(list_, row)) {
        return QBrush(QColor(255, 0, 0));
    }
    return {};
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static constexpr int kHeaders[] = {134, 253, 135, 254};
    return section >= 0 && section < 4 ? T(kHeaders[section]) : QVariant();
}

}  // namespace qw::gui

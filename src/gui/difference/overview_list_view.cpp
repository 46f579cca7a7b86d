#include "gui/difference/overview_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "gui/common/item_view_accessible.h"

namespace qw::gui {

OverviewListView::OverviewListView(QWidget* parent) : QAbstractItemView(parent) {
    InstallItemViewAccessible(staticMetaObject);
    header_ = new QHeaderView(Qt::Horizontal, this);
    header_->setSectionsClickable(false);
    header_->setHighlightSections(false);
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    rowHeight_ = fontMetrics().height() + 6;
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void OverviewListView::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    header_->setModel(model);
    updateGeometries();
}

int OverviewListView::columnWidth(int column) const {
    return header_->sectionSize(column);
}

void OverviewListView::setColumnWidth(int column, int width) {
    header_->resizeSection(column, width);
}

void OverviewListView::selectRow(int row) {
    if (model() == nullptr || row < 0 || row >= RowCount()) return;
    selectionModel()->setCurrentIndex(
        model()->index(row, 0, rootIndex()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int OverviewListView::RowCount() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int OverviewListView::FirstVisibleRow() const {
    return verticalScrollBar()->value();
}

int OverviewListView::RowsPerPage() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

int OverviewListView::RowTop(int row) const {
    return (row - FirstVisibleRow()) * rowHeight_;
}

int OverviewListView::RowAtY(int y) const {
    if (y < 0) return -1;
    const int row = FirstVisibleRow() + y / rowHeight_;
    return row < RowCount() ? row : -1;
}

QRect OverviewListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    return {header_->sectionViewportPosition(index.column()), RowTop(index.row()),
            header_->sectionSize(index.column()), rowHeight_};
}

QModelIndex OverviewListView::indexAt(const QPoint& point) const {
    const int row = RowAtY(point.y());
    const int column = header_->logicalIndexAt(point.x());
    if (row < 0 || column < 0) return {};
    return model()->index(row, column, rootIndex());
}

void OverviewListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int first = FirstVisibleRow();
    const int page = RowsPerPage();
    QScrollBar* rows = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            rows->setValue(row);
            break;
        case PositionAtBottom:
            rows->setValue(row - page + 1);
            break;
        case PositionAtCenter:
            rows->setValue(row - page / 2);
            break;
        case EnsureVisible:
            if (row < first) rows->setValue(row);
            if (row >= first + page) rows->setValue(row - page + 1);
            break;
    }
    const int left = header_->sectionPosition(index.column());
    const int right = left + header_->sectionSize(index.column());
    QScrollBar* columns = horizontalScrollBar();
    if (left < columns->value()) {
        columns->setValue(left);
    } else if (right > columns->value() + viewport()->width()) {
        columns->setValue(std::min(left, right - viewport()->width()));
    }
}

void OverviewListView::keyboardSearch(const QString& search) {
    const int rows = RowCount();
    if (rows == 0 || search.isEmpty()) return;
    // Keys typed in quick succession extend the text; a new text starts after the current row,
    // and so does a repeated key ("1", "11": the next row starting with "1").
    const bool continued =
        sinceTyped_.isValid() && sinceTyped_.elapsed() <= QApplication::keyboardInputInterval();
    sinceTyped_.start();
    typed_ = continued ? typed_ + search : search;
    const bool sameKey = typed_.count(typed_.back()) == typed_.size();
    const QString wanted = sameKey ? QString(typed_.back()) : typed_;
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    int row = current.isValid() ? current.row() : 0;
    if (current.isValid() && (!continued || sameKey)) ++row;
    // About four years of days; every list holds at most one row a day.
    constexpr int kRowsSearched = 1500;
    for (int step = 0; step < std::min(rows, kRowsSearched); ++step, ++row) {
        const QModelIndex index = model()->index(row % rows, column, rootIndex());
        if (index.data().toString().startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return;
        }
    }
}

QModelIndex OverviewListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = RowCount();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return model()->index(0, 0, rootIndex());
    int row = current.row();
    int column = current.column();
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MovePageUp:
            row -= RowsPerPage();
            break;
        case MovePageDown:
            row += RowsPerPage();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        case MoveLeft:
            --column;
            break;
        case MoveRight:
            ++column;
            break;
    }
    row = std::clamp(row, 0, rows - 1);
    column = std::clamp(column, 0, std::max(0, model()->columnCount(rootIndex()) - 1));
    return model()->index(row, column, rootIndex());
}

int OverviewListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int OverviewListView::verticalOffset() const {
    return FirstVisibleRow() * rowHeight_;
}

bool OverviewListView::isIndexHidden(const QModelIndex&) const {
    return false;
}

void OverviewListView::setSelection(const QRect& rect,
                                    QItemSelectionModel::SelectionFlags command) {
    const int rows = RowCount();
    const int columns = model() != nullptr ? model()->columnCount(rootIndex()) : 0;
    if (rows == 0 || columns == 0) return;
    const QRect area = rect.normalized();
    const auto rowAt = [&](int y) {
        return std::clamp(FirstVisibleRow() + y / rowHeight_ - (y < 0 ? 1 : 0), 0, rows - 1);
    };
    const QItemSelection selection(model()->index(rowAt(area.top()), 0, rootIndex()),
                                   model()->index(rowAt(area.bottom()), columns - 1, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion OverviewListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = FirstVisibleRow();
    const int last = first + RowsPerPage();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom) continue;
        region += QRect(0, RowTop(top), viewport()->width(), (bottom - top + 1) * rowHeight_);
    }
    return region;
}

void OverviewListView::paintEvent(QPaintEvent* event) {
    const int rows = RowCount();
    if (rows == 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QModelIndex current = currentIndex();
    const int columns = model()->columnCount(rootIndex());
    const int first = FirstVisibleRow();
    // The row cut off at the bottom edge is painted too.
    const int last = std::min(rows - 1, first + viewport()->height() / rowHeight_);
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            QStyleOptionViewItem option = base;
            option.rect = visualRect(index);
            if (!option.rect.intersects(event->rect())) continue;
            if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
            if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
            if (alternatingRowColors() && row % 2 == 1)
                option.features |= QStyleOptionViewItem::Alternate;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
}

void OverviewListView::updateGeometries() {
    if (placingHeader_) return;
    placingHeader_ = true;
    const int headerHeight = header_->isHidden() ? 0 : header_->sizeHint().height();
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    placingHeader_ = false;

    const int page = RowsPerPage();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - page));
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(0, std::max(0, header_->length() - area.width()));
    header_->setOffset(horizontalScrollBar()->value());
    QAbstractItemView::updateGeometries();
}

void OverviewListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    AnnounceCurrentItem(this, current);
}

void OverviewListView::selectionChanged(const QItemSelection& selected,
                                        const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    AnnounceSelectionChange(this, selected, deselected);
}

void OverviewListView::scrollContentsBy(int dx, int) {
    if (dx != 0) header_->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

}  // namespace qw::gui

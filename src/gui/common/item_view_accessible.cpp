#include "gui/common/item_view_accessible.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <limits>

namespace qw::gui {
namespace {

// A screen reader that walks a long list leaves cells behind; past this many they are all
// forgotten and made again when asked for.
constexpr int kCellsKept = 4096;

// A header cell (row -1) or a cell of the list, by model row and model column.
class ItemCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ItemCellAccessible(QAbstractItemView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && row_ >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override {
        const QAbstractItemModel* model = view_ ? view_->model() : nullptr;
        return model != nullptr && row_ < model->rowCount(view_->rootIndex()) &&
               column_ < model->columnCount(view_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !isValid()) return {};
        if (row_ < 0) return view_->model()->headerData(column_, Qt::Horizontal).toString();
        return modelIndex().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QWidget* area = view_->viewport();
        QRect local;
        if (row_ < 0) {
            const ItemViewAccessible* tableIface = Table();
            const QHeaderView* header = tableIface != nullptr ? tableIface->header() : nullptr;
            if (header == nullptr) return {};
            area = header;
            local = QRect(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                          header->height());
        } else {
            local = view_->visualRect(modelIndex()).intersected(area->rect());
        }
        if (local.isEmpty()) return {};
        return {area->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        if (row_ < 0) return state;
        const QAbstractItemView::SelectionMode mode = view_->selectionMode();
        state.selectable = mode != QAbstractItemView::NoSelection;
        state.multiSelectable = mode == QAbstractItemView::MultiSelection ||
                                mode == QAbstractItemView::ExtendedSelection;
        state.focusable = view_->focusPolicy() != Qt::NoFocus;
        state.selected = isSelected();
        state.focused = view_->hasFocus() && view_->currentIndex() == modelIndex();
        state.offscreen = rect().isEmpty();
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        return isValid() && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isSelected(modelIndex());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        const ItemViewAccessible* tableIface = Table();
        if (tableIface == nullptr || !tableIface->showsHeader()) return {};
        const int shown = columnIndex();
        return shown >= 0 ? QList<QAccessibleInterface*>{tableIface->child(shown)}
                          : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        const ItemViewAccessible* tableIface = Table();
        if (tableIface == nullptr) return -1;
        const std::vector<int> shown = tableIface->shownColumns();
        const auto it = std::find(shown.begin(), shown.end(), column_);
        return it != shown.end() ? static_cast<int>(it - shown.begin()) : -1;
    }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int row() const { return row_; }
    int column() const { return column_; }
    const QAbstractItemView* view() const { return view_.data(); }

  private:
    const ItemViewAccessible* Table() const {
        return dynamic_cast<const ItemViewAccessible*>(parent());
    }
    QModelIndex modelIndex() const {
        return view_->model()->index(row_, column_, view_->rootIndex());
    }

    QPointer<QAbstractItemView> view_;
    int row_;
    int column_;
};

QSet<QByteArray>& ViewClasses() {
    static QSet<QByteArray> classes;
    return classes;
}

QAccessibleInterface* ItemViewFactory(const QString& className, QObject* object) {
    if (!ViewClasses().contains(className.toLatin1())) return nullptr;
    auto* view = qobject_cast<QAbstractItemView*>(object);
    return view != nullptr ? new ItemViewAccessible(view) : nullptr;
}

ItemViewAccessible* AccessibleOf(QAbstractItemView* view) {
    return dynamic_cast<ItemViewAccessible*>(QAccessible::queryAccessibleInterface(view));
}

void Notify(QAbstractItemView* view, QAccessible::Event type, int child) {
    QAccessibleEvent event(view, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// The first cell of a selection change that the table shows.
QModelIndex FirstShownIndex(const ItemViewAccessible& table, const QItemSelection& selection) {
    const std::vector<int> shown = table.shownColumns();
    for (const QItemSelectionRange& range : selection) {
        for (const int column : shown) {
            if (column >= range.left() && column <= range.right())
                return range.model()->index(range.top(), column, range.parent());
        }
    }
    return {};
}

}  // namespace

ItemViewAccessible::ItemViewAccessible(QAbstractItemView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

ItemViewAccessible::~ItemViewAccessible() {
    forgetCells();
}

void* ItemViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ItemViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = view()->selectionMode() == QAbstractItemView::MultiSelection ||
                            view()->selectionMode() == QAbstractItemView::ExtendedSelection;
    return state;
}

QAbstractItemView* ItemViewAccessible::view() const {
    return static_cast<QAbstractItemView*>(widget());
}

QHeaderView* ItemViewAccessible::header() const {
    for (QHeaderView* header :
         view()->findChildren<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (header->orientation() == Qt::Horizontal) return header;
    }
    return nullptr;
}

bool ItemViewAccessible::showsHeader() const {
    const QHeaderView* h = header();
    return h != nullptr && !h->isHidden();
}

std::vector<int> ItemViewAccessible::shownColumns() const {
    std::vector<int> shown;
    const QAbstractItemModel* model = view()->model();
    if (model == nullptr) return shown;
    const QHeaderView* h = header();
    const int columns = model->columnCount(view()->rootIndex());
    for (int column = 0; column < columns; ++column) {
        if (h == nullptr || !h->isSectionHidden(column)) shown.push_back(column);
    }
    return shown;
}

int ItemViewAccessible::columnCount() const {
    return static_cast<int>(shownColumns().size());
}

int ItemViewAccessible::rowCount() const {
    const QAbstractItemModel* model = view()->model();
    return model != nullptr ? model->rowCount(view()->rootIndex()) : 0;
}

int ItemViewAccessible::childCount() const {
    const qint64 rows = rowCount() + (showsHeader() ? 1 : 0);
    return static_cast<int>(
        std::min<qint64>(rows * columnCount(), std::numeric_limits<int>::max()));
}

int ItemViewAccessible::childIndexOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != view()->model()) return -1;
    const std::vector<int> shown = shownColumns();
    const auto it = std::find(shown.begin(), shown.end(), index.column());
    if (it == shown.end()) return -1;
    const qint64 width = static_cast<qint64>(shown.size());
    const qint64 child =
        (index.row() + (showsHeader() ? 1 : 0)) * width + static_cast<qint64>(it - shown.begin());
    return child < childCount() ? static_cast<int>(child) : -1;
}

void ItemViewAccessible::forgetCells() const {
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

QAccessibleInterface* ItemViewAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto it = cells_.constFind(index); it != cells_.constEnd())
        return QAccessible::accessibleInterface(it.value());
    const std::vector<int> shown = shownColumns();
    const int width = static_cast<int>(shown.size());
    const int row = index / width - (showsHeader() ? 1 : 0);
    const int column = shown[static_cast<std::size_t>(index % width)];
    if (cells_.size() >= kCellsKept) forgetCells();
    auto* cell = new ItemCellAccessible(view(), row, column);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ItemViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const ItemCellAccessible*>(child);
    if (cell == nullptr || cell->view() != view()) return -1;
    if (cell->row() < 0) {
        if (!showsHeader()) return -1;
        const std::vector<int> shown = shownColumns();
        const auto it = std::find(shown.begin(), shown.end(), cell->column());
        return it != shown.end() ? static_cast<int>(it - shown.begin()) : -1;
    }
    return childIndexOf(view()->model()->index(cell->row(), cell->column(), view()->rootIndex()));
}

QAccessibleInterface* ItemViewAccessible::childAt(int x, int y) const {
    const QPoint inViewport = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const int index = childIndexOf(view()->indexAt(inViewport));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* ItemViewAccessible::focusChild() const {
    if (!view()->hasFocus()) return nullptr;
    const int index = childIndexOf(view()->currentIndex());
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* ItemViewAccessible::cellAt(int row, int column) const {
    const std::vector<int> shown = shownColumns();
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(shown.size()))
        return nullptr;
    const int index = childIndexOf(
        view()->model()->index(row, shown[static_cast<std::size_t>(column)], view()->rootIndex()));
    return index >= 0 ? child(index) : nullptr;
}

int ItemViewAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> ItemViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (view()->selectionModel() == nullptr) return cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
        const int number = childIndexOf(index);
        if (number >= 0) cells << child(number);
    }
    return cells;
}

QString ItemViewAccessible::columnDescription(int column) const {
    const std::vector<int> shown = shownColumns();
    if (column < 0 || column >= static_cast<int>(shown.size())) return {};
    return view()
        ->model()
        ->headerData(shown[static_cast<std::size_t>(column)], Qt::Horizontal)
        .toString();
}

int ItemViewAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> ItemViewAccessible::selectedRows() const {
    QList<int> rows;
    if (view()->selectionModel() == nullptr) return rows;
    for (const QModelIndex& index : view()->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ItemViewAccessible::isRowSelected(int row) const {
    return view()->selectionModel() != nullptr &&
           view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

bool ItemViewAccessible::selectRow(int row) {
    QItemSelectionModel* selection = view()->selectionModel();
    if (selection == nullptr || row < 0 || row >= rowCount() ||
        view()->selectionMode() == QAbstractItemView::NoSelection) {
        return false;
    }
    const bool single = view()->selectionMode() == QAbstractItemView::SingleSelection;
    selection->select(view()->model()->index(row, 0, view()->rootIndex()),
                      (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                          QItemSelectionModel::Rows);
    return true;
}

bool ItemViewAccessible::unselectRow(int row) {
    QItemSelectionModel* selection = view()->selectionModel();
    if (selection == nullptr || !isRowSelected(row)) return false;
    selection->select(view()->model()->index(row, 0, view()->rootIndex()),
                      QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

void ItemViewAccessible::modelChange(QAccessibleTableModelChangeEvent* /*event*/) {
    // Cells are places in the table: after a change only those beyond its end are wrong.
    const int children = childCount();
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it.key() >= children) {
            QAccessible::deleteAccessibleInterface(it.value());
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
}

void InstallItemViewAccessible(const QMetaObject& viewClass) {
    static const bool installed = [] {
        QAccessible::installFactory(ItemViewFactory);
        return true;
    }();
    (void)installed;
    ViewClasses().insert(QByteArray(viewClass.className()));
}

void AnnounceCurrentItem(QAbstractItemView* view, const QModelIndex& current) {
    if (!QAccessible::isActive() || !view->hasFocus()) return;
    const ItemViewAccessible* table = AccessibleOf(view);
    const int child = table != nullptr ? table->childIndexOf(current) : -1;
    if (child >= 0) Notify(view, QAccessible::Focus, child);
}

void AnnounceSelectionChange(QAbstractItemView* view, const QItemSelection& selected,
                             const QItemSelection& deselected) {
    if (!QAccessible::isActive()) return;
    const ItemViewAccessible* table = AccessibleOf(view);
    if (table == nullptr) return;
    const int added = table->childIndexOf(FirstShownIndex(*table, selected));
    if (added >= 0) Notify(view, QAccessible::SelectionAdd, added);
    const int removed = table->childIndexOf(FirstShownIndex(*table, deselected));
    if (removed >= 0) Notify(view, QAccessible::SelectionRemove, removed);
}

}  // namespace qw::gui

#pragma once
// One list of the overview window as a table model: the rows stay compact in the engine's
// lists and are turned into text only when the view shows them, so millions of rows open
// at once.

#include <QAbstractTableModel>
#include <memory>

#include "engine/difference/overview_lists.h"

namespace qw::gui {

class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit OverviewModel(OverviewList list, QObject* parent = nullptr);

    void SetLists(std::shared_ptr<const OverviewLists> lists);
    OverviewList List() const { return list_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    OverviewList list_;
    std::shared_ptr<const OverviewLists> lists_;
};

}  // namespace qw::gui

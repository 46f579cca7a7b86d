#pragma once
// frmHolidays: the statutory holidays of the current year that count as days off under
// the state selection of the date-difference tab.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_holidays_of_current_year.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qw::gui {

class FrmHolidays : public QDialog {
    Q_OBJECT
  public:
    explicit FrmHolidays(QWidget* parent = nullptr);

    // Fills the list for the selector text sLand and the year of today, then shows the
    // window modally. A failure is reported and the window is not shown.
    void ShowMe(const QString& sLand);
    // The filling part of ShowMe; false (and a message) on failure.
    bool FillFor(const QString& sLand);
    // The same for an entry of the law-by-year mode and the year of today.
    void ShowForLaw(law::RegionId region);
    bool FillForLaw(law::RegionId region);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitToRows();
    // Fills the window with the caption and rows `make` gives; false (and a message) when
    // it fails.
    bool Fill(const std::function<void(std::string& caption,
                                       std::vector<ListedStateHoliday>& rows)>& make);

    QTreeWidget* lvwHolidays = nullptr;
    QLabel* lblTotalCount = nullptr;
    QPushButton* cmdQuit = nullptr;
};

// cmdShowAllSelectedHolidays on the date-difference tab: the window for the law-by-year
// entry when there is one, else for the text the state selector shows.
void ShowSelectedStateHolidays(QWidget* owner, const QString& entry,
                               std::optional<law::RegionId> lawRegion);

}  // namespace qw::gui

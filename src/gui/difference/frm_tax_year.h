#pragma once
// frmTaxYear: the working days of a tax year at the office and at home, under the holidays
// and the working week of the difference tab, with the home-office allowance, the distance
// allowance and a line for each month; copied, saved and exported as CSV.

#include <QDialog>
#include <optional>

#include "engine/taxyear/tax_year.h"
#include "gui/common/holiday_choice.h"
#include "gui/common/text_file_saver.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qw::gui {

class FilteredLineEdit;

class FrmTaxYear : public QDialog {
    Q_OBJECT
  public:
    FrmTaxYear(SaveDialogMemory& saveMemory, QWidget* parent = nullptr);

    void ApplyCaptions();
    // The place and pattern the figures follow; figures shown are computed anew for them.
    void SetHolidayChoice(const HolidayChoice& choice);
    // Shows the window; one not shown before starts with the year of today and computes it.
    void ShowWindow();

    // cmdTaxCalculate: reads the year and the distance, refuses bad ones with a message (the
    // figures shown stay), computes and shows.
    void Calculate();
    void CopyToClipboard();
    void SaveToFile();
    void ExportCsv();

    const std::optional<TaxYearResult>& Result() const { return result_; }

  private:
    void Show(const TaxYearResult& result);
    void Refuse(const QString& message, FilteredLineEdit* field);

    SaveDialogMemory& saveMemory_;
    HolidayChoice choice_;
    std::optional<TaxYearResult> result_;
    bool shownBefore_ = false;

    QLabel* lblTaxYear = nullptr;
    FilteredLineEdit* txtTaxYear = nullptr;
    QLabel* lblTaxKm = nullptr;
    FilteredLineEdit* txtTaxKm = nullptr;
    QLabel* lblTaxEntry = nullptr;
    QLabel* lblTaxEntryName = nullptr;
    QPushButton* cmdTaxCalculate = nullptr;
    QLabel* lblTaxTitle = nullptr;
    QLabel* lblTaxNote = nullptr;
    QTreeWidget* lvwTaxTotals = nullptr;
    QTreeWidget* lvwTaxMonths = nullptr;
    QLabel* lblTaxSources = nullptr;
    QPushButton* cmdTaxToClipboard = nullptr;
    QPushButton* cmdTaxSave = nullptr;
    QPushButton* cmdTaxExportCsv = nullptr;
    QPushButton* cmdTaxClose = nullptr;
};

}  // namespace qw::gui

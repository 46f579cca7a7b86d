#include "gui/difference/frm_tax_year.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/taxyear/tax_year_report.h"
#include "gui/common/app_context.h"
#include "gui/common/clipboard.h"
#include "gui/common/dialogs.h"
#include "gui/common/filtered_line_edit.h"
#include "gui/common/picture_icons.h"
#include "gui/common/report_table.h"
#include "gui/common/window_placement.h"

namespace qw::gui {
namespace {

FilteredLineEdit* MakeNumberField(QWidget* parent, const char* name) {
    auto* field = new FilteredLineEdit(QString(), parent);
    field->setObjectName(QString::fromLatin1(name));
    field->SetMaxTypedLength(4);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    return field;
}

QTreeWidgetItem* AddRow(QTreeWidget* list, const std::vector<std::string>& cells) {
    QStringList texts;
    for (const std::string& cell : cells) texts << Q(cell);
    auto* item = new QTreeWidgetItem(list, texts);
    for (int column = 1; column < texts.size(); ++column) {
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

}  // namespace

FrmTaxYear::FrmTaxYear(SaveDialogMemory& saveMemory, QWidget* parent)
    : QDialog(parent), saveMemory_(saveMemory) {
    setObjectName(QStringLiteral("frmTaxYear"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    lblTaxYear = new QLabel(this);
    lblTaxYear->setObjectName(QStringLiteral("lblTaxYear"));
    txtTaxYear = MakeNumberField(this, "txtTaxYear");
    lblTaxYear->setBuddy(txtTaxYear);
    lblTaxKm = new QLabel(this);
    lblTaxKm->setObjectName(QStringLiteral("lblTaxKm"));
    txtTaxKm = MakeNumberField(this, "txtTaxKm");
    lblTaxKm->setBuddy(txtTaxKm);
    lblTaxEntry = new QLabel(this);
    lblTaxEntry->setObjectName(QStringLiteral("lblTaxEntry"));
    lblTaxEntryName = new QLabel(this);
    lblTaxEntryName->setObjectName(QStringLiteral("lblTaxEntryName"));
    lblTaxEntryName->setWordWrap(true);
    QFont bold = lblTaxEntryName->font();
    bold.setBold(true);
    lblTaxEntryName->setFont(bold);
    cmdTaxCalculate = new QPushButton(this);
    cmdTaxCalculate->setObjectName(QStringLiteral("cmdTaxCalculate"));
    cmdTaxCalculate->setDefault(true);

    lblTaxTitle = new QLabel(this);
    lblTaxTitle->setObjectName(QStringLiteral("lblTaxTitle"));
    lblTaxTitle->setFont(bold);
    lblTaxNote = new QLabel(this);
    lblTaxNote->setObjectName(QStringLiteral("lblTaxNote"));
    lblTaxNote->setWordWrap(true);
    lvwTaxTotals = MakeReportTable(this, "lvwTaxTotals");
    lvwTaxTotals->setHeaderHidden(true);
    lvwTaxTotals->setColumnCount(2);
    lvwTaxTotals->header()->setStretchLastSection(true);
    lvwTaxMonths = MakeReportTable(this, "lvwTaxMonths");
    lvwTaxMonths->header()->setStretchLastSection(false);
    lblTaxSources = new QLabel(this);
    lblTaxSources->setObjectName(QStringLiteral("lblTaxSources"));
    lblTaxSources->setWordWrap(true);
    lblTaxSources->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdTaxToClipboard = MakePictureButton(this, "cmdTaxToClipboard", PictureIcon::Clipboard);
    cmdTaxSave = MakePictureButton(this, "cmdTaxSave", PictureIcon::Save);
    cmdTaxExportCsv = new QPushButton(this);
    cmdTaxExportCsv->setObjectName(QStringLiteral("cmdTaxExportCsv"));
    cmdTaxExportCsv->setAutoDefault(false);
    cmdTaxClose = new QPushButton(this);
    cmdTaxClose->setObjectName(QStringLiteral("cmdTaxClose"));
    cmdTaxClose->setAutoDefault(false);

    auto* inputs = new QGridLayout;
    inputs->addWidget(lblTaxYear, 0, 0);
    inputs->addWidget(txtTaxYear, 0, 1);
    inputs->addWidget(lblTaxKm, 1, 0);
    inputs->addWidget(txtTaxKm, 1, 1);
    inputs->addWidget(lblTaxEntry, 2, 0);
    inputs->addWidget(lblTaxEntryName, 2, 1, 1, 2);
    inputs->addWidget(cmdTaxCalculate, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    inputs->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTaxToClipboard);
    buttons->addWidget(cmdTaxSave);
    buttons->addWidget(cmdTaxExportCsv);
    buttons->addStretch(1);
    buttons->addWidget(cmdTaxClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(lblTaxTitle);
    layout->addWidget(lblTaxNote);
    layout->addWidget(lvwTaxTotals, 2);
    layout->addWidget(lvwTaxMonths, 3);
    layout->addWidget(lblTaxSources);
    layout->addLayout(buttons);
    setTabOrder(txtTaxYear, txtTaxKm);
    setTabOrder(txtTaxKm, cmdTaxCalculate);
    setTabOrder(cmdTaxCalculate, lvwTaxTotals);
    setTabOrder(lvwTaxTotals, lvwTaxMonths);
    setTabOrder(lvwTaxMonths, cmdTaxToClipboard);
    setTabOrder(cmdTaxToClipboard, cmdTaxSave);
    setTabOrder(cmdTaxSave, cmdTaxExportCsv);
    setTabOrder(cmdTaxExportCsv, cmdTaxClose);

    // Enter in either field presses the default button "Berechnen" once.
    connect(cmdTaxCalculate, &QPushButton::clicked, this, &FrmTaxYear::Calculate);
    connect(cmdTaxToClipboard, &QPushButton::clicked, this, &FrmTaxYear::CopyToClipboard);
    connect(cmdTaxSave, &QPushButton::clicked, this, &FrmTaxYear::SaveToFile);
    connect(cmdTaxExportCsv, &QPushButton::clicked, this, &FrmTaxYear::ExportCsv);
    connect(cmdTaxClose, &QPushButton::clicked, this, &QWidget::close);

    ApplyCaptions();
    for (QPushButton* button : {cmdTaxToClipboard, cmdTaxSave, cmdTaxExportCsv}) {
        button->setEnabled(false);
    }
    // Wide enough for the six month columns and the distance line beside its caption.
    FitOnScreenWhenShown(this, sizeHint().expandedTo(QSize(800, 660)));
}

void FrmTaxYear::ApplyCaptions() {
    setWindowTitle(T(TextId::TaxYearTitle));
    lblTaxYear->setText(T(TextId::TaxYearField));
    lblTaxKm->setText(T(TextId::TaxKmField));
    lblTaxEntry->setText(T(TextId::PlanHolidays));
    cmdTaxCalculate->setText(T(TextId::Calculate));
    lblTaxNote->setText(T(TextId::TaxDaysNote));
    lvwTaxTotals->setAccessibleName(T(TextId::TaxYearTitle));
    lvwTaxMonths->setAccessibleName(T(TextId::TaxMonthColumn));
    DescribePictureButton(cmdTaxToClipboard, T(TextId::ToClipboard));
    DescribePictureButton(cmdTaxSave, T(TextId::SaveToFile));
    cmdTaxExportCsv->setText(T(TextId::TaxCsvButton));
    cmdTaxExportCsv->setToolTip(T(TextId::TaxExportCsv));
    cmdTaxExportCsv->setAccessibleName(T(TextId::TaxExportCsv));
    cmdTaxClose->setText(T(TextId::Close));
    QStringList headings;
    for (const std::string& heading : TaxMonthHeadings(AppLanguage())) headings << Q(heading);
    lvwTaxMonths->setHeaderLabels(headings);
    if (result_) Show(*result_);
}

void FrmTaxYear::SetHolidayChoice(const HolidayChoice& choice) {
    lblTaxEntryName->setText(choice.entryName);
    if (choice == choice_) return;
    choice_ = choice;
    if (result_) {
        CountOptions options;
        options.pattern = choice_.pattern;
        Show(TaxYear(result_->year, choice_.place, options, result_->distanceKm));
    }
}

void FrmTaxYear::ShowWindow() {
    if (!shownBefore_) {
        shownBefore_ = true;
        const int year = Today().year();
        txtTaxYear->setText(QString::number(year));
        // A year before the first allowance waits for the user's year instead of a warning.
        if (IsTaxYear(year)) Calculate();
    }
    show();
    raise();
    activateWindow();
    txtTaxYear->setFocus(Qt::OtherFocusReason);
    txtTaxYear->selectAll();
}

void FrmTaxYear::Refuse(const QString& message, FilteredLineEdit* field) {
    Dialogs::Get().Message(this, message, T(TextId::TaxYearTitle), Dialogs::Icon::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void FrmTaxYear::Calculate() {
    const auto year = SmallNumber(txtTaxYear->text(), 4);
    if (!year || !IsTaxYear(*year)) {
        Refuse(T(TextId::TaxYearRange).arg(FirstHomeOfficeYear()), txtTaxYear);
        return;
    }
    std::optional<int> km;
    if (!txtTaxKm->text().trimmed().isEmpty()) {
        km = SmallNumber(txtTaxKm->text(), 4);
        if (!km || *km < kMinDistanceKm || *km > kMaxDistanceKm) {
            Refuse(T(TextId::TaxKmRange), txtTaxKm);
            return;
        }
    }
    CountOptions options;
    options.pattern = choice_.pattern;
    Show(TaxYear(*year, choice_.place, options, km));
}

void FrmTaxYear::Show(const TaxYearResult& result) {
    result_ = result;
    const Language language = AppLanguage();
    lblTaxTitle->setText(Q(TaxYearTitle(result, S(choice_.entryName), language)));
    lvwTaxTotals->clear();
    for (const auto& [caption, value] : TaxTotalLines(result, language)) {
        auto* item = new QTreeWidgetItem(lvwTaxTotals, {Q(caption), Q(value)});
        item->setToolTip(1, Q(value));  // a long value is cut off where the window is narrow
    }
    lvwTaxTotals->resizeColumnToContents(0);
    lvwTaxMonths->clear();
    for (const TaxMonth& month : result.months) AddRow(lvwTaxMonths, TaxMonthCells(result, month));
    QTreeWidgetItem* total = AddRow(lvwTaxMonths, TaxTotalCells(result, language));
    QFont bold = total->font(0);
    bold.setBold(true);
    for (int column = 0; column < total->columnCount(); ++column) total->setFont(column, bold);
    for (int column = 0; column < lvwTaxMonths->columnCount(); ++column) {
        lvwTaxMonths->resizeColumnToContents(column);
    }
    lblTaxSources->setText(Q(TaxSourcesLine(result, language)));
    for (QPushButton* button : {cmdTaxToClipboard, cmdTaxSave, cmdTaxExportCsv}) {
        button->setEnabled(true);
    }
}

void FrmTaxYear::CopyToClipboard() {
    if (!result_) return;
    PutOnClipboard(Q(TaxYearReportText(*result_, S(choice_.entryName), AppLanguage())));
}

void FrmTaxYear::SaveToFile() {
    if (!result_) return;
    SaveTextWithDialog(this, saveMemory_, T(TextId::TextFileFilter),
                       TaxYearReportFileBytes(*result_, S(choice_.entryName), AppLanguage()));
}

void FrmTaxYear::ExportCsv() {
    if (!result_) return;
    SaveTextWithDialog(this, saveMemory_, T(TextId::TaxCsvFilter),
                       TaxYearCsvBytes(*result_, AppLanguage()));
}

}  // namespace qw::gui

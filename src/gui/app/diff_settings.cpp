#include "gui/app/diff_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "gui/common/app_context.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/filtered_line_edit.h"
#include "gui/common/settings_store.h"
#include "gui/difference/diff_tab.h"

namespace qw::gui {
namespace {

const QString kDiffValues = QStringLiteral("DiffValues");
const QString kOptions = QStringLiteral("Options");

// A stored number as a tick-box value: 0 unticked, 1 ticked, 2 greyed.
void SetCheckValue(QCheckBox* box, const QString& stored) {
    bool isNumber = false;
    const qlonglong value = stored.trimmed().toLongLong(&isNumber);
    if (!isNumber) throw SettingConversionError("type mismatch");
    if (value < -32768 || value > 32767) throw SettingConversionError("overflow");
    switch (value) {
        case 0:
            box->setCheckState(Qt::Unchecked);
            break;
        case 1:
            box->setCheckState(Qt::Checked);
            break;
        case 2:
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
            break;
        default:
            throw SettingValueError(380, "Invalid property value");
    }
}

QString CheckValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Unchecked:
            return QStringLiteral("0");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        case Qt::Checked:
            break;
    }
    return QStringLiteral("1");
}

// A stored date into a picker; a text that is no date leaves the picker as it is.
void RestoreDate(DateLineEdit* picker, const QString& stored) {
    if (const auto day = ParseDate(S(stored.trimmed()))) picker->SetDate(*day);
}

// A mode key: "0" is false, any other number true; anything else leaves the mode alone.
void RestoreMode(DiffTab& tab, DiffMode mode, const QString& stored) {
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);
    if (isNumber && value != 0) tab.SetMode(mode);
}

// A combo box takes a stored text only when it is one of its entries.
void RestoreComboText(QComboBox* box, const QString& stored) {
    const int index = box->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) box->setCurrentIndex(index);
}

QString PickerValue(const DateLineEdit* picker) {
    const auto day = picker->DateValue();
    return day ? Q(ShortDate(*day)) : picker->text();
}

}  // namespace

void RestoreDiffValues(DiffTab& tab, const SettingsStore& store) {
    if (store.Read(kOptions, QStringLiteral("SaveDiffValues"), QStringLiteral("0")) !=
        QStringLiteral("1")) {
        tab.txtDatum1->SetDate(TodayDay());
        tab.txtDatum2->SetDate(TodayDay());
        return;
    }
    const QString today = Q(ShortDate(TodayDay()));
    RestoreDate(tab.txtDatum1, store.Read(kDiffValues, QStringLiteral("StartDate"), today));
    RestoreDate(tab.txtDatum2, store.Read(kDiffValues, QStringLiteral("EndDate"), today));
    RestoreMode(tab, DiffMode::Until,
                store.Read(kDiffValues, QStringLiteral("Diff1"), QStringLiteral("1")));
    RestoreMode(tab, DiffMode::Plus,
                store.Read(kDiffValues, QStringLiteral("Diff2"), QStringLiteral("0")));
    RestoreMode(tab, DiffMode::Minus,
                store.Read(kDiffValues, QStringLiteral("Diff3"), QStringLiteral("0")));
    tab.txtPlusDays->setText(
        store.Read(kDiffValues, QStringLiteral("PlusDays"), QStringLiteral("0")));
    tab.txtMinusDays->setText(
        store.Read(kDiffValues, QStringLiteral("MinusDays"), QStringLiteral("0")));
    RestoreComboText(tab.cboUnit,
                     store.Read(kDiffValues, QStringLiteral("Unit"), T(TextId::UnitDays)));
}

void RestoreOptions(DiffTab& tab, const SettingsStore& store) {
    auto check = [&](QCheckBox* box, const char* key, const char* fallback) {
        SetCheckValue(box, store.Read(kOptions, QLatin1String(key), QLatin1String(fallback)));
    };
    check(tab.chkSaveValues, "SaveDiffValues", "0");
    check(tab.chkIncludeStartdate, "IncludeStartDate", "1");
    check(tab.chkSixDayWeek, "SixDayWeek", "0");
    check(tab.chkPMInWorkdays, "PMInWorkdays", "0");
    check(tab.chkSubDays, "SubDays", "0");
    check(tab.chkOnlyHolidaysNotSunday, "OnlyHolidaysNotSunday", "1");
    tab.txtSubDays->setText(
        store.Read(kOptions, QStringLiteral("SubDaysValue"), QStringLiteral("0")));
    RestoreComboText(tab.cboHolidayRestriction,
                     store.Read(kOptions, QStringLiteral("Land"), T(TextId::AllUniform)));
    // The law-by-year entry by its code; an unknown code keeps the default entry.
    tab.SelectLawRegion(store.Read(kOptions, QStringLiteral("LawState"), QStringLiteral("DE")));
    check(tab.chkLawByYear, "LawByYear", "0");
    check(tab.chkShowCalcInfo, "ShowCalcInfo", "1");
}

void StoreDiffValues(const DiffTab& tab, SettingsStore& store) {
    if (!tab.chkSaveValues->isChecked()) return;
    const DiffMode mode = tab.Mode();
    auto modeValue = [mode](DiffMode m) {
        return mode == m ? QStringLiteral("-1") : QStringLiteral("0");
    };
    store.Write(kDiffValues, QStringLiteral("StartDate"), PickerValue(tab.txtDatum1));
    store.Write(kDiffValues, QStringLiteral("EndDate"), PickerValue(tab.txtDatum2));
    store.Write(kDiffValues, QStringLiteral("Diff1"), modeValue(DiffMode::Until));
    store.Write(kDiffValues, QStringLiteral("Diff2"), modeValue(DiffMode::Plus));
    store.Write(kDiffValues, QStringLiteral("Diff3"), modeValue(DiffMode::Minus));
    store.Write(kDiffValues, QStringLiteral("PlusDays"), tab.txtPlusDays->text());
    store.Write(kDiffValues, QStringLiteral("MinusDays"), tab.txtMinusDays->text());
    store.Write(kDiffValues, QStringLiteral("Unit"), tab.cboUnit->currentText());
}

void StoreOptions(const DiffTab& tab, SettingsStore& store) {
    store.Write(kOptions, QStringLiteral("SaveDiffValues"), CheckValue(tab.chkSaveValues));
    store.Write(kOptions, QStringLiteral("IncludeStartDate"), CheckValue(tab.chkIncludeStartdate));
    store.Write(kOptions, QStringLiteral("SixDayWeek"), CheckValue(tab.chkSixDayWeek));
    store.Write(kOptions, QStringLiteral("PMInWorkdays"), CheckValue(tab.chkPMInWorkdays));
    store.Write(kOptions, QStringLiteral("SubDays"), CheckValue(tab.chkSubDays));
    store.Write(kOptions, QStringLiteral("OnlyHolidaysNotSunday"),
                CheckValue(tab.chkOnlyHolidaysNotSunday));
    store.Write(kOptions, QStringLiteral("SubDaysValue"), tab.txtSubDays->text());
    store.Write(kOptions, QStringLiteral("Land"), tab.FixedStateEntry());
    store.Write(kOptions, QStringLiteral("LawByYear"), CheckValue(tab.chkLawByYear));
    store.Write(kOptions, QStringLiteral("LawState"), tab.LawCode());
    store.Write(kOptions, QStringLiteral("ShowCalcInfo"), CheckValue(tab.chkShowCalcInfo));
}

}  // namespace qw::gui

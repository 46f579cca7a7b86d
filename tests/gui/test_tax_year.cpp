// The tax-year window as a user meets it: opened from the difference tab by mouse and by
// keyboard, a year calculated for the tab's state, bad input refused, copied and exported.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTreeWidget>

#include "gui/difference/frm_tax_year.h"
#include "main_window_fixture.h"
#include "support/keyboard_user.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

struct TaxWindow : Started {
    TaxWindow() {
        ChooseFromList(Find<QComboBox>(&tab(), "cboHolidayRestriction"),
                       QStringLiteral("Nordrhein-Westfalen"));
    }
    FrmTaxYear* Opened() {
        auto* frm = Find<FrmTaxYear>(window.get(), "frmTaxYear");
        if (!QTest::qWaitForWindowExposed(frm)) qFatal("tax-year window not shown");
        return frm;
    }
    FrmTaxYear* OpenByClick() {
        QTest::mouseClick(Find<QPushButton>(&tab(), "cmdTaxYear"), Qt::LeftButton);
        return Opened();
    }
    void Calculate(FrmTaxYear* frm, const QString& year, const QString& km) {
        TypeInto(Find<QLineEdit>(frm, "txtTaxYear"), year);
        TypeInto(Find<QLineEdit>(frm, "txtTaxKm"), km);
        QTest::mouseClick(Find<QPushButton>(frm, "cmdTaxCalculate"), Qt::LeftButton);
    }
};

QString Cell(QTreeWidget* list, int row, int column) {
    return list->topLevelItem(row)->text(column);
}

}  // namespace

class TestTaxYear : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void opensByClickAndShowsTheYearsFigures() {
        TaxWindow w;
        QVERIFY(w.ok);
        FrmTaxYear* frm = w.OpenByClick();
        // Today is in 2010, before the first allowance: the year waits, nothing is refused.
        QCOMPARE(Find<QLineEdit>(frm, "txtTaxYear")->text(), QStringLiteral("2010"));
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 0);
        QVERIFY(!Find<QPushButton>(frm, "cmdTaxToClipboard")->isEnabled());

        // NRW 2026: 261 weekdays less 8 holidays on weekdays; all at the office. 15 km on
        // 253 days at 0,38 € from the first km: 1442,10 €.
        w.Calculate(frm, QStringLiteral("2026"), QStringLiteral("15"));
        auto* months = Find<QTreeWidget>(frm, "lvwTaxMonths");
        QCOMPARE(months->topLevelItemCount(), 13);
        QCOMPARE(Cell(months, 0, 0), QStringLiteral("01.2026"));
        QCOMPARE(Cell(months, 0, 1), QStringLiteral("21"));
        QCOMPARE(Cell(months, 12, 0), QStringLiteral("Summe"));
        QCOMPARE(Cell(months, 12, 1), QStringLiteral("253"));
        QCOMPARE(Cell(months, 12, 4), QStringLiteral("253"));
        auto* totals = Find<QTreeWidget>(frm, "lvwTaxTotals");
        const auto found =
            totals->findItems(QStringLiteral("Entfernungspauschale"), Qt::MatchExactly, 0);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.front()->text(1).startsWith(QStringLiteral("1442,10 €")),
                 qPrintable(found.front()->text(1)));
        QVERIFY(Find<QLabel>(frm, "lblTaxSources")->text().contains(QStringLiteral("BGBl.")));
    }

    void opensByKeyboard() {
        TaxWindow w;
        QVERIFY(w.ok);
        auto* button = Find<QPushButton>(&w.tab(), "cmdTaxYear");
        QVERIFY(!button->accessibleName().isEmpty() || !button->text().isEmpty());
        QVERIFY(TabInto(button));
        QVERIFY(Press(Qt::Key_Space));
        FrmTaxYear* frm = w.Opened();
        QVERIFY(HasKeyboardFocus(Find<QLineEdit>(frm, "txtTaxYear")));
        // Typed and confirmed with Enter: the default button calculates.
        QVERIFY(ReplaceText(QStringLiteral("2023")));
        QVERIFY(Press(Qt::Key_Return));
        QVERIFY(frm->Result().has_value());
        QCOMPARE(frm->Result()->cap->maxDays, 210);
    }

    void badInputIsRefusedAndTheFiguresStay() {
        TaxWindow w;
        QVERIFY(w.ok);
        FrmTaxYear* frm = w.OpenByClick();
        w.Calculate(frm, QStringLiteral("2026"), QString());
        QVERIFY(frm->Result().has_value());
        w.Calculate(frm, QStringLiteral("2019"), QString());
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 1);
        QCOMPARE(w.dialogs.shown.back().text,
                 QStringLiteral("Bitte ein Jahr von 2020 bis 9999 eingeben!"));
        QCOMPARE(w.dialogs.shown.back().title, QStringLiteral("Steuerjahr"));
        QCOMPARE(frm->Result()->year, 2026);
        QVERIFY(HasKeyboardFocus(Find<QLineEdit>(frm, "txtTaxYear")));

        w.Calculate(frm, QStringLiteral("2026"), QStringLiteral("0"));
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 2);
        QCOMPARE(w.dialogs.shown.back().text,
                 QStringLiteral("Bitte eine Entfernung von 1 bis 1000 km eingeben!"));
        QVERIFY(!frm->Result()->distanceKm);
    }

    void copiesAndExportsTheYear() {
        TaxWindow w;
        QVERIFY(w.ok);
        FrmTaxYear* frm = w.OpenByClick();
        w.Calculate(frm, QStringLiteral("2026"), QString());
        QTest::mouseClick(Find<QPushButton>(frm, "cmdTaxToClipboard"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("Steuerjahr 2026: Nordrhein-Westfalen\r\n")),
                 qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("\r\nSumme\t253\t0\t0\t253\t0\r\n")));

        const QString path = TestDir() + QStringLiteral("/steuerjahr.csv");
        QFile::remove(path);
        w.dialogs.saveAnswers.push_back(path);
        QTest::mouseClick(Find<QPushButton>(frm, "cmdTaxExportCsv"), Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("Monat;Arbeitstage;"), bytes.constData());
        QVERIFY(bytes.endsWith("Summe;253;0;0;253;0\r\n"));
    }
};

QTEST_MAIN(TestTaxYear)
#include "test_tax_year.moc"

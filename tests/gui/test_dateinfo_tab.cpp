#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "engine/dateinfo/date_info_report.h"
#include "engine/dateinfo/date_info_sheet.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/dateinfo/date_info_tab.h"
#include "support/scripted_dialogs.h"

using namespace qw::gui;

namespace {

QLineEdit* Field(FrmMain& window, const char* name) {
    auto* field = window.findChild<QLineEdit*>(QLatin1String(name));
    if (field == nullptr) qFatal("no field %s", name);
    return field;
}

qw::Day D(const char* text) {
    return qw::ParseDateOrThrow(text);
}

// What the sheet fields show, in sheet order.
QStringList ShownSheet(FrmMain& window) {
    QStringList texts;
    for (const qw::DateInfoField& field : qw::kDateInfoFields) {
        texts << Field(window, std::string(field.control).c_str())->text();
    }
    return texts;
}

QStringList ExpectedSheet(qw::Day day) {
    const qw::DateInfoSheet sheet = qw::DateInfoSheetOf(day, AppLanguage());
    QStringList texts;
    for (const qw::DateInfoField& field : qw::kDateInfoFields) texts << Q(sheet.*field.member);
    return texts;
}

}  // namespace

class TestDateInfoTab : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        SetNowForTesting(QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9)));
    }

    void startsWithTodaysSheet() {
        FrmMain window;
        window.dateInfoTab()->InitialiseForToday();
        QCOMPARE(Field(window, "mskDateInfo")->text(), QStringLiteral("17.05.2024"));
        QCOMPARE(ShownSheet(window), ExpectedSheet(D("17.05.2024")));
        QCOMPARE(Field(window, "txtWeekday")->text(), QStringLiteral("Freitag (17.)"));
    }

    void typingADateRecomputesTheSheet() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.dateInfoTab()->InitialiseForToday();
        window.Tabs()->setCurrentIndex(FrmMain::kDateInfoTab);
        QLineEdit* picker = Field(window, "mskDateInfo");
        QVERIFY(picker->hasFocus());
        picker->selectAll();
        QTest::keyClicks(picker, QStringLiteral("24.12.2006"));
        QCOMPARE(picker->text(), QStringLiteral("24.12.2006"));
        QCOMPARE(ShownSheet(window), ExpectedSheet(D("24.12.2006")));
        QCOMPARE(Field(window, "txtCalendarWeek")->text(), QStringLiteral("51"));
        QCOMPARE(Field(window, "txtMondphase")->text(), QStringLiteral("1/4 Mond, zunehmend"));

        // Backspace leaves "24.12.200", year 200: still a date, recomputed.
        QTest::keyClick(picker, Qt::Key_Backspace);
        QCOMPARE(Field(window, "txtYear")->text(), QStringLiteral("0200"));
        // Half a date is no date: the sheet keeps the last one, unmarked while typing goes on.
        auto* sheet = window.findChild<QWidget*>(QStringLiteral("fraResultInfos"));
        auto* mark = window.findChild<QWidget*>(QStringLiteral("lblDateInfoInvalid"));
        picker->setText(QStringLiteral("24.12."));
        QCOMPARE(Field(window, "txtYear")->text(), QStringLiteral("0200"));
        QVERIFY(sheet->isEnabled());
        QVERIFY(!mark->isVisible());
        // A whole text that is no date, or leaving the field with half a date, greys the
        // old sheet and says so; a date brings it back.
        for (const char* text : {"31.02.2006", "24.12."}) {
            picker->setText(QString::fromLatin1(text));
            if (picker->text().size() < 10) QTest::keyClick(picker, Qt::Key_Return);
            QVERIFY2(!sheet->isEnabled(), text);
            QVERIFY2(mark->isVisible(), text);
            QCOMPARE(picker->accessibleDescription(), QStringLiteral("Kein gültiges Datum"));
            picker->setText(QStringLiteral("24.12.2006"));
            QVERIFY(sheet->isEnabled());
            QVERIFY(!mark->isVisible());
            QCOMPARE(Field(window, "txtYear")->text(), QStringLiteral("2006"));
        }
    }

    void aLetterBeepsAndChangesNothing() {
        FrmMain window;
        window.show();
        window.dateInfoTab()->SetDate(D("01.01.2010"));
        QLineEdit* picker = Field(window, "mskDateInfo");
        picker->setFocus();
        picker->end(false);
        QSignalSpy beeps(window.dateInfoTab(), &DateInfoTab::keyRejected);
        QTest::keyClick(picker, Qt::Key_A);
        QTest::keyClick(picker, Qt::Key_Minus);
        QCOMPARE(beeps.count(), 2);
        QCOMPARE(picker->text(), QStringLiteral("01.01.2010"));
        QTest::keyClick(picker, Qt::Key_Backspace);
        QTest::keyClicks(picker, QStringLiteral("/"));
        QCOMPARE(beeps.count(), 2);
        QCOMPARE(picker->text(), QStringLiteral("01.01.201/"));
    }

    void copyPutsTheFifteenLinesOnTheClipboard() {
        FrmMain window;
        window.dateInfoTab()->SetDate(D("24.12.2006"));
        QApplication::clipboard()->setText(QStringLiteral("old"));
        window.findChild<QAbstractButton*>(QStringLiteral("cmdDateInfoToClipboard"))->click();
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text.count(QStringLiteral("\r\n")), 15);
        QVERIFY(
            text.startsWith(QStringLiteral("Datum: 24.12.2006\r\nWochentag: Sonntag (24.)\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nWochen des Jahres:  52 (2006)\r\n")));
        QVERIFY(text.endsWith(
            QStringLiteral("\r\nSchaltjahr: Nein (Februar = 28 Tage)\r\nQuartal: IV (4)\r\n")));
    }

    void saveWritesTheReportAndCancelWritesNothing() {
        test::ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("info.txt"));
        const QString second = dir.filePath(QStringLiteral("never.txt"));
        FrmMain window;
        window.dateInfoTab()->SetDate(D("23.07.2010"));
        dialogs.saveAnswers = {first, std::nullopt};
        auto* save = window.findChild<QAbstractButton*>(QStringLiteral("cmdSaveDateInfo"));
        save->click();
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qw::Day day = D("23.07.2010");
        const std::string expected = qw::DateInfoReportFileBytes(
            day, qw::DateInfoSheetOf(day, qw::Language::German), qw::Language::German);
        QCOMPARE(bytes, QByteArray::fromStdString(expected));
        QVERIFY(bytes.contains("L\xF6we (e)"));
        QVERIFY(bytes.endsWith("Quartal: III (3)\r\n\r\n"));
        QCOMPARE(dialogs.shown.back().text, QStringLiteral("Textdateien (*.txt)|*.txt"));

        // Cancelled with the earlier name offered: nothing is written.
        save->click();
        QCOMPARE(dialogs.Count(QStringLiteral("save")), 2);
        QCOMPARE(dialogs.shown.back().title, first);
        QVERIFY(!QFile::exists(second));
        QCOMPARE(window.saveMemory().lastFileName, first);
    }

    void englishLabelsAndTexts() {
        SetAppLanguage(qw::Language::English);
        FrmMain window;
        window.dateInfoTab()->SetDate(D("17.06.1970"));
        QCOMPARE(Field(window, "txtHoliday")->text(), QStringLiteral("No"));
        QCOMPARE(Field(window, "txtWeekday")->text(), QStringLiteral("Wednesday (17.)"));
        QCOMPARE(Field(window, "txtMonthName")->text(), QStringLiteral("June (06.)"));
        QCOMPARE(Field(window, "txtTierkreiszeichen")->text(), QStringLiteral("Gemini"));
        window.findChild<QAbstractButton*>(QStringLiteral("cmdDateInfoToClipboard"))->click();
        QVERIFY(
            QApplication::clipboard()->text().startsWith(QStringLiteral("Date: 17.06.1970\r\n")));
    }

    void thePictureShowsTheDateOnTheCalendar() {
        FrmMain window;
        window.show();
        window.dateInfoTab()->SetDate(D("03.10.1990"));
        window.findChild<QAbstractButton*>(QStringLiteral("imgDateInfo"))->click();
        QCOMPARE(window.Tabs()->currentIndex(), int(FrmMain::kCalendarTab));
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("txtCalendarSelected"))
                     ->property("plainText")
                     .toString(),
                 QStringLiteral("Mittwoch, 03. Oktober 1990 (03.10.1990)"));

        // Without a date in the picker the picture does nothing.
        window.Tabs()->setCurrentIndex(FrmMain::kDateInfoTab);
        Field(window, "mskDateInfo")->setText(QStringLiteral("31.02."));
        window.findChild<QAbstractButton*>(QStringLiteral("imgDateInfo"))->click();
        QCOMPARE(window.Tabs()->currentIndex(), int(FrmMain::kDateInfoTab));
    }

    void resultFieldsSelectTheirTextOnFocus() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Tabs()->setCurrentIndex(FrmMain::kDateInfoTab);
        window.dateInfoTab()->SetDate(D("24.12.2006"));
        QLineEdit* field = Field(window, "txtMonthName");
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(field->selectedText(), QStringLiteral("Dezember (12.)"));
        QVERIFY(field->isReadOnly());
    }
};

QTEST_MAIN(TestDateInfoTab)
#include "test_dateinfo_tab.moc"

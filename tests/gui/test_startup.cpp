// Start-up: the date-format check, a broken stored option, the captions of the window.

#include <QFile>
#include <QGroupBox>
#include <QTabWidget>

#include "gui/app/check_date_format.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

class TestStartup : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void dateSettingsThatReadGermanDates_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("reads");
        QTest::newRow("German, Germany") << "de_DE" << true;  // "dd.MM.yy"
        QTest::newRow("German, Austria") << "de_AT" << true;
        QTest::newRow("German, Switzerland") << "de_CH" << true;
        QTest::newRow("Russian (day.month.year too)") << "ru_RU" << true;
        QTest::newRow("US English, month first") << "en_US" << false;
        QTest::newRow("British English, slashes") << "en_GB" << false;
        QTest::newRow("French, slashes") << "fr_FR" << false;
        QTest::newRow("Swedish, ISO") << "sv_SE" << false;
        QTest::newRow("Hungarian, year first") << "hu_HU" << false;
    }
    void dateSettingsThatReadGermanDates() {
        QFETCH(QString, locale);
        QFETCH(bool, reads);
        QCOMPARE(ReadsGermanDates(QLocale(locale)), reads);
    }

    void nonGermanDateSettingsRefuseToStart() {
        ScriptedDialogs dialogs;
        const QString settingsFile = SettingsStore().FileName();
        QCOMPARE(RunProgram(QLocale(QStringLiteral("en_US"))), 1);
        QCOMPARE(dialogs.shown.size(), 1u);
        QVERIFY(
            dialogs.shown[0].text.startsWith(QStringLiteral("Bitte stellen Sie das Datumsformat")));
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Programm wird beendet -> Datumsformat?"));
        QVERIFY(!QFile::exists(settingsFile));
        for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
    }

    void aBrokenSixDayWeekEndsTheStartAndIsRepaired() {
        WriteSettings({{"Options", "SaveDiffValues", "1"},
                       {"Options", "SixDayWeek", "x"},
                       {"DiffValues", "StartDate", "01.02.2003"}});
        {
            Started s;
            QVERIFY(!s.ok);
            QCOMPARE(s.dialogs.shown.size(), 1u);
            QVERIFY(s.dialogs.shown[0].text.startsWith(
                QStringLiteral("Bitte stellen Sie das Datumsformat")));
            QCOMPARE(s.dialogs.shown[0].title,
                     QStringLiteral("Programm wird beendet -> Datumsformat?"));
            QVERIFY(!s.window->isVisible());
            QCOMPARE(QApplication::overrideCursor(), nullptr);
        }
        // The settings were rewritten from the controls as they stood.
        QCOMPARE(ReadSetting("Options", "SixDayWeek"), QStringLiteral("0"));
        QCOMPARE(ReadSetting("DiffValues", "StartDate"), QStringLiteral("01.02.2003"));
        Started again;
        QVERIFY(again.ok);
        QCOMPARE(Find<DateLineEdit>(&again.tab(), "txtDatum1")->text(),
                 QStringLiteral("01.02.2003"));
    }

    void aTickValueTheBoxCannotTakeShowsItsCode() {
        WriteSettings({{"Options", "ShowCalcInfo", "3"}});
        Started s;
        QVERIFY(!s.ok);
        QCOMPARE(s.dialogs.shown[0].text, QStringLiteral("380: Invalid property value"));
        QCOMPARE(s.dialogs.shown[0].title,
                 QStringLiteral("Programm wird beendet -> Datumsformat?"));
    }

    void greyedTickValueIsKept() {
        WriteSettings({{"Options", "SubDays", "2"}});
        {
            Started s;
            QVERIFY(s.ok);
            QCOMPARE(Find<QCheckBox>(&s.tab(), "chkSubDays")->checkState(), Qt::PartiallyChecked);
            s.window->close();
        }
        QCOMPARE(ReadSetting("Options", "SubDays"), QStringLiteral("2"));
    }

    void captionsAndVersion() {
        Started s;
        QCOMPARE(s.window->windowTitle(), QStringLiteral("QW Date Calculator v3.5"));
        QCOMPARE(Find<QPushButton>(&s.tab(), "cmdCalc")->text(), QStringLiteral("Berechnen"));
        QCOMPARE(Find<QPushButton>(&s.tab(), "cmdCancel")->text(), QStringLiteral("Beenden"));
        QCOMPARE(Find<QCheckBox>(&s.tab(), "chkIncludeStartdate")->text(),
                 QStringLiteral("Inklusive Startdatum (nur für Differenzwerte)"));
        QCOMPARE(Find<QPushButton>(&s.tab(), "cmdSaveDiffValues")->toolTip(),
                 QStringLiteral("Informationen in Datei speichern ..."));
        QCOMPARE(Find<QPushButton>(&s.tab(), "imgDate1")->toolTip(),
                 QStringLiteral("Zeige im Kalender"));
        QCOMPARE(Find<QPushButton>(&s.tab(), "cmdHistory")->toolTip(),
                 QStringLiteral("Details anzeigen"));
    }

    void englishInterfaceTexts() {
        SetAppLanguage(qw::Language::English);
        Started s;
        DiffTab& tab = s.tab();
        QCOMPARE(Find<QPushButton>(&tab, "cmdCalc")->text(), QStringLiteral("Calculate"));
        QCOMPARE(Find<QLabel>(&tab, "lblStartdate")->text(), QStringLiteral("Start date"));
        QCOMPARE(ModeButton(&tab, 0)->text(), QStringLiteral("to"));
        QCOMPARE(ModeButton(&tab, 1)->text(), QStringLiteral("plus"));
        QCOMPARE(ModeButton(&tab, 2)->text(), QStringLiteral("minus"));
        QCOMPARE(Find<QComboBox>(&tab, "cboUnit")->currentText(), QStringLiteral("Days"));
        QCOMPARE(Find<QComboBox>(&tab, "cboHolidayRestriction")->currentText(),
                 QStringLiteral("<All uniform>"));
        QCOMPARE(Find<QGroupBox>(&tab, "fraOptions")->title(), QStringLiteral("Options"));
        QCOMPARE(s.window->Tabs()->tabText(0), QStringLiteral("Date difference"));
        QCOMPARE(Find<ResultLineEdit>(&tab, "txtStartDate")->text(),
                 QStringLiteral("Dienstag, 15. Juni 2010"));
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        QVERIFY(s.window->grab().save(TestDir() + QStringLiteral("/diff_tab_english.png")));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"

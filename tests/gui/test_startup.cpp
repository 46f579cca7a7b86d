// Start-up: the date-format check, broken stored values, the captions of the window.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <array>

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

    // One broken value at a time in a file whose every section holds values of the user's:
    // the broken key's control gets its default (with a warning where the key has one),
    // the start goes on, and closing writes back every other value as it was.
    void oneBrokenValueCostsOnlyItsKey_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");  // the warning's reason; empty: no warning
        QTest::addColumn<QString>("after");   // the key after closing; empty: not checked
        const char* boxes[][2] = {{"SaveDiffValues", "0"}, {"IncludeStartDate", "1"},
                                  {"SixDayWeek", "0"},     {"PMInWorkdays", "0"},
                                  {"SubDays", "0"},        {"OnlyHolidaysNotSunday", "1"},
                                  {"LawByYear", "0"},      {"ShowCalcInfo", "1"}};
        const char* kinds[][3] = {{"banana", "13: Type mismatch", "no number"},
                                  {"", "13: Type mismatch", "empty"},
                                  {"@Variant(\\0\\0junk)", "13: Type mismatch", "Qt type"},
                                  {"99999", "6: Overflow", "too large"},
                                  {"123456789012345678901234", "6: Overflow", "past 64 bits"},
                                  {"3", "380: Invalid property value", "no box state"},
                                  {"\x1b[2Jbanana", "13: Type mismatch", "escape sequence"}};
        for (const auto& box : boxes) {
            for (const auto& kind : kinds) {
                QTest::addRow("Options/%s %s", box[0], kind[2])
                    << "Options" << box[0] << kind[0] << kind[1] << box[1];
            }
        }
        const QString tooLong = QStringLiteral("länger als 9 Zeichen");
        QTest::newRow("Options/SubDaysValue too long") << "Options"
                                                       << "SubDaysValue"
                                                       << "1234567890" << tooLong << "0";
        QTest::newRow("DiffValues/PlusDays too long") << "DiffValues"
                                                      << "PlusDays"
                                                      << "1234567890" << tooLong << "0";
        QTest::newRow("DiffValues/MinusDays too long") << "DiffValues"
                                                       << "MinusDays"
                                                       << "99999999999999" << tooLong << "0";
        // Keys whose broken value is skipped without a word.
        QTest::newRow("DiffValues/StartDate") << "DiffValues"
                                              << "StartDate"
                                              << "banana"
                                              << ""
                                              << "15.06.2010";
        QTest::newRow("DiffValues/Diff1") << "DiffValues"
                                          << "Diff1"
                                          << "banana"
                                          << ""
                                          << "-1";
        QTest::newRow("DiffValues/Unit") << "DiffValues"
                                         << "Unit"
                                         << "Jahrzehnte"
                                         << ""
                                         << "Tage";
        QTest::newRow("Options/Land") << "Options"
                                      << "Land"
                                      << "Atlantis"
                                      << ""
                                      << "<Alle einheitlichen>";
        QTest::newRow("Options/LawState") << "Options"
                                          << "LawState"
                                          << "XX"
                                          << ""
                                          << "DE";
        for (const char* key : {"StartDate", "Beginning", "Count", "Unit", "Region", "Shift"}) {
            QTest::addRow("Deadline/%s", key) << "Deadline" << key << "banana"
                                              << ""
                                              << "";
        }
        QTest::newRow("Deadline/Count too long") << "Deadline"
                                                 << "Count"
                                                 << "12345678901"
                                                 << ""
                                                 << "";
        QTest::newRow("AutoUpdate/AutoCheckForUpdates") << "AutoUpdate"
                                                        << "AutoCheckForUpdates"
                                                        << "banana"
                                                        << ""
                                                        << "banana";
    }
    void oneBrokenValueCostsOnlyItsKey() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        QFETCH(QString, after);
        // Values the program writes back exactly as read, none of them a default.
        const QList<std::array<const char*, 3>> user = {
            {"DiffValues", "StartDate", "01.02.2003"},
            {"DiffValues", "EndDate", "04.05.2006"},
            {"DiffValues", "Diff1", "-1"},
            {"DiffValues", "Diff2", "0"},
            {"DiffValues", "Diff3", "0"},
            {"DiffValues", "PlusDays", "12"},
            {"DiffValues", "MinusDays", "34"},
            {"DiffValues", "Unit", "Wochen"},
            {"Options", "SaveDiffValues", "1"},
            {"Options", "IncludeStartDate", "0"},
            {"Options", "SixDayWeek", "1"},
            {"Options", "PMInWorkdays", "0"},
            {"Options", "SubDays", "1"},
            {"Options", "OnlyHolidaysNotSunday", "0"},
            {"Options", "SubDaysValue", "5"},
            {"Options", "Land", "Hessen"},
            {"Options", "LawByYear", "0"},
            {"Options", "LawState", "DE-BY"},
            {"Options", "ShowCalcInfo", "0"},
            {"Deadline", "StartDate", "03.04.2005"},
            {"Deadline", "Beginning", "1"},
            {"Deadline", "Count", "7"},
            {"Deadline", "Unit", "Weeks"},
            {"Deadline", "Region", "DE-HH"},
            {"Deadline", "Shift", "0"},
            {"AutoUpdate", "AutoCheckForUpdates", "0"},
            {"AutoUpdate", "Root", "http://127.0.0.1:9/"}};
        // Written as a user's file would hold them: the broken value exactly as it stands.
        QString ini;
        for (const char* sec : {"DiffValues", "Options", "Deadline", "AutoUpdate"}) {
            ini += QStringLiteral("[%1]\n").arg(QLatin1String(sec));
            for (const auto& [s2, k, v] : user) {
                if (QLatin1String(s2) != QLatin1String(sec)) continue;
                const bool broken = section == QLatin1String(sec) && key == QLatin1String(k);
                ini += QStringLiteral("%1=%2\n").arg(QLatin1String(k),
                                                     broken ? value : QLatin1String(v));
            }
        }
        const QString file = SettingsStore().FileName();
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(ini.toUtf8());
        out.close();
        {
            Started s;
            QVERIFY(s.ok);
            QVERIFY(s.window->isVisible());
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            if (reason.isEmpty()) {
                QCOMPARE(s.dialogs.shown.size(), 0u);
            } else {
                QCOMPARE(s.dialogs.shown.size(), 1u);
                const QString text = s.dialogs.shown[0].text;
                QVERIFY2(text.startsWith(QStringLiteral("Gespeicherte Einstellungen")),
                         qPrintable(text));
                QVERIFY2(text.contains(QStringLiteral("[%1] %2=").arg(section, key)),
                         qPrintable(text));
                QVERIFY2(text.contains(reason), qPrintable(text));
                QVERIFY2(!text.contains(QLatin1Char('\x1b')), qPrintable(text));
                QCOMPARE(s.dialogs.shown[0].title, QStringLiteral("QW Date Calculator"));
            }
            // Without "Werte speichern" the dates are today's; with it they come back.
            if (key != QLatin1String("StartDate") && key != QLatin1String("SaveDiffValues")) {
                QCOMPARE(Find<DateLineEdit>(&s.tab(), "txtDatum1")->text(),
                         QStringLiteral("01.02.2003"));
            }
            s.window->close();
        }
        for (const auto& [s2, k, v] : user) {
            const bool broken = section == QLatin1String(s2) && key == QLatin1String(k);
            if (broken && after.isEmpty()) continue;
            QCOMPARE(QStringLiteral("%1/%2=").arg(QLatin1String(s2), QLatin1String(k)) +
                         ReadSetting(s2, k),
                     QStringLiteral("%1/%2=").arg(QLatin1String(s2), QLatin1String(k)) +
                         (broken ? after : QLatin1String(v)));
        }
        // The repaired file starts without a word.
        Started again;
        QVERIFY(again.ok);
        QCOMPARE(again.dialogs.shown.size(), 0u);
    }

    // A start that fails for another reason before the settings were read writes nothing
    // at closing, so no section is replaced by the controls' initial values.
    void aWindowWhoseStartFailedWritesNoSettings() {
        WriteSettings({{"Options", "SaveDiffValues", "1"}, {"Deadline", "Count", "7"}});
        {
            ScriptedDialogs dialogs;
            FrmMain window;
            window.show();
            window.close();
        }
        QCOMPARE(ReadSetting("Deadline", "Count"), QStringLiteral("7"));
        QCOMPARE(ReadSetting("Options", "ShowCalcInfo"), QStringLiteral("<missing>"));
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
        // A button with a shortcut names its keys after the text.
        QVERIFY(Find<QPushButton>(&s.tab(), "cmdSaveDiffValues")
                    ->toolTip()
                    .startsWith(QStringLiteral("Informationen in Datei speichern ... (")));
        QCOMPARE(Find<QPushButton>(&s.tab(), "imgDate1")->toolTip(),
                 QStringLiteral("Zeige im Kalender"));
        QVERIFY(Find<QPushButton>(&s.tab(), "cmdHistory")
                    ->toolTip()
                    .startsWith(QStringLiteral("Details anzeigen (")));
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
                 QStringLiteral("Tuesday, 15 June 2010"));
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        QVERIFY(s.window->grab().save(TestDir() + QStringLiteral("/diff_tab_english.png")));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"

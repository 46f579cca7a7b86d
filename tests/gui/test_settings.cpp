// The user's entries and options survive from one start to the next under the keys of the
// settings file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

// The tests go through the real settings file: WriteSettings prepares it, a window starts from it
// and saves on closing, and ReadSetting looks at the result. Where two runs of the program follow
// each other, the first lives in an inner block, so that it is gone before the second one starts.
class TestSettings : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        // Otherwise the file that one test's window saved on closing would be the starting state
        // of the next.
        ForgetSettings();
    }

    // The file the program really reads and writes is the one the README names.
    void readmeNamesTheSettingsFile() {
        Started s;
        // init has removed the settings, so it takes a start and a close to make the file exist.
        s.window->close();
        const QString file = SettingsStore().FileName();
        QVERIFY(QFile::exists(file));
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(file.startsWith(config + QLatin1Char('/')));
        // Puts the variable's name in place of its value: with /tmp/c as the value, /tmp/c/a/b.ini
        // becomes $XDG_CONFIG_HOME/a/b.ini. The check for the slash above makes sure that the cut
        // falls between two folders.
        const QString named = QStringLiteral("$XDG_CONFIG_HOME") + file.mid(config.size());
        QFile readme(QStringLiteral(QW_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // The backtick in front means that the README must have the path at the start of a code
        // span, not just somewhere in a longer path.
        QVERIFY2(QString::fromUtf8(readme.readAll()).contains(QLatin1Char('`') + named),
                 qPrintable(named));
    }

    void firstStartShowsTheDefaults() {
        Started s;
        QVERIFY(s.ok);
        DiffTab& tab = s.tab();
        auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
        // Both dates default to today, and the fixture holds the clock at 15.06.2010, so the
        // expected text does not depend on the day of the run.
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum1")->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum2")->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(tab.Mode(), qw::DiffMode::Until);
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtPlusDays")->text(), QStringLiteral("0"));
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtMinusDays")->text(), QStringLiteral("0"));
        QCOMPARE(Find<QComboBox>(&tab, "cboUnit")->currentText(), QStringLiteral("Tage"));
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("<Alle einheitlichen>"));
        QCOMPARE(cboHolidayRestriction->count(), 20);
        for (QCheckBox* ticked : {Find<QCheckBox>(&tab, "chkIncludeStartdate"),
                                  Find<QCheckBox>(&tab, "chkOnlyHolidaysNotSaturday"),
                                  Find<QCheckBox>(&tab, "chkOnlyHolidaysNotSunday"),
                                  Find<QCheckBox>(&tab, "chkShowCalcInfo")}) {
            // The name is given as the message because a failure inside the loop would not tell
            // which box was wrong.
            QVERIFY2(ticked->isChecked(), qPrintable(ticked->objectName()));
        }
        for (QCheckBox* clear :
             {Find<QCheckBox>(&tab, "chkSixDayWeek"), Find<QCheckBox>(&tab, "chkPMInWorkdays"),
              Find<QCheckBox>(&tab, "chkSubDays"), Find<QCheckBox>(&tab, "chkSaveValues")}) {
            QVERIFY2(!clear->isChecked(), qPrintable(clear->objectName()));
        }
        QCOMPARE(Find<ResultLineEdit>(&tab, "txtStartDate")->text(),
                 QStringLiteral("Dienstag, 15. Juni 2010"));
        // The loading flag must be down again once the start is over.
        QVERIFY(!s.window->IsLoading);
    }

    void valuesComeBackWhenSaveValuesIsTicked() {
        {
            Started first;
            DiffTab& tab = first.tab();
            auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
            TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), QStringLiteral("01.02.2003"));
            TypeInto(txtDatum2, QStringLiteral("04.05.2006"));
            // From here on the end date is a result and no longer an entry, so the 04.05.2006
            // typed above gets overwritten.
            tab.SetMode(qw::DiffMode::Plus);
            TypeInto(Find<FilteredLineEdit>(&tab, "txtPlusDays"), QStringLiteral("12"));
            Find<QComboBox>(&tab, "cboUnit")->setCurrentText(QStringLiteral("Wochen"));
            Find<QCheckBox>(&tab, "chkSixDayWeek")->setChecked(true);
            Find<QCheckBox>(&tab, "chkSubDays")->setChecked(true);
            TypeInto(Find<FilteredLineEdit>(&tab, "txtSubDays"), QStringLiteral("3"));
            Find<QCheckBox>(&tab, "chkShowCalcInfo")->setChecked(false);
            Find<QCheckBox>(&tab, "chkIncludeStartdate")->setChecked(false);
            Find<QComboBox>(&tab, "cboHolidayRestriction")
                ->setCurrentText(QStringLiteral("Thüringen"));
            Find<QCheckBox>(&tab, "chkSaveValues")->setChecked(true);
            // The option clicks recalculated in mode "plus" and moved the end date.
            QCOMPARE(txtDatum2->text(), QStringLiteral("26.04.2003"));
            first.window->close();
        }
        // The mode is spread over Diff1 to Diff3. The chosen one holds -1 and the others 0, so -1
        // in Diff2 stands for Plus. The tick boxes in the options below use 1 and 0 instead.
        const std::pair<const char*, const char*> diffValues[] = {
            {"StartDate", "01.02.2003"},
            {"EndDate", "26.04.2003"},
            {"Diff1", "0"},
            {"Diff2", "-1"},
            {"Diff3", "0"},
            {"PlusDays", "12"},
            {"MinusDays", "0"},
            {"Unit", "Wochen"},
        };
        for (const auto& [key, value] : diffValues)
            QCOMPARE(ReadSetting("DiffValues", key), QString::fromUtf8(value));
        const std::pair<const char*, const char*> options[] = {
            {"SaveDiffValues", "1"}, {"IncludeStartDate", "0"}, {"SixDayWeek", "1"},
            {"PMInWorkdays", "0"},   {"SubDays", "1"},          {"OnlyHolidaysNotSunday", "1"},
            {"SubDaysValue", "3"},   {"Land", "Thüringen"},     {"ShowCalcInfo", "0"},
        };
        // The conversion from UTF-8 matters for the umlaut in the name of the Land.
        for (const auto& [key, value] : options)
            QCOMPARE(ReadSetting("Options", key), QString::fromUtf8(value));
        // This option is not written, unlike its Sunday counterpart. ReadSetting gives this text
        // for a key that is not in the file.
        QCOMPARE(ReadSetting("Options", "OnlyHolidaysNotSaturday"), QStringLiteral("<missing>"));

        Started second;
        DiffTab& tab = second.tab();
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum1")->text(), QStringLiteral("01.02.2003"));
        QCOMPARE(tab.Mode(), qw::DiffMode::Plus);
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtPlusDays")->text(), QStringLiteral("12"));
        QCOMPARE(Find<QComboBox>(&tab, "cboUnit")->currentText(), QStringLiteral("Wochen"));
        QVERIFY(Find<QCheckBox>(&tab, "chkSixDayWeek")->isChecked());
        QVERIFY(Find<QCheckBox>(&tab, "chkSubDays")->isChecked());
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtSubDays")->text(), QStringLiteral("3"));
        QVERIFY(!Find<QCheckBox>(&tab, "chkShowCalcInfo")->isChecked());
        QVERIFY(!Find<QCheckBox>(&tab, "chkIncludeStartdate")->isChecked());
        QVERIFY(Find<QCheckBox>(&tab, "chkSaveValues")->isChecked());
        QCOMPARE(Find<QComboBox>(&tab, "cboHolidayRestriction")->currentText(),
                 QStringLiteral("Thüringen"));
        // The first calculation of the start ran: plus 12 weeks from the start date.
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum2")->text(), QStringLiteral("26.04.2003"));
        // 12 weeks times 7 days. The result field is not stored, so a value in it shows that the
        // start has calculated.
        QCOMPARE(second.Field("txtErgebnis"), QStringLiteral("84"));
    }

    void withoutSaveValuesTheDatesAreTodayAndTheOldValuesStay() {
        // The stored -1 in Diff2 would select Plus and the stored date would replace today's. With
        // SaveDiffValues at 0 neither may reach the window.
        WriteSettings({{"Options", "SaveDiffValues", "0"},
                       {"DiffValues", "StartDate", "24.12.2006"},
                       {"DiffValues", "Diff2", "-1"}});
        {
            Started s;
            QCOMPARE(Find<DateLineEdit>(&s.tab(), "txtDatum1")->text(),
                     QStringLiteral("15.06.2010"));
            QCOMPARE(s.tab().Mode(), qw::DiffMode::Until);
            s.window->close();
        }
        // Closing must not replace the old date with today's. IncludeStartDate was not in the
        // prepared file, so finding it on the next line proves that the close did write.
        QCOMPARE(ReadSetting("DiffValues", "StartDate"), QStringLiteral("24.12.2006"));
        QCOMPARE(ReadSetting("Options", "IncludeStartDate"), QStringLiteral("1"));
    }

    void aBrokenKeyIsSkippedAlone() {
        // Good and bad values are mixed: the end date and the 7 days must arrive, while the bad
        // date, mode, unit and Land each fall back to their own default.
        WriteSettings({{"Options", "SaveDiffValues", "1"},
                       {"DiffValues", "StartDate", "kein Datum"},
                       {"DiffValues", "EndDate", "24.12.2006"},
                       {"DiffValues", "Diff1", "x"},
                       {"DiffValues", "MinusDays", "7"},
                       {"DiffValues", "Unit", "Jahrzehnte"},
                       {"Options", "Land", "Atlantis"}});
        Started s;
        QVERIFY(s.ok);
        QCOMPARE(Find<DateLineEdit>(&s.tab(), "txtDatum1")->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(Find<DateLineEdit>(&s.tab(), "txtDatum2")->text(), QStringLiteral("24.12.2006"));
        QCOMPARE(Find<FilteredLineEdit>(&s.tab(), "txtMinusDays")->text(), QStringLiteral("7"));
        QCOMPARE(s.tab().Mode(), qw::DiffMode::Until);
        QCOMPARE(Find<QComboBox>(&s.tab(), "cboUnit")->currentText(), QStringLiteral("Tage"));
        QCOMPARE(Find<QComboBox>(&s.tab(), "cboHolidayRestriction")->currentText(),
                 QStringLiteral("<Alle einheitlichen>"));
        // The fallback is silent, so a damaged file does not greet the user with a message.
        QCOMPARE(s.dialogs.shown.size(), 0u);
    }

    // Two instances share the file: each one's close keeps what the other saved since it
    // started, whichever closes last.
    void twoWindowsKeepEachOthersValues() {
        WriteSettings({{"Options", "SaveDiffValues", "1"},
                       {"DiffValues", "StartDate", "01.01.2001"},
                       {"Options", "SixDayWeek", "0"},
                       {"Deadline", "Count", "3"}});
        // Built by hand instead of with two Started objects, so that both windows share one set of
        // dialogs and one clock. The clock is set before the first start because the start reads
        // today's date.
        ScriptedDialogs dialogs;
        SetNowForTesting(FixedNow());
        FrmMain first;
        QVERIFY(RunStartupSequence(first));
        FrmMain second;
        // Both windows have loaded 01.01.2001 before either one saves. From the first close on,
        // the second window therefore holds an outdated start date.
        QVERIFY(RunStartupSequence(second));

        first.activateWindow();
        TypeInto(Find<DateLineEdit>(first.diffTab(), "txtDatum1"), QStringLiteral("24.12.2006"));
        // The other instance is another program: the first one's closing does not close it.
        second.hide();
        first.close();
        second.show();
        QCOMPARE(ReadSetting("DiffValues", "StartDate"), QStringLiteral("24.12.2006"));

        // The second window changed an option only; the date the first saved stays.
        second.activateWindow();
        QTest::mouseClick(Find<QCheckBox>(second.diffTab(), "chkSixDayWeek"), Qt::LeftButton);
        // The outdated date is still in this window's field. The close may write only what changed
        // here since the start, which is the tick box. Writing everything would bring back
        // 01.01.2001.
        second.close();
        QCOMPARE(ReadSetting("DiffValues", "StartDate"), QStringLiteral("24.12.2006"));
        QCOMPARE(ReadSetting("Options", "SixDayWeek"), QStringLiteral("1"));
        // Neither window touched this key, and it must survive both rewrites.
        QCOMPARE(ReadSetting("Deadline", "Count"), QStringLiteral("3"));
        QCOMPARE(dialogs.shown.size(), 0u);
    }

    // The rewrite keeps the program's keys only, also inside its own sections.
    void junkKeysAreLeftOutWhenSaving() {
        const QString file = SettingsStore().FileName();
        // Opening a file for writing does not create its folder, and after ForgetSettings the
        // folder may not exist.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written as raw text to get in what the program would not write itself: unknown keys in
        // two known sections, a line with an empty key name and a whole unknown section.
        out.write(
            "[Options]\nSixDayWeek=1\nJunk1=x\n=empty name\n[Junk]\nA=1\n"
            "[DiffValues]\nBogus=2\n");
        // Closing flushes the text to disk, so that the window started next reads it.
        out.close();
        {
            Started s;
            s.window->close();
        }
        QSettings ini(file, QSettings::IniFormat);
        for (const QString& key : ini.allKeys()) {
            // QSettings lists keys as section/key. The first call takes the part before the first
            // slash and the second everything after it, so Options/SixDayWeek gives Options and
            // SixDayWeek.
            QVERIFY2(
                IsProgramKey(key.section(QLatin1Char('/'), 0, 0), key.section(QLatin1Char('/'), 1)),
                qPrintable(key));
        }
        // The good key beside the junk keeps its value, so a rewrite that simply emptied the file
        // would fail here.
        QCOMPARE(ini.value(QStringLiteral("Options/SixDayWeek")).toString(), QStringLiteral("1"));
    }

    // Restoring the options sets tick boxes whose clicks calculate; only the one
    // calculation at the end of the start runs.
    void restoringOptionsStaysQuiet() {
        WriteSettings({{"Options", "SaveDiffValues", "1"},
                       {"DiffValues", "StartDate", "01.06.2010"},
                       {"DiffValues", "EndDate", "30.06.2010"},
                       {"Options", "SixDayWeek", "1"},
                       {"Options", "IncludeStartDate", "0"},
                       {"Options", "SubDays", "1"},
                       {"Options", "Land", "Bayern"}});
        ScriptedDialogs dialogs;
        SetNowForTesting(FixedNow());
        FrmMain window;
        int calculations = 0;
        // Connected before the start runs, so that a calculation set off while the options are
        // restored is counted too. Started is no use here, because it hands over a window whose
        // start is already over.
        connect(window.diffTab(), &DiffTab::calculationFinished, this, [&] { ++calculations; });
        QVERIFY(RunStartupSequence(window));
        QCOMPARE(calculations, 1);
        // June has 30 days from the 1st to the 30th, and with IncludeStartDate at 0 the first one
        // is left out. The value shows that the single calculation ran after the options had been
        // restored.
        QCOMPARE(Find<ResultLineEdit>(window.diffTab(), "txtErgebnis")->text(),
                 QStringLiteral("29"));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"

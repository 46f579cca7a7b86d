// Bad input the key filters cannot stop: pasted text, a broken or unwritable settings file.
// Each answers with a message and loses nothing the user entered.

#include <sys/stat.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTabWidget>

#include "gui/dateinfo/date_info_tab.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// Replaces the field's text with the clipboard's, as Ctrl+V does (it passes the key filters).
void PasteInto(QLineEdit* field, const QString& text) {
    // The text has to be selected before the paste so that it is replaced. With an empty clipboard
    // and no selection, Ctrl+V would leave the old text in place.
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Writes the bytes directly instead of through QSettings, so malformed content reaches the disk
// unchanged. The folder may not exist yet, hence mkpath. The file closes when the function ends,
// before a window is started on it. A failed open returns from this helper, not from the calling
// test.
void WriteSettingsBytes(const QByteArray& bytes) {
    const QString file = SettingsStore().FileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

}  // namespace

// The tests queue answers in the scripted dialogs beforehand and read from the list of shown
// dialogs what the window displayed. Blocks around Started end one window before the next one
// starts or the settings path is touched again.
class TestBadInput : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void pastedDatesAreKeptWholeAndRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        for (const char* field : {"txtDatum1", "txtDatum2"}) {
            QTest::newRow(field) << field << "31.12.10000";  // once cut to 31.12.1000
            QTest::newRow(field) << field << "abc";
            // A well-formed date, but a year before 01.01.0100, the first date of the range.
            QTest::newRow(field) << field << "01.01.0099";
            QTest::newRow(field) << field << "";
        }
    }
    void pastedDatesAreKeptWholeAndRefused() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        Started s;
        auto* picker = Find<QLineEdit>(s.window.get(), field.toUtf8().constData());
        PasteInto(picker, pasted);
        // Checked before the click, so a text shortened by the paste itself would be noticed here.
        QCOMPARE(picker->text(), pasted);
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdCalc"), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text, QStringLiteral("Kein gültiges Datum"));
        // The result field stays at "0": the bad text was not calculated with.
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("0"));
    }

    void pastedCountsAreRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        // Mode 1 adds the days and mode 2 takes them off, so the same huge count passes the last
        // date in one and the first date in the other. Its 20 digits exceed even an unsigned
        // 64-bit integer, whose largest value is 18446744073709551615, yet the answer has to be
        // about the range and not about a missing number.
        for (int mode : {1, 2}) {
            QTest::newRow("letters") << mode << "abc"
                                     << "Bitte Zahlen eingeben!";
            // The minus sign alone makes this no valid count; it does not turn adding into
            // subtracting.
            QTest::newRow("negative") << mode << "-5"
                                      << "Bitte Zahlen eingeben!";
            QTest::newRow("empty") << mode << ""
                                   << "Bitte Zahlen eingeben!";
            // "Error", then the limit the target crossed.
            QTest::newRow("beyond the range")
                << mode << "99999999999999999999"
                << (mode == 1 ? "Error\nDas Ergebnis läge nach dem 31.12.9999, dem letzten Datum."
                              : "Error\nDas Ergebnis läge vor dem 01.01.0100, dem ersten Datum.");
        }
    }
    void pastedCountsAreRefused() {
        QFETCH(int, mode);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        Started s;
        DiffTab& tab = s.tab();
        auto* cmdCalc = Find<QPushButton>(&tab, "cmdCalc");
        // The mode is chosen first, then the text goes into the field that belongs to that mode.
        QTest::mouseClick(ModeButton(&tab, mode), Qt::LeftButton);
        PasteInto(mode == 1 ? Find<FilteredLineEdit>(&tab, "txtPlusDays")
                            : Find<FilteredLineEdit>(&tab, "txtMinusDays"),
                  pasted);
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text, message);
        // A refusal must not leave the window locked: the button and the tabs have to work for the
        // next try.
        QVERIFY(cmdCalc->isEnabled());
        QVERIFY(s.window->Tabs()->isEnabled());
    }

    void aPastedDateInfoTextIsNotCutIntoAnotherDate() {
        Started s;
        // A field on a page that is not shown cannot take the keyboard focus, so its tab is opened
        // before the paste.
        s.window->Tabs()->setCurrentIndex(FrmMain::kDateInfoTab);
        auto* date = Find<QLineEdit>(s.window.get(), "mskDateInfo");
        PasteInto(date, QStringLiteral("31.12.10000"));
        QCOMPARE(date->text(), QStringLiteral("31.12.10000"));
        Find<QAbstractButton>(s.window.get(), "cmdRefreshInfos")->click();
        // The sheet still describes the last date it was given, 15.06.2010.
        QCOMPARE(s.Field("txtWeekday"), QStringLiteral("Dienstag (15.)"));
    }

    void savesThatCannotBeWrittenAreReported_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("path");
        // Just a path at this point. The test function creates the file itself, since the data
        // function runs before it.
        const QString blocker = TestDir() + QStringLiteral("/a-regular-file");
        // Pairs a button with the tab it sits on, so the test can open that tab before it clicks.
        struct Button {
            const char* name;
            int tab;
        };
        // Five buttons with three paths each give 15 rows. The paths fail for different reasons:
        // the folder is missing, the parent is a file, or the target is itself a folder.
        for (const Button b : {Button{"cmdSaveDiffValues", FrmMain::kDiffTab},
                               Button{"cmdSaveHolidays", FrmMain::kHolidayTab},
                               Button{"cmdCreatOutlookImportFile", FrmMain::kHolidayTab},
                               Button{"cmdCreateICalendarFile", FrmMain::kHolidayTab},
                               Button{"cmdSaveDateInfo", FrmMain::kDateInfoTab}}) {
            QTest::addRow("%s, missing folder", b.name)
                << b.name << b.tab << TestDir() + QStringLiteral("/no-such-folder/out.txt");
            // Under a regular file: refused even to root, who ignores permissions.
            QTest::addRow("%s, under a file", b.name)
                << b.name << b.tab << blocker + QStringLiteral("/out.txt");
            QTest::addRow("%s, a folder", b.name) << b.name << b.tab << TestDir();
        }
    }
    void savesThatCannotBeWrittenAreReported() {
        QFETCH(QString, button);
        QFETCH(int, tab);
        QFETCH(QString, path);
        {
            // Opening for writing is enough to create the file, and the end of the block closes
            // it.
            QFile blocker(TestDir() + QStringLiteral("/a-regular-file"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Started s;
        s.window->Tabs()->setCurrentIndex(tab);
        // Messages are counted from here, so one shown during the start would not be taken for the
        // report of the failed save.
        const int before = s.dialogs.Count(QStringLiteral("message"));
        s.dialogs.yesNoAnswers = {true, true};  // the Outlook file asks first
        s.dialogs.saveAnswers.push_back(path);
        // Looked up as a plain QWidget, because a mouse click needs no more than that, whatever
        // class the button has.
        QWidget* widget = Find<QWidget>(s.window.get(), button.toUtf8().constData());
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(s.dialogs.Count(QStringLiteral("save")), 1);
        QCOMPARE(s.dialogs.Count(QStringLiteral("message")), before + 1);
        // A reference into the list of shown dialogs, so it is checked in full before the second
        // click below adds to that list.
        const auto& message = s.dialogs.shown.back();
        QCOMPARE(message.kind, QStringLiteral("message"));
        QCOMPARE(message.icon, ScriptedDialogs::Icon::Warning);
        QVERIFY2(message.text.startsWith(path + QStringLiteral("\n\n")), qPrintable(message.text));
        // The path and two line breaks make up path.size() + 2 characters; a longer text means
        // that something follows them.
        QVERIFY(message.text.size() > path.size() + 2);  // the reason follows
        // Asks for a file and not for mere existence, because in the "a folder" rows the path does
        // exist, as a directory.
        QVERIFY(!QFileInfo(path).isFile());
        // The dialog offers the failed name again, so nothing has to be retyped.
        s.dialogs.saveAnswers.push_back(TestDir() + QStringLiteral("/written.txt"));
        QTest::mouseClick(widget, Qt::LeftButton);
        // The newest entry is the save dialog, so the second save added no message after it. The
        // title of the entry holds the file name that was offered.
        QCOMPARE(s.dialogs.shown[s.dialogs.shown.size() - 1].title, path);
        // remove() fails when the file is missing, so this proves that the second save wrote it,
        // and it also clears the way for the next data row.
        QVERIFY(QFile::remove(TestDir() + QStringLiteral("/written.txt")));
    }

    // A tick box value that cannot be read is expected to warn. Damaged structure, stray bytes and
    // a list in place of a date have to pass without a dialog.
    void brokenSettingsFilesStartAndAreRepaired_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("warns");  // a value a tick box cannot take
        QTest::newRow("empty") << QByteArray() << false;
        // Ends in the middle of a key name, before any equals sign or value.
        QTest::newRow("truncated")
            << QByteArray("[Options]\nSaveDiffValues=1\n[DiffValues]\nSta") << false;
        // The length is given because the data begins with a NUL byte, where a QByteArray made
        // from a plain C string would end. It is 12 bytes here and 6 in the UTF-16 row, which has
        // NUL bytes inside.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x80[[[\n=\n\xc3", 12) << false;
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\x00O\x00", 6) << false;
        QTest::newRow("unclosed section") << QByteArray("[Opt\nSixDayWeek=1\n") << false;
        // QSettings writes a QRect in this notation, so the value loads as a rectangle, which is
        // no yes or no.
        QTest::newRow("Qt type in a tick box")
            << QByteArray("[Options]\nSixDayWeek=@Rect(1 2 3 4)\n") << true;
        QTest::newRow("empty tick box") << QByteArray("[Options]\nShowCalcInfo=\n") << true;
        QTest::newRow("huge tick box")
            << QByteArray("[Options]\nShowCalcInfo=99999999999999999999\n") << true;
        // QSettings reads an unquoted comma as a separator, so this value arrives as a list of two
        // strings and not as one text.
        QTest::newRow("list as date")
            << QByteArray("[Options]\nSaveDiffValues=1\n[DiffValues]\nStartDate=1, 2\n") << false;
        // The doubled backslashes put the escapes into the file as text, where the reader of the
        // settings has to decode them.
        QTest::newRow("unreadable Qt value in a tick box")
            << QByteArray("[Options]\nSaveDiffValues=@Variant(\\0\\x1\\xff garbage)\n") << true;
        QByteArray random;
        // The fixed seed gives the same 4000 bytes in every run, so a failure can be repeated. The
        // unsigned product wraps at 32 bits. The byte comes from the upper bits, which vary more
        // than the low ones in such a generator: the first seed becomes 3554416254, shifted by 23
        // that is 423, and the low eight bits of it are 167.
        quint32 seed = 12345;
        for (int i = 0; i < 4000; ++i) {
            seed = seed * 1103515245u + 12345u;
            random += char(seed >> 23);
        }
        QTest::newRow("random bytes") << random << false;
    }
    void brokenSettingsFilesStartAndAreRepaired() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, warns);
        WriteSettingsBytes(bytes);
        {
            Started s;
            QVERIFY(s.ok);
            if (warns) {
                // The key's default and one warning; never the date-format message.
                QCOMPARE(s.dialogs.shown.size(), 1u);
                QCOMPARE(s.dialogs.shown[0].title, QStringLiteral("QW Date Calculator"));
            } else {
                QVERIFY(s.dialogs.shown.empty());
            }
            // What the user sets now survives the broken file.
            Find<QCheckBox>(&s.tab(), "chkSaveValues")->setChecked(true);
            // With the box for saving values ticked, this date has to come back in the second
            // start below.
            Find<DateLineEdit>(&s.tab(), "txtDatum1")->setText(QStringLiteral("02.03.2004"));
            s.window->close();
        }
        // Rewritten cleanly: the program's own sections and nothing of the junk.
        const QSettings file(SettingsStore().FileName(), QSettings::IniFormat);
        // At the top level childKeys() lists the keys outside any named section, so nothing from
        // the broken file may be left there.
        QVERIFY(file.childKeys().isEmpty());
        // A section from this list may be absent; any other name would be a remnant of the broken
        // file.
        for (const QString& group : file.childGroups()) {
            QVERIFY2(group == QLatin1String("DiffValues") || group == QLatin1String("Options") ||
                         group == QLatin1String("AutoUpdate") || group == QLatin1String("Deadline"),
                     qPrintable(group));
        }
        // The second window reads what the first one wrote on closing. A dialog now would mean
        // that the file is still broken.
        Started again;
        QVERIFY(again.ok);
        QVERIFY(again.dialogs.shown.empty());
        QCOMPARE(Find<DateLineEdit>(&again.tab(), "txtDatum1")->text(),
                 QStringLiteral("02.03.2004"));
    }

    // Something other than a file at the settings path is never read (a pipe would block
    // the start for ever, a device could be endless): the window starts with defaults and
    // closing reports that nothing could be saved.
    void settingsPathThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("endless device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void settingsPathThatIsNoFile() {
        QFETCH(QString, kind);
        const QString path = SettingsStore().FileName();
        // The path has to be free first: mkfifo fails when something of that name exists, and so
        // does creating a link.
        QDir(QFileInfo(path).path()).removeRecursively();
        QDir().mkpath(QFileInfo(path).path());
        // mkfifo takes bytes and not a QString, so the path is converted to the encoding of the
        // file system.
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("pipe")) QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        // The settings path becomes a symbolic link to a device that delivers zero bytes without
        // end, so reading up to the end of the file would not finish.
        if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        {
            Started s;
            QVERIFY(s.ok);
            QVERIFY(s.window->isVisible());
            QCOMPARE(Find<QCheckBox>(&s.tab(), "chkSaveValues")->isChecked(), false);
            QCOMPARE(Find<QComboBox>(&s.tab(), "cboUnit")->currentText(), QStringLiteral("Tage"));
            s.window->close();
            // One dialog in all, and its text is the one about saving, so the start itself showed
            // none.
            QCOMPARE(s.dialogs.shown.size(), 1u);
            QCOMPARE(
                s.dialogs.shown[0].text,
                QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n\n") + path);
        }
        // Takes the pipe, link or folder away for the tests that follow. For the device it removes
        // the link, not what it points to.
        QDir(QFileInfo(path).path()).removeRecursively();
    }

    // Settings files the fuzzer keeps (fuzz/regressions/settings_restore): each starts or
    // reports, and the file the window leaves behind starts cleanly.
    void fuzzerSettingsFilesStartAgain_data() {
        // QW_SOURCE_DIR has to be a string literal set by the build, because it is joined with the
        // rest of the path at compile time.
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(QW_SOURCE_DIR "/fuzz/regressions/settings_restore"));
        // One data row per file, named after it, so a file added to the folder becomes a test case
        // without a change here.
        for (const QString& name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzerSettingsFilesStartAgain() {
        QFETCH(QString, file);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        WriteSettingsBytes(in.readAll());
        {
            Started s;
            // The first start may fail on such a file, and then no window is closed. The second
            // start has to succeed either way.
            if (s.ok) s.window->close();
        }
        Started again;
        QVERIFY(again.ok);
    }

    void settingsThatCannotBeWrittenAreReported() {
        // A regular file where the settings folder belongs: no one, root included, can
        // create the settings file under it.
        const QString folder = QFileInfo(SettingsStore().FileName()).path();
        // The settings folder goes, its parent is made sure of, and then a file takes the name of
        // the folder.
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            Started s;
            QVERIFY(s.ok);
            s.window->close();
            QCOMPARE(s.dialogs.shown.size(), 1u);
            QCOMPARE(s.dialogs.shown[0].icon, ScriptedDialogs::Icon::Warning);
            QCOMPARE(s.dialogs.shown[0].text,
                     QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n\n") +
                         SettingsStore().FileName());
        }
        // Succeeds for a plain file, so closing the window has not replaced the blocker with a
        // folder. After this the settings folder is missing altogether.
        QVERIFY(QFile::remove(folder));
        // A missing folder is simply created.
        Started s;
        s.window->close();
        QVERIFY(s.dialogs.shown.empty());
        QVERIFY(QFile::exists(SettingsStore().FileName()));
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"

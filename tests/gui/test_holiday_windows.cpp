// The holiday details window and the window of the statutory holidays of the current year.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/holidayviews/frm_feiertage_details.h"
#include "gui/holidayviews/frm_holidays.h"
// GCC 12 at -O3 sees a false "maybe uninitialized" in the optional<QString> answers.
#include "gui/support/scripted_dialogs.h"

using namespace qw::gui;
using qw::gui::test::ScriptedDialogs;

namespace {

// Finds a descendant of parent by class and object name. findChild gives null when either does not
// match, and the tests use the result at once, so a widget renamed in its window must be renamed
// in these calls too.
template <typename W>
W* Child(QWidget* parent, const char* name) {
    return parent->findChild<W*>(QLatin1String(name));
}

// Collects one column of the top-level items from top to bottom; an empty list gives an empty
// result. Positions agree between two calls for different columns, so an index found among the
// names also fits the dates.
QStringList Rows(QTreeWidget* list, int column) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.push_back(list->topLevelItem(i)->text(column));
    return out;
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each of its data rows, so language,
// clock and clipboard start the same every time. The temporary directory lasts as long as the test
// object.
class TestHolidayWindows : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        // FillFor takes a state but no year, so the year comes from this fixed clock. The date
        // 13.05. expected further down holds for 2010 and would fail under the real date.
        SetNowForTesting(QDateTime(QDate(2010, 6, 1), QTime(12, 0)));
        QApplication::clipboard()->clear();
    }
    // Runs after a failed test as well, so a clock set by one test does not leak into the next.
    void cleanup() { SetNowForTesting(std::nullopt); }

    void detailsOfAFriday13Row() {
        FrmFeiertageDetails details;
        details.ShowRow(QStringLiteral("13.08.2010"), QStringLiteral("Freitag der 13."), QString());
        QCOMPARE(details.windowTitle(), QStringLiteral("Details zu \"Freitag der 13.\""));
        QCOMPARE(Child<QLineEdit>(&details, "txtDate")->text(), QStringLiteral("13.08.2010"));
        // The long form is not passed to ShowRow: the window works it out from the short date,
        // weekday included.
        QCOMPARE(Child<QLineEdit>(&details, "txtDateText")->text(),
                 QStringLiteral("Freitag, 13. August 2010"));
        QCOMPARE(Child<QLineEdit>(&details, "txtName")->text(), QStringLiteral("Freitag der 13."));
        QCOMPARE(Child<QPlainTextEdit>(&details, "txtDescription")->toPlainText(), QString());
        QVERIFY(Child<QLineEdit>(&details, "txtName")->isReadOnly());
        QVERIFY(Child<QPlainTextEdit>(&details, "txtDescription")->isReadOnly());
        QCOMPARE(Child<QLabel>(&details, "lblDate")->text(), QStringLiteral("Datum"));
        QCOMPARE(Child<QLabel>(&details, "lblName")->text(), QStringLiteral("Name"));
        QCOMPARE(Child<QLabel>(&details, "lblDescription")->text(), QStringLiteral("Beschreibung"));
        QCOMPARE(Child<QPushButton>(&details, "cmdClose")->text(), QStringLiteral("Schliessen"));
        QVERIFY(Child<QPushButton>(&details, "cmdClose")->isDefault());
        QCOMPARE(Child<QAbstractButton>(&details, "cmdToClipboard")->toolTip(),
                 QStringLiteral("zur Zwischenablage"));
        QCOMPARE(Child<QAbstractButton>(&details, "cmdSave")->toolTip(),
                 QStringLiteral("Informationen in Datei speichern ..."));
        QCOMPARE(details.palette().color(QPalette::Window), QColor(47, 118, 249));

        details.show();
        // focusWidget() looks at the active window, so the window has to be on screen before the
        // focus can be checked.
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        Child<QAbstractButton>(&details, "cmdToClipboard")->click();
        // Four fields joined by tabs. The description is empty here, which leaves the tab at the
        // end, and no line break follows, unlike in the saved file.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("13.08.2010\tFreitag, 13. August 2010\tFreitag der 13.\t"));
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(&details, "cmdClose"));
    }

    void detailsSaveWritesOneLine() {
        QVERIFY(dir_.isValid());
        ScriptedDialogs dialogs;
        const QString file = dir_.filePath(QStringLiteral("details"));
        // Answers are used up in order, one for each save dialog: first a file name, then nullopt
        // for a cancelled dialog. The name has no extension and the file is later opened under
        // exactly this name.
        dialogs.saveAnswers.push_back(file);
        dialogs.saveAnswers.push_back(std::nullopt);
        FrmFeiertageDetails details;
        details.ShowRow(QStringLiteral("06.12.2010"), QStringLiteral("Nikolaus"),
                        QString::fromUtf8("Süßes\r\nfür alle"));
        Child<QAbstractButton>(&details, "cmdSave")->click();
        QCOMPARE(dialogs.shown.back().text, QStringLiteral("Textdateien (*.txt)|*.txt"));
        QCOMPARE(dialogs.shown.back().title, QString());  // a new window starts without a name
        QFile saved(file);
        // Opened without the Text flag, so the CRLF pairs arrive unchanged. The expected literal
        // is split after \xDF because the "e" that follows is a hex digit and would be read as
        // part of the escape.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Windows-1252, the description's own line break kept, one CRLF at the end.
        QCOMPARE(saved.readAll(),
                 QByteArray("06.12.2010\tMontag, 06. Dezember 2010\tNikolaus\tS\xFC\xDF"
                            "es\r\nf\xFCr alle\r\n"));
        saved.close();

        // Cancelled: the file stays as it is.
        QFile::remove(file);
        // The file was removed just before, so if the cancelled dialog still led to a write, the
        // file would be there again.
        Child<QAbstractButton>(&details, "cmdSave")->click();
        QCOMPARE(dialogs.shown.back().title, file);  // the window remembers its last name
        QVERIFY(!QFile::exists(file));
    }

    void detailsCloseKeys_data() {
        QTest::addColumn<int>("key");
        // Key and modifiers travel as int because a value streamed into a row must have exactly
        // the type of its column.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
        QTest::newRow("Enter presses Schliessen") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void detailsCloseKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FrmFeiertageDetails details;
        details.ShowRow(QStringLiteral("25.12.2010"), QStringLiteral("1. Weihnachtstag"),
                        QStringLiteral("(bundesweit)"));
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        // The key goes to the read-only name field, not to the window, so the field must let it
        // pass on for the window to close.
        QTest::keyClick(Child<QLineEdit>(&details, "txtName"), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!details.isVisible());
    }

    void statutoryHolidaysOfAState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("rows");
        QTest::newRow("all uniform") << QStringLiteral("<Alle einheitlichen>") << 10;
        QTest::newRow("Bayern") << QStringLiteral("Bayern") << 12;
        QTest::newRow("Bayern + MH") << QString::fromUtf8("Bayern (+ Mariä Himmelfahrt)") << 13;
        QTest::newRow("Berlin") << QStringLiteral("Berlin") << 9;
        QTest::newRow("Saarland") << QStringLiteral("Saarland") << 12;
        QTest::newRow("Sachsen") << QStringLiteral("Sachsen") << 11;
        QTest::newRow("Sachsen-Anhalt") << QStringLiteral("Sachsen-Anhalt") << 11;
        // The lower-case "bayern" is not taken for "Bayern": it gets the 9 rows of Berlin instead
        // of 12.
        QTest::newRow("unknown text like Berlin") << QStringLiteral("bayern") << 9;
    }
    void statutoryHolidaysOfAState() {
        QFETCH(QString, state);
        QFETCH(int, rows);
        FrmHolidays window;
        // True is expected for the unknown text as well, and the title then repeats that text as
        // it was passed in.
        QVERIFY(window.FillFor(state));
        auto* list = Child<QTreeWidget>(&window, "lvwHolidays");
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Feiertage für ") + state);
        QCOMPARE(list->topLevelItemCount(), rows);
        QCOMPARE(Child<QLabel>(&window, "lblTotalCount")->text(),
                 QStringLiteral("[ %1 ]").arg(rows));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Datum"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("01.01."));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Neujahr"));
        // Day and month with both dots and no year, as in "01.01.", make six characters.
        for (const QString& date : Rows(list, 0)) QCOMPARE(date.size(), 6);
        QCOMPARE(Child<QPushButton>(&window, "cmdQuit")->text(), QStringLiteral("Schliessen"));
    }

    void rowsFollowTheTableNotTheDates() {
        // 2010: Christi Himmelfahrt on 13 May stands above 1 May all the same.
        FrmHolidays window;
        QVERIFY(window.FillFor(QStringLiteral("Berlin")));
        const QStringList names = Rows(Child<QTreeWidget>(&window, "lvwHolidays"), 1);
        const auto ascension = names.indexOf(QStringLiteral("Christi Himmelfahrt"));
        const auto mayDay = names.indexOf(QStringLiteral("Maifeiertag / Tag der Arbeit"));
        // indexOf gives -1 for a missing name, and -1 would pass the "less than" check below, so
        // both must be found first.
        QVERIFY(ascension >= 0 && mayDay >= 0);
        QVERIFY(ascension < mayDay);
        // Easter 2010 fell on 4 April; 39 days later is 13 May.
        QCOMPARE(Rows(Child<QTreeWidget>(&window, "lvwHolidays"), 0).at(ascension),
                 QStringLiteral("13.05."));
    }

    void ctrlCCopiesTheSelectedRow() {
        FrmHolidays window;
        QVERIFY(window.FillFor(QStringLiteral("Bayern")));
        auto* list = Child<QTreeWidget>(&window, "lvwHolidays");
        // No row is current yet. The marker text shows that Ctrl+C then neither copies nor empties
        // the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("01.01.\tNeujahr\r\n"));
    }

    void enterClosesTheWindow() {
        FrmHolidays window;
        QVERIFY(window.FillFor(QStringLiteral("Hessen")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(Child<QTreeWidget>(&window, "lvwHolidays"), Qt::Key_Return);
        QVERIFY(!window.isVisible());
    }

    void openedForTheStateSelection() {
        // The window for the text the state selector shows, for the year of today.
        SetNowForTesting(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
        FrmMain main;
        auto* selector = Child<QComboBox>(&main, "cboHolidayRestriction");
        selector->setCurrentText(QString::fromUtf8("Thüringen (+ Fronleichnahm)"));
        QString title;
        QStringList dates;
        // Queued before the click, because the click does not return while the modal window is
        // open; the timer fires inside that window's event loop. The captured locals are still
        // alive then.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Without a modal window the title stays empty, and the comparison after the click
            // reports the failure.
            if (modal == nullptr) return;
            title = modal->windowTitle();
            dates = Rows(Child<QTreeWidget>(modal, "lvwHolidays"), 0);
            Child<QPushButton>(modal, "cmdQuit")->click();
        });
        Child<QPushButton>(&main, "cmdShowAllSelectedHolidays")->click();
        QCOMPARE(title, QString::fromUtf8("Feiertage für Thüringen (+ Fronleichnahm)"));
        QCOMPARE(dates.size(), 11);
        // Easter 2024 was 31 March, and 60 days later is 30 May. In 2010 the same holiday fell on
        // 3 June, so this also proves that the year follows the clock.
        QVERIFY(dates.contains(QStringLiteral("30.05.")));  // Fronleichnam 2024
        QVERIFY(dates.contains(QStringLiteral("31.10.")));
    }
};

QTEST_MAIN(TestHolidayWindows)
#include "test_holiday_windows.moc"

// The overview and history windows and the report of the date-difference tab: what they
// show, and what they put on the clipboard and into files.

#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "engine/core/windows1252.h"
#include "engine/difference/difference_report.h"
#include "engine/difference/overview_text.h"
#include "gui/difference/overview_list_view.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

QByteArray FileBytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// Bayern chosen from the state list as a user does, then the whole date range calculated.
bool CalculateWholeRangeInBavaria(Started& s) {
    if (!ChooseFromList(Find<QComboBox>(&s.tab(), "cboHolidayRestriction"),
                        QStringLiteral("Bayern")))
        return false;
    s.Calculate(QStringLiteral("01.01.0100"), QStringLiteral("31.12.9999"));
    return true;
}

}  // namespace

class TestDiffWindows : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
        QGuiApplication::clipboard()->clear();
    }

    void overviewListsTheCountedDays() {
        Started s;
        s.Calculate(QStringLiteral("10.05.2010"), QStringLiteral("16.05.2010"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        QCOMPARE(Find<QLabel>(overview, "lblWorkDaysCounts")->text(), QStringLiteral("[ 4 ]"));
        QCOMPARE(Find<QLabel>(overview, "lblSaturdaysCount")->text(), QStringLiteral("[ 1 ]"));
        QCOMPARE(Find<QLabel>(overview, "lblHolidaysCount")->text(), QStringLiteral("[ 1 ]"));
        QCOMPARE(Find<QLabel>(overview, "lblBridgingDaysCount")->text(), QStringLiteral("[ 1 ]"));
        auto* workdays = Find<OverviewListView>(overview, "lvwWorkdays");
        QCOMPARE(workdays->model()->rowCount(), 4);
        QCOMPARE(workdays->model()->index(0, 0).data().toString(), QStringLiteral("10.05.2010"));
        QCOMPARE(workdays->model()->index(0, 1).data().toString(),
                 QStringLiteral("Montag, 10. Mai 2010"));
        auto* holidays = Find<OverviewListView>(overview, "lvwFeiertage");
        QCOMPARE(holidays->model()->columnCount(), 4);
        QCOMPARE(holidays->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Tag"));
        QCOMPARE(holidays->model()->index(0, 0).data().toString(), QStringLiteral("13.05.2010"));
        // Sized to the widest cell: the long date is readable in full.
        QVERIFY(workdays->columnWidth(1) >= workdays->fontMetrics().horizontalAdvance(
                                                QStringLiteral("Donnerstag, 13. Mai 2010")));
        overview->hide();
    }

    // Every column stands inside the window, the bridging days' fourth ("Bundesland") too;
    // the long day names give up the room and keep their full text in the tool tip.
    void everyColumnFitsTheWindow() {
        Started s;
        s.Calculate(QStringLiteral("01.01.2020"), QStringLiteral("31.12.2020"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        auto* pages = Find<QTabWidget>(overview, "SSTab1");
        for (const char* name : {"lvwBridgingDays", "lvwFeiertage", "lvwWorkdays"}) {
            auto* view = Find<OverviewListView>(overview, name);
            pages->setCurrentWidget(view->parentWidget());
            QCoreApplication::processEvents();
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
            const int last = view->model()->columnCount() - 1;
            const QString header = view->model()->headerData(last, Qt::Horizontal).toString();
            QVERIFY2(view->columnWidth(last) >= view->fontMetrics().horizontalAdvance(header),
                     name);
        }
        auto* bridging = Find<OverviewListView>(overview, "lvwBridgingDays");
        QCOMPARE(bridging->model()->index(0, 2).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Brückentag nach Christi Himmelfahrt (21.05.2020)"));
        overview->hide();
    }

    void uncountedHolidaysAreRed() {
        Started s;
        s.Calculate(QStringLiteral("20.12.2010"), QStringLiteral("31.12.2010"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        auto* holidays = Find<OverviewListView>(overview, "lvwFeiertage");
        // The views get their rows when the window opens.
        QCOMPARE(holidays->model()->rowCount(), 0);
        overview->show();
        QCOMPARE(holidays->model()->rowCount(), 2);  // both Christmas days, on the weekend
        const QVariant colour = holidays->model()->index(0, 0).data(Qt::ForegroundRole);
        QCOMPARE(colour.value<QBrush>().color(), QColor(255, 0, 0));
        overview->hide();
        QTest::mouseClick(Find<QCheckBox>(&s.tab(), "chkOnlyHolidaysNotSaturday"), Qt::LeftButton);
        overview->show();
        QVERIFY(!holidays->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
        overview->hide();
    }

    void overviewCopyAndSave() {
        Started s;
        s.Calculate(QStringLiteral("20.12.2010"), QStringLiteral("31.12.2010"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        // The period line takes the pickers as they stand now.
        TypeInto(Find<DateLineEdit>(&s.tab(), "txtDatum1"), QStringLiteral("1.12.2010"));
        QTest::mouseClick(Find<QPushButton>(overview, "cmdDiffToClipboard"), Qt::LeftButton);
        const std::string expected = qw::BuildOverviewText(overview->Lists(), "1.12.2010",
                                                           "31.12.2010", qw::Language::German);
        QCOMPARE(Clipboard(), Q(expected));
        QVERIFY(Clipboard().startsWith(QStringLiteral("Zeitraum: 01.12.2010 - 31.12.2010\r\n")));

        const QString file = TestDir() + QStringLiteral("/overview.txt");
        QFile::remove(file);
        s.dialogs.saveAnswers = {std::nullopt};
        QTest::mouseClick(Find<QPushButton>(overview, "cmdSave"), Qt::LeftButton);
        QVERIFY(!QFile::exists(file));
        s.dialogs.saveAnswers = {file};
        QTest::mouseClick(Find<QPushButton>(overview, "cmdSave"), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text, QStringLiteral("Textdateien (*.txt)|*.txt"));
        QCOMPARE(FileBytes(file), Bytes(qw::OverviewFileBytes(overview->Lists(), "1.12.2010",
                                                              "31.12.2010", qw::Language::German)));
        QVERIFY(Find<QLabel>(&s.tab(), "lblProgress")->isHidden());  // shown only while it saves
        // The second filter of the same dialog writes UTF-8 with LF, for Unix tools.
        QCOMPARE(s.dialogs.lastSaveFilters,
                 QStringList({QStringLiteral("Textdateien (*.txt)|*.txt"),
                              QString::fromUtf8("Textdateien, UTF-8 (*.txt)|*.txt")}));
        s.dialogs.saveAnswers = {file};
        s.dialogs.saveFilterAnswers = {1};
        QTest::mouseClick(Find<QPushButton>(overview, "cmdSave"), Qt::LeftButton);
        std::string lf = qw::BuildOverviewFileText(overview->Lists(), "1.12.2010", "31.12.2010",
                                                   qw::Language::German);
        lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
        QCOMPARE(FileBytes(file), Bytes(lf));
        QVERIFY(!FileBytes(file).contains('\r'));
        // The window's own dialog remembers the file; the main window's does not know it.
        s.dialogs.saveAnswers = {std::nullopt};
        QTest::mouseClick(Find<QPushButton>(overview, "cmdSave"), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().title, file);
        QVERIFY(s.window->saveMemory().lastFileName.isEmpty());
    }

    void unwritableFileIsReported() {
        Started s;
        s.Calculate(QStringLiteral("20.12.2010"), QStringLiteral("31.12.2010"));
        const QString file = TestDir() + QStringLiteral("/no such folder/overview.txt");
        s.dialogs.saveAnswers = {file};
        QTest::mouseClick(Find<QPushButton>(s.tab().OverviewWindow(), "cmdSave"), Qt::LeftButton);
        QCOMPARE(s.dialogs.Count(QStringLiteral("message")), 1);
        QVERIFY(s.dialogs.shown.back().text.startsWith(file));
        QVERIFY(!QFile::exists(file));

        s.dialogs.saveAnswers = {file};
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdSaveDiffValues"), Qt::LeftButton);
        QCOMPARE(s.dialogs.Count(QStringLiteral("message")), 2);
    }

    void ctrlCCopiesTheSelectedRow() {
        Started s;
        s.Calculate(QStringLiteral("10.05.2010"), QStringLiteral("16.05.2010"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        auto* holidays = Find<OverviewListView>(overview, "lvwFeiertage");
        QTest::keyClick(holidays, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QString());  // nothing selected, nothing copied
        holidays->selectRow(0);
        QTest::keyClick(holidays, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(),
                 QStringLiteral("13.05.2010\tDonnerstag, 13. Mai 2010\tChristi Himmelfahrt\r\n"));
        auto* workdays = Find<OverviewListView>(overview, "lvwWorkdays");
        workdays->selectRow(1);
        QTest::keyClick(workdays, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("11.05.2010\tDienstag, 11. Mai 2010\r\n"));
        auto* bridging = Find<OverviewListView>(overview, "lvwBridgingDays");
        bridging->selectRow(0);
        QTest::keyClick(bridging, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("11.05.2010\tDienstag, 11. Mai 2010\r\n"));
        overview->hide();
    }

    void detailsOpensModalAndEscHides() {
        Started s;
        s.Calculate(QStringLiteral("10.05.2010"), QStringLiteral("16.05.2010"));
        bool wasModal = false;
        bool escHid = false;
        QTimer::singleShot(0, this, [&] {
            FrmOverviewDiff* overview = s.tab().OverviewWindow();
            wasModal = overview->isVisible() && overview->isModal();
            QTest::keyClick(Find<OverviewListView>(overview, "lvwWorkdays"), Qt::Key_Escape);
            escHid = !overview->isVisible();
            if (!escHid) overview->hide();
        });
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdDetails"), Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(escHid);
        QVERIFY(s.window->isVisible());  // Esc in the overview does not end the program
        QCOMPARE(s.tab().OverviewWindow()->Lists().RowCount(qw::OverviewList::Workdays), 4u);
    }

    void historyShowsCopiesAndSavesTheLog() {
        Started s;
        s.Calculate(QStringLiteral("15.06.2000"), QStringLiteral("01.01.2010"));
        FrmHistory* history = s.tab().HistoryWindow();
        const qw::DifferenceResult expected = qw::CalculateDifference(
            std::get<qw::DifferenceInputs>(qw::ReadDifferenceInputs(s.tab().ReadInputs())),
            nullptr);
        QCOMPARE(Q(history->Log()), Q(*expected.history));
        QVERIFY(history->Log().find("+ Wochen:  2\r\n") != std::string::npos);

        // Modal from the button, not blocking from a double click on the reading.
        bool wasModal = false;
        QTimer::singleShot(0, this, [&] {
            wasModal = history->isVisible() && QApplication::activeModalWidget() == history;
            QTest::mouseClick(Find<QPushButton>(history, "cmdUnload"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdHistory"), Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(!history->isVisible());
        QTest::mouseDClick(Find<ResultLineEdit>(&s.tab(), "txtHierarchical"), Qt::LeftButton);
        QVERIFY(history->isVisible());
        QVERIFY(history->grab().save(TestDir() + QStringLiteral("/history.png")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        QTest::mouseClick(Find<QPushButton>(history, "cmdToClipboard"), Qt::LeftButton);
        QCOMPARE(Clipboard(), Q(history->Log()));
        const QString file = TestDir() + QStringLiteral("/history.txt");
        s.dialogs.saveAnswers = {file};
        QTest::mouseClick(Find<QPushButton>(history, "cmdSave"), Qt::LeftButton);
        QCOMPARE(FileBytes(file), Bytes(qw::ToWindows1252(history->Log() + "\r\n")));

        // Equal dates keep the previous log.
        s.Calculate(QStringLiteral("01.01.2011"), QStringLiteral("01.01.2011"));
        QCOMPARE(Q(history->Log()), Q(*expected.history));
        history->hide();
    }

    void reportCopyAndSaveShareTheMainSaveDialog() {
        Started s;
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdDiffToClipboard"), Qt::LeftButton);
        const QStringList lines = Clipboard().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines[0], QStringLiteral("Startdatum: 21.06.2010 (Montag, 21. Juni 2010)"));
        QCOMPARE(lines[2], QStringLiteral("Differenz in Jahren: -0,02"));
        QCOMPARE(lines[9], QStringLiteral("Hierarchiedarstellung: 1 Woche"));

        const QString file = TestDir() + QStringLiteral("/report.txt");
        s.dialogs.saveAnswers = {file};
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdSaveDiffValues"), Qt::LeftButton);
        QCOMPARE(FileBytes(file), Bytes(qw::ToWindows1252(S(Clipboard()) + "\r\n")));
        QCOMPARE(s.window->saveMemory().lastFileName, file);
        // The next save of the main window opens with that name; cancelling writes nothing.
        QFile::remove(file);
        s.dialogs.saveAnswers = {std::nullopt};
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdSaveDiffValues"), Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().title, file);
        QVERIFY(!QFile::exists(file));
    }

    void englishReport() {
        SetAppLanguage(qw::Language::English);
        Started s;
        s.Calculate(QStringLiteral("15.06.2000"), QStringLiteral("01.01.2010"));
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdDiffToClipboard"), Qt::LeftButton);
        QVERIFY(Clipboard().startsWith(QStringLiteral("Start date: 15.06.2000 (")));
        QVERIFY(Clipboard().contains(QStringLiteral("\r\nDifference in years: 9,55\r\n")));
    }

    // A list of millions of rows answers the mouse and the keys like a short one: a click
    // selects the row under the pointer, End and Home reach the last and first rows, Page Up
    // moves by what the list shows, and Ctrl+C copies the row the keys arrived at.
    void keysAndClicksWalkALongList() {
        Started s;
        QVERIFY(CalculateWholeRangeInBavaria(s));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        auto* workdays = Find<OverviewListView>(overview, "lvwWorkdays");
        const qw::OverviewLists& lists = overview->Lists();
        const auto rows = static_cast<int>(lists.RowCount(qw::OverviewList::Workdays));
        const auto rowText = [&](int row) {
            return Q(qw::OverviewRowCopyText(lists, qw::OverviewList::Workdays,
                                             static_cast<std::size_t>(row)));
        };
        const auto copied = [&] {
            QGuiApplication::clipboard()->clear();
            if (!Press(Qt::Key_C, Qt::ControlModifier)) return QString();
            return Clipboard();
        };

        ClickOn(workdays->viewport(),
                workdays->visualRect(workdays->model()->index(2, 1)).center());
        QCOMPARE(KeyReceiver(), workdays);
        QCOMPARE(copied(), rowText(2));

        QVERIFY(Press(Qt::Key_End));
        QCOMPARE(copied(), QStringLiteral("31.12.9999\tFreitag, 31. Dezember 9999\r\n"));
        QCOMPARE(workdays->verticalScrollBar()->value(), workdays->verticalScrollBar()->maximum());
        const QRect last = workdays->visualRect(workdays->model()->index(rows - 1, 0));
        QVERIFY(workdays->viewport()->rect().contains(last));

        QVERIFY(Press(Qt::Key_Up));
        QCOMPARE(copied(), rowText(rows - 2));
        const int page = workdays->viewport()->height() / workdays->rowHeight();
        QVERIFY(Press(Qt::Key_PageUp));
        QCOMPARE(copied(), rowText(rows - 2 - page));

        QVERIFY(Press(Qt::Key_Home));
        QCOMPARE(copied(), rowText(0));

        // Typed letters find the next row whose text in the clicked column starts with them; a
        // text without a match leaves the row where it was.
        QVERIFY(Type(QStringLiteral("Fr")));
        QCOMPARE(copied(), QStringLiteral("08.01.0100\tFreitag, 08. Januar 0100\r\n"));
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QVERIFY(Type(QStringLiteral("x")));
        QCOMPARE(copied(), QStringLiteral("08.01.0100\tFreitag, 08. Januar 0100\r\n"));
        QCOMPARE(workdays->verticalScrollBar()->value(), 0);
        overview->hide();
    }

    // Each list of a long range shows its rows on screen.
    void overviewOfALongRangeShowsItsRows() {
        Started s;
        QVERIFY(CalculateWholeRangeInBavaria(s));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        QElapsedTimer clock;
        clock.start();
        overview->show();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        qInfo("overview with %zu working days shown in %lld ms",
              overview->Lists().RowCount(qw::OverviewList::Workdays),
              static_cast<long long>(clock.elapsed()));
        for (int tab : {0, 3, 4}) {
            auto* pages = overview->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            pages->setCurrentIndex(tab);
            const QPixmap screenshot = overview->grab();
            const QString file = TestDir() + QStringLiteral("/overview_long_range_%1.png").arg(tab);
            QVERIFY(screenshot.save(file));
            auto* list = pages->currentWidget()->findChild<OverviewListView*>();
            QVERIFY(list->model()->rowCount() > 0);
            const QImage rows = PictureOf(screenshot, overview, list->viewport());
            QVERIFY2(CountPixels(rows, IsDarkInk) > 0, qPrintable(list->objectName()));
        }
        overview->hide();
    }
};

QTEST_MAIN(TestDiffWindows)
#include "test_diff_windows.moc"

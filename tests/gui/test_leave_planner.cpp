// The calendar's holiday marks and the leave planner, driven as a user drives them.

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

#include "engine/core/windows1252.h"
#include "gui/app/calendar_mark_style.h"
#include "gui/app/calendar_tab.h"
#include "gui/app/range_calendar.h"
#include "gui/planner/frm_leave_planner.h"
#include "main_window_fixture.h"
#include "support/keyboard_user.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// Turns a date like "06.01.2026" into a day. A mistyped date throws, so it cannot pass for another
// day.
qw::Day D(const char* text) {
    return qw::ParseDateOrThrow(text);
}

// A started program with shortcuts for what a user does on the calendar and in the planner. The
// tests keep it alive to their end, since the calendar and planner pointers refer to widgets found
// in its window.
struct PlannerWindow : Started {
    RangeCalendar* calendar = nullptr;

    // The base class has built the window by the time this body runs, so the calendar can be
    // looked up here once for all helpers.
    PlannerWindow() { calendar = Find<RangeCalendar>(window.get(), "MonthView1"); }
    // Works while another tab is showing, which lets a test change the entry with the calendar or
    // planner open. A text that is not in the list gives index -1 and so an empty selection.
    void ChooseEntry(const char* entry) {
        QComboBox* box = Find<QComboBox>(&tab(), "cboHolidayRestriction");
        box->setCurrentIndex(box->findText(QString::fromUtf8(entry)));
    }
    // Brings the tab to the front first, so that the cells are laid out and shown when they are
    // hovered over or grabbed.
    void ShowCalendarAt(const char* date) {
        window->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        window->calendarTab()->SetCalendarDate(D(date));
    }
    // What hovering the day shows.
    QString HoverText(const char* date) {
        const QPoint pos = calendar->dayRect(D(date)).center();
        // The event is made by hand, so no real pointer has to rest on the day. It needs the same
        // point twice, in the calendar's coordinates and in those of the screen. sendEvent()
        // delivers it at once, so the tip can be read straight after.
        QHelpEvent help(QEvent::ToolTip, pos, calendar->mapToGlobal(pos));
        QApplication::sendEvent(calendar, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The colour painted just inside the left edge of the day's cell.
    QColor CellColour(const char* date) {
        // Paints the calendar into an image and takes one pixel, 3 to the right of the cell's left
        // edge at half its height, clear of the middle of the cell.
        const QRect cell = calendar->dayRect(D(date));
        return calendar->grab().toImage().pixelColor(cell.left() + 3, cell.center().y());
    }
    // Opens the planner by its button, which is on the calendar tab, and waits until it is on
    // screen so that clicks and keys reach it.
    FrmLeavePlanner* OpenPlanner() {
        window->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        QTest::mouseClick(Find<QPushButton>(window.get(), "cmdPlanLeave"), Qt::LeftButton);
        auto* planner = Find<FrmLeavePlanner>(window.get(), "frmLeavePlanner");
        // QVERIFY cannot be used here: it returns without a value, and this method returns a
        // pointer.
        if (!QTest::qWaitForWindowExposed(planner)) qFatal("planner not shown");
        return planner;
    }
    // Year and days are passed as text so that tests can type bad values too. Both fields are
    // filled anew on each call, so nothing is left over from the call before.
    void Plan(FrmLeavePlanner* planner, const QString& year, const QString& days) {
        TypeInto(Find<QLineEdit>(planner, "txtPlanYear"), year);
        TypeInto(Find<QLineEdit>(planner, "txtPlanDays"), days);
        QTest::mouseClick(Find<QPushButton>(planner, "cmdPlanCalculate"), Qt::LeftButton);
    }
};

// Empty cells are kept as empty strings, so a row is compared with its full number of columns.
QStringList RowTexts(QTreeWidgetItem* item) {
    QStringList cells;
    for (int column = 0; column < item->columnCount(); ++column) cells << item->text(column);
    return cells;
}

}  // namespace

// The tests drive one main window and the planner it opens. The entry of the difference tab
// decides the calendar's marks and the plan, and a run chosen in the planner goes back to the
// calendar as selection and leave marks.
class TestLeavePlanner : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void holidayOfTheChosenEntryIsMarkedAndNamed() {
        PlannerWindow w;
        QVERIFY(w.ok);
        // The entry is set on the difference tab before the calendar is shown; marks and tips are
        // then read for it.
        w.ChooseEntry("Bayern");
        w.ShowCalendarAt("01.01.2026");
        // 06.01.2026 (a Tuesday, not selected) is a holiday in Bayern.
        QCOMPARE(w.CellColour("06.01.2026"), MarkTint(CalendarMark::Holiday));
        const QString hover = w.HoverText("06.01.2026");
        QVERIFY2(hover.contains(QStringLiteral("Heiligen drei Könige")), qPrintable(hover));
        QVERIFY2(hover.contains(QStringLiteral("gesetzlicher Feiertag in Bayern")),
                 qPrintable(hover));
        // The Monday before it bridges to the weekend.
        QCOMPARE(w.CellColour("05.01.2026"), MarkTint(CalendarMark::Bridging));
        QVERIFY(w.HoverText("05.01.2026").startsWith(QStringLiteral("Brückentag vor")));

        // Another entry on the difference tab: the marks follow at once.
        w.ChooseEntry("Berlin");
        // In Berlin 06.01. is no statutory holiday but is still a known day, so it keeps a mark of
        // another kind. The Monday then has no holiday to bridge to and loses its mark altogether.
        QCOMPARE(w.CellColour("06.01.2026"), MarkTint(CalendarMark::Catalogue));
        QVERIFY(!w.HoverText("06.01.2026").contains(QStringLiteral("gesetzlicher")));
        QCOMPARE(w.calendar->markOn(D("05.01.2026")), std::nullopt);
    }

    void marksFollowTheLawByYearTickBox() {
        PlannerWindow w;
        QVERIFY(w.ok);
        w.ChooseEntry("Hessen");
        // Buß- und Bettag was kept in Hessen until 1994; the fixed table has no such day.
        const qw::Day dayOfPrayer = D("16.11.1994");
        w.ShowCalendarAt("01.11.1994");
        // Only the holiday mark is ruled out here, since the day may carry a mark of another kind.
        QVERIFY(w.calendar->markOn(dayOfPrayer) != CalendarMark::Holiday);

        // The tick box is clicked with the mouse, so its tab has to be in front.
        w.window->Tabs()->setCurrentIndex(FrmMain::kDiffTab);
        QTest::mouseClick(Find<QCheckBox>(&w.tab(), "chkLawByYear"), Qt::LeftButton);
        QVERIFY(Find<QCheckBox>(&w.tab(), "chkLawByYear")->isChecked());
        w.ChooseEntry("Hessen");
        w.ShowCalendarAt("01.11.1994");
        QCOMPARE(w.calendar->markOn(dayOfPrayer), CalendarMark::Holiday);
        QVERIFY(
            w.HoverText("16.11.1994").contains(QStringLiteral("gesetzlicher Feiertag in Hessen")));

        // Unticked again: back to the fixed table at once.
        w.window->Tabs()->setCurrentIndex(FrmMain::kDiffTab);
        QTest::mouseClick(Find<QCheckBox>(&w.tab(), "chkLawByYear"), Qt::LeftButton);
        // Asks the calendar for the mark directly, without going back to its tab: the marks must
        // change by the click alone.
        QVERIFY(w.calendar->markOn(dayOfPrayer) != CalendarMark::Holiday);
    }

    void toolTipsInEnglish() {
        // The language is changed after init() and before the window is built, so the window
        // starts in English. 04.06.2026 is Fronleichnam, 60 days after Easter Sunday on 05.04.,
        // and a holiday in Hessen.
        SetAppLanguage(qw::Language::English);
        PlannerWindow w;
        w.ChooseEntry("Hessen");
        w.ShowCalendarAt("01.06.2026");
        QVERIFY(w.HoverText("04.06.2026").contains(QStringLiteral("public holiday in Hessen")));
    }

    void plannerShowsTheBestPlanAndSelectsARun() {
        PlannerWindow w;
        w.ChooseEntry("Bayern");
        w.ShowCalendarAt("15.03.2026");
        FrmLeavePlanner* planner = w.OpenPlanner();
        // The calendar stands in March 2026, and the planner opens with that year and the chosen
        // entry filled in.
        QCOMPARE(Find<QLineEdit>(planner, "txtPlanYear")->text(), QStringLiteral("2026"));
        QCOMPARE(Find<QLabel>(planner, "lblPlanEntryName")->text(), QStringLiteral("Bayern"));
        w.Plan(planner, QStringLiteral("2026"), QStringLiteral("4"));

        // As on the command line: four runs, 17 days off for 4 leave days.
        auto* runs = Find<QTreeWidget>(planner, "lvwPlanRuns");
        // Four runs and the row with the totals, which comes last.
        QCOMPARE(runs->topLevelItemCount(), 5);
        // The columns are first day, last day, leave days, days off and the leave dates.
        // 01.01.2026 is a Thursday, so leave on Friday joins it to the weekend: 4 days off for 1
        // leave day.
        QCOMPARE(RowTexts(runs->topLevelItem(0)),
                 (QStringList{"01.01.2026", "04.01.2026", "1", "4", "02.01.2026"}));
        QCOMPARE(RowTexts(runs->topLevelItem(4)), (QStringList{"Summe", "", "4", "17", ""}));
        QVERIFY(Find<QTreeWidget>(planner, "lvwBestSingle")->topLevelItemCount() >= 10);

        // Choosing the Easter run selects it in the calendar and marks its leave day.
        runs->setFocus();
        // Item rectangles are in the coordinates of the viewport, so the click goes to the
        // viewport and not to the tree itself. Index 1 is the second run.
        const QRect row = runs->visualItemRect(runs->topLevelItem(1));
        QTest::mouseClick(runs->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        // Thursday 02.04. is the leave day; Karfreitag, the weekend and Ostermontag follow, which
        // makes 5 days off. With the 4 of the first run that leaves 8 of the 17 to the other two.
        QCOMPARE(w.calendar->selectionStart(), D("02.04.2026"));
        QCOMPARE(w.calendar->selectionEnd(), D("06.04.2026"));
        QCOMPARE(w.calendar->markOn(D("02.04.2026")), std::optional(CalendarMark::Leave));
        QVERIFY(w.HoverText("02.04.2026").contains(QStringLiteral("Urlaubstag")));
        QVERIFY(Find<QLabel>(w.window.get(), "lblLegendLeave")->isVisibleTo(w.window.get()));

        // The entry changed on the difference tab: the plan is computed anew for it.
        w.ChooseEntry("Hessen");
        // The planner is still open and its button is not clicked again. Hessen also reaches 17
        // days with 4 leave days, so it is the name that tells the two entries apart.
        QCOMPARE(Find<QLabel>(planner, "lblPlanEntryName")->text(), QStringLiteral("Hessen"));
        QCOMPARE(planner->Plan()->freeDays, 17);
        w.Plan(planner, QStringLiteral("2026"), QStringLiteral("7"));
        QCOMPARE(planner->Plan()->freeDays, 29);

        // Closing the window takes the leave marks away.
        planner->close();
        QVERIFY(w.calendar->leaveDays().empty());
        // Only the leave mark has to go; the day may get back a mark of another kind. The list of
        // leave days, checked before, must be empty.
        QVERIFY(w.calendar->markOn(D("02.04.2026")) != std::optional(CalendarMark::Leave));
        QVERIFY(!Find<QLabel>(w.window.get(), "lblLegendLeave")->isVisibleTo(w.window.get()));
    }

    void badInputIsRefusedAndThePlanKept() {
        PlannerWindow w;
        FrmLeavePlanner* planner = w.OpenPlanner();
        w.Plan(planner, QStringLiteral("2026"), QStringLiteral("4"));
        // The good plan is the yardstick: after each refused input the planner must still hold
        // this number of days and the year 2026.
        const int freeDays = planner->Plan()->freeDays;
        struct Case {
            const char* year;
            const char* days;
            const char* message;
        };
        // A year below the range, one that is no number, days above the range, and an empty field,
        // which is refused and not read as 0 days.
        const Case cases[] = {{"99", "4", "Bitte ein Jahr von 100 bis 9999 eingeben!"},
                              {"20x6", "4", "Bitte ein Jahr von 100 bis 9999 eingeben!"},
                              {"2026", "61", "Bitte 0 bis 60 Urlaubstage eingeben!"},
                              {"2026", "", "Bitte 0 bis 60 Urlaubstage eingeben!"}};
        for (const Case& c : cases) {
            // The record of dialogs grows over the whole test. It is emptied for each case so that
            // the count of 1 and front() refer to this input alone.
            w.dialogs.shown.clear();
            w.Plan(planner, QString::fromUtf8(c.year), QString::fromUtf8(c.days));
            QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 1);
            QCOMPARE(w.dialogs.shown.front().text, QString::fromUtf8(c.message));
            QCOMPARE(w.dialogs.shown.front().title, QStringLiteral("Urlaubsplaner"));
            QCOMPARE(planner->Plan()->freeDays, freeDays);
            QCOMPARE(planner->Plan()->year, 2026);
        }
    }

    // Enter on a bad value says so once and leaves the focus in the field to mend it.
    void enterOnABadValueAsksOnceAndKeepsTheField_data() {
        // The first column holds the object name of the field, by which the test finds it; the
        // second holds a value just outside that field's range.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("year") << "txtPlanYear"
                              << "99";
        QTest::newRow("days") << "txtPlanDays"
                              << "61";
    }
    void enterOnABadValueAsksOnceAndKeepsTheField() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        PlannerWindow w;
        FrmLeavePlanner* planner = w.OpenPlanner();
        w.Plan(planner, QStringLiteral("2026"), QStringLiteral("4"));
        // Emptied after the good plan, so that only messages caused by the Enter key are counted.
        w.dialogs.shown.clear();
        auto* edit = Find<QLineEdit>(planner, field.toUtf8().constData());
        // The typing helpers below take no widget, so the click decides which field receives the
        // text and the Enter key.
        ClickOn(edit);
        QVERIFY(ReplaceText(typed));
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(w.dialogs.Count(QStringLiteral("message")), 1);
        // The focus must still be in the field after the message has been answered, so the user
        // can type the right value at once.
        QVERIFY(HasKeyboardFocus(edit));
        QCOMPARE(planner->Plan()->year, 2026);
    }

    void copiesAndSavesTheReport() {
        PlannerWindow w;
        w.ChooseEntry("Bayern");
        FrmLeavePlanner* planner = w.OpenPlanner();
        w.Plan(planner, QStringLiteral("2026"), QStringLiteral("4"));
        QTest::mouseClick(Find<QPushButton>(planner, "cmdPlanToClipboard"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Urlaubsplan 2026: Bayern, 4 Urlaubstage\r\n")));
        // The columns are parted by tabs and the lines end in CR LF. The two empty cells of the
        // totals row remain as a double tab after "Summe" and a tab at the end of the line.
        QVERIFY(copied.contains(QStringLiteral("\r\nSumme\t\t4\t17\t\r\n")));

        const QString file = TestDir() + QStringLiteral("/plan.txt");
        // A file left from an earlier run would let the test pass without anything being saved.
        QFile::remove(file);
        // Queued before the click, because the save button asks for the file name at once and the
        // fixture answers from this list.
        w.dialogs.saveAnswers.push_back(file);
        QTest::mouseClick(Find<QPushButton>(planner, "cmdPlanSave"), Qt::LeftButton);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The file is read without text mode, so the line ends are compared byte for byte. It must
        // hold the clipboard text in Windows-1252.
        QCOMPARE(bytes, QByteArray::fromStdString(qw::ToWindows1252(copied.toStdString())));
        // In Windows-1252 the "ä" is the single byte E4; in UTF-8 it would be two bytes and this
        // search would find nothing.
        QVERIFY(bytes.contains("Zeitr\xe4ume"));
    }

    void everythingFitsInBothLanguages() {
        for (const auto language : {qw::Language::German, qw::Language::English}) {
            // Set before the window is built, so every round measures a fresh window with the
            // texts of its own language.
            SetAppLanguage(language);
            PlannerWindow w;
            w.window->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
            FrmLeavePlanner* planner = w.OpenPlanner();
            w.Plan(planner, QStringLiteral("2026"), QStringLiteral("10"));
            // Lets the event loop run, so that pending layout changes are done before the widths
            // are measured.
            QTest::qWait(10);
            for (QWidget* root :
                 {static_cast<QWidget*>(w.window.get()), static_cast<QWidget*>(planner)}) {
                for (QLabel* label : root->findChildren<QLabel*>()) {
                    // A hidden label cannot be cut off on screen, and one with word wrap may be
                    // narrower than its hint because it grows in height instead.
                    if (!label->isVisibleTo(root) || label->wordWrap()) continue;
                    QVERIFY2(
                        label->width() >= label->sizeHint().width(),
                        qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
                }
            }
            auto* button = Find<QPushButton>(w.window.get(), "cmdPlanLeave");
            QVERIFY(button->width() >= button->sizeHint().width());
            // The calendar must keep its least height in both languages, so longer texts around it
            // may not squeeze it.
            QVERIFY(w.calendar->height() >= w.calendar->minimumSizeHint().height());
        }
    }
};

// Makes the main() with a QApplication, which the widgets, the clipboard and the tool tips need.
QTEST_MAIN(TestLeavePlanner)
#include "test_leave_planner.moc"

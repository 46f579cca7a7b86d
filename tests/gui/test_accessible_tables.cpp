// What a screen reader is told about the calendar and the lists: tables of cells with their
// names, selected and focused states, and no hidden sort column.

#include <QAccessible>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "gui/app/range_calendar.h"
#include "gui/difference/overview_list_view.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// Qt creates the interface at the first query and keeps it in its own cache, so the tests must not
// delete it. The result is null when Qt has no interface for the widget.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Ends the whole program when the widget has no table interface, since no later check would mean
// anything. QVERIFY cannot do this here: on failure it leaves its function with a bare return,
// which a function that returns a pointer does not allow.
QAccessibleTableInterface* Table(QWidget* widget) {
    QAccessibleInterface* iface = Accessible(widget);
    if (iface == nullptr || iface->tableInterface() == nullptr)
        qFatal("%s is no accessible table", qPrintable(widget->objectName()));
    return iface->tableInterface();
}

QString Name(QAccessibleInterface* iface) {
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Clicks the middle of the tab as a user would, so the page and the focus change the way they do
// in real use. A failing QCOMPARE returns from this helper, not from the calling test.
void ShowTab(FrmMain& window, int tab) {
    QTabBar* bar = window.Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    QCOMPARE(window.Tabs()->currentIndex(), tab);
}

}  // namespace

// Qt Test calls init() before each test function and before each data row. The pointer comparisons
// between cells rely on a table handing out the same interface object whenever the same cell is
// asked for.
class TestAccessibleTables : public QObject {
    Q_OBJECT
  private slots:
    // The expected names are German text, so the language is set before a test builds its widgets.
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    // Each row gives a grid size and a first month, then the table expected for them. The rows
    // differ in how the first and last weeks meet the edges of the shown months.
    void calendarIsATableOfWeeks_data() {
        QTest::addColumn<int>("monthRows");
        QTest::addColumn<int>("monthColumns");
        QTest::addColumn<int>("firstMonth");  // month number 1..12 of 2010
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<QString>("lastCell");
        QTest::addColumn<QString>("firstWeek");
        // False when the first Monday lies before the first shown month: the cell exists then, but
        // counts as off screen.
        QTest::addColumn<bool>("firstDrawn");
        // February 2010 starts on a Monday and ends on a Sunday: four whole weeks.
        QTest::newRow("whole weeks") << 1 << 1 << 2 << 4 << "Montag, 01. Februar 2010"
                                     << "Sonntag, 28. Februar 2010"
                                     << "KW 5" << true;
        // June 2010 starts on a Tuesday: the first row begins in May.
        QTest::newRow("weeks into other months") << 1 << 1 << 6 << 5 << "Montag, 31. Mai 2010"
                                                 << "Sonntag, 04. Juli 2010"
                                                 << "KW 22" << false;
        // Six months side by side are one run of weeks, 28.12.2009 to 04.07.2010.
        QTest::newRow("six months") << 2 << 3 << 1 << 27 << "Montag, 28. Dezember 2009"
                                    << "Sonntag, 04. Juli 2010"
                                    << "KW 53" << false;
    }

    // The row count follows from the weeks the shown months touch, not from the layout of the
    // grid. Six months in two rows of three run from 28.12.2009 to 04.07.2010, which is 189 days,
    // and 189 / 7 gives 27 rows.
    void calendarIsATableOfWeeks() {
        QFETCH(int, monthRows);
        QFETCH(int, monthColumns);
        QFETCH(int, firstMonth);
        QFETCH(int, rows);
        QFETCH(QString, firstCell);
        QFETCH(QString, lastCell);
        QFETCH(QString, firstWeek);
        QFETCH(bool, firstDrawn);
        RangeCalendar calendar;
        calendar.setMonthGrid(monthRows, monthColumns);
        // Months are numbered through from year 0 with January as 0, so February 2010 is 2010 * 12
        // + 2 - 1 = 24121.
        calendar.setFirstVisibleMonth(2010 * 12 + firstMonth - 1);
        QAccessibleTableInterface* table = Table(&calendar);
        QCOMPARE(Accessible(&calendar)->role(), QAccessible::Table);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(Accessible(&calendar)->childCount(), rows * 7);
        QCOMPARE(Name(table->cellAt(0, 0)), firstCell);
        QCOMPARE(Name(table->cellAt(rows - 1, 6)), lastCell);
        QCOMPARE(table->columnDescription(0), QStringLiteral("Montag"));
        QCOMPARE(table->columnDescription(6), QStringLiteral("Sonntag"));
        QCOMPARE(table->rowDescription(0), firstWeek);
        // One row past the end has to give null; the last valid row is rows - 1.
        QVERIFY(table->cellAt(rows, 0) == nullptr);
        // Days outside the shown months are there for the keyboard, but not drawn.
        QCOMPARE(table->cellAt(0, 0)->state().offscreen, !firstDrawn);
        // The second Monday lies inside the first shown month in all three data rows (08.02.,
        // 07.06. and 04.01.2010), so it has to be drawn.
        QVERIFY(!table->cellAt(1, 0)->state().offscreen);
        // Cells know their place, and the table knows them by it.
        QAccessibleInterface* cell = table->cellAt(2, 3);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 3);
        // Children are numbered row by row, seven to a row and without a header row, so this cell
        // is number 2 * 7 + 3 = 17. indexOfChild() and child() have to be the inverse of each
        // other.
        QCOMPARE(Accessible(&calendar)->indexOfChild(cell), 2 * 7 + 3);
        QCOMPARE(Accessible(&calendar)->child(2 * 7 + 3), cell);
    }

    // Fronleichnam, 03.06.2010, is a holiday in Bayern: the cell says so, as its tool tip does.
    void calendarCellsNameTheirDateAndMarksAndFollowTheKeyboard() {
        Started s;
        QVERIFY(s.ok);
        QVERIFY(ChooseFromList(Find<QComboBox>(&s.tab(), "cboHolidayRestriction"),
                               QStringLiteral("Bayern")));
        ShowTab(*s.window, FrmMain::kCalendarTab);
        auto* calendar = Find<RangeCalendar>(s.window.get(), "MonthView1");
        // The key presses below name no widget and go to whatever has the focus, so the click on
        // the tab must have moved it to the calendar.
        QVERIFY(HasKeyboardFocus(calendar));
        QCOMPARE(Name(Accessible(calendar)), QStringLiteral("Kalender"));
        // Today is framed in red on the screen and named so.
        QCOMPARE(Name(Accessible(calendar)->focusChild()),
                 QStringLiteral("Dienstag, 15. Juni 2010, heute"));
        // From today, 15.06.2010, two weeks back and two days on.
        for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right})
            QVERIFY(Press(key));
        // Up goes back a week and Right goes on a day: 15.06., 08.06., 01.06., 02.06., 03.06.
        const qw::Day corpusChristi = qw::ParseDateOrThrow("03.06.2010");
        QCOMPARE(calendar->value(), corpusChristi);

        QAccessibleInterface* focused = Accessible(calendar)->focusChild();
        QVERIFY(focused != nullptr);
        const QString name = Name(focused);
        QVERIFY2(name.startsWith(QStringLiteral("Donnerstag, 03. Juni 2010, Fronleichnam, ")),
                 qPrintable(name));
        QVERIFY2(name.contains(QStringLiteral("Bayern")), qPrintable(name));
        // The tool tip separates its entries with line breaks, which become commas in the name.
        // Comparing the full text keeps the two from drifting apart.
        QCOMPARE(name, QStringLiteral("Donnerstag, 03. Juni 2010, ") +
                           calendar->toolTipFor(corpusChristi)
                               .replace(QLatin1Char('\n'), QStringLiteral(", ")));
        QVERIFY(focused->state().focused);
        QVERIFY(focused->state().selected);
        QVERIFY(focused->state().selectable);

        // Shift+Right selects a second day, the bridging day, and moves the focus to it.
        QVERIFY(Press(Qt::Key_Right, Qt::ShiftModifier));
        // The focus child has to be asked for again after a key. The older interface still stands
        // for 03.06., which the checks below use to see that day lose the focus but stay selected.
        QAccessibleInterface* next = Accessible(calendar)->focusChild();
        QCOMPARE(
            Name(next),
            QStringLiteral("Freitag, 04. Juni 2010, Brückentag nach Fronleichnam (03.06.2010)"));
        QVERIFY(next->state().focused && next->state().selected);
        QVERIFY(!focused->state().focused);
        QVERIFY(focused->state().selected);
        QCOMPARE(Table(calendar)->selectedCellCount(), 2);
        // The selection is the two days; their neighbours are not selected.
        const int row = focused->tableCellInterface()->rowIndex();
        // Monday is column 0, so the selected Thursday and Friday are columns 3 and 4, and columns
        // 2 and 5 are the days on either side.
        QVERIFY(!Table(calendar)->cellAt(row, 2)->state().selected);  // Wednesday
        QVERIFY(!Table(calendar)->cellAt(row, 5)->state().selected);  // Saturday
        QVERIFY(Table(calendar)->cellAt(row, 4)->tableCellInterface()->isSelected());
    }

    void overviewListIsATableOfItsRows() {
        Started s;
        QVERIFY(s.ok);
        // A Monday to Sunday week with Ascension Day on 13.05., which is no workday. That leaves
        // 10., 11., 12. and 14.05., so there are four rows and row 3 is the 14th.
        s.Calculate(QStringLiteral("10.05.2010"), QStringLiteral("16.05.2010"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        auto* workdays = Find<OverviewListView>(overview, "lvwWorkdays");
        QAccessibleInterface* list = Accessible(workdays);
        QAccessibleTableInterface* table = Table(workdays);
        const int columns = workdays->model()->columnCount();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(list->childCount(), (4 + 1) * columns);  // the header row first
        QCOMPARE(list->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(Name(list->child(0)), table->columnDescription(0));
        QCOMPARE(table->columnDescription(0),
                 workdays->model()->headerData(0, Qt::Horizontal).toString());
        QCOMPARE(Name(table->cellAt(0, 0)), QStringLiteral("10.05.2010"));
        QCOMPARE(Name(table->cellAt(0, 1)), QStringLiteral("Montag, 10. Mai 2010"));
        QCOMPARE(Name(table->cellAt(3, 0)), QStringLiteral("14.05.2010"));
        QAccessibleInterface* cell = table->cellAt(2, 1);
        // Unlike in the calendar, the headers count as children here, so the cell at (row, column)
        // is child (row + 1) * columns + column.
        QCOMPARE(list->indexOfChild(cell), (2 + 1) * columns + 1);
        QCOMPARE(list->child((2 + 1) * columns + 1), cell);
        // Child 1 is the header of column 1, the column this cell stands in.
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0), list->child(1));

        // A click on the third row selects it; Down moves on to the fourth.
        const QRect third = workdays->visualRect(workdays->model()->index(2, 0));
        ClickOn(workdays->viewport(), third.center());
        QCOMPARE(table->selectedRows(), QList<int>{2});
        QVERIFY(table->isRowSelected(2));
        // The click fell on column 0, yet the cell in column 1 is selected as well: the list
        // selects whole rows. The focus, in contrast, belongs to a single cell.
        QVERIFY(cell->state().selected);
        QCOMPARE(list->focusChild(), table->cellAt(2, 0));
        QVERIFY(table->cellAt(2, 0)->state().focused);
        QVERIFY(Press(Qt::Key_Down));
        QCOMPARE(table->selectedRows(), QList<int>{3});
        // This is still the cell in row 2, which Down has left.
        QVERIFY(!cell->state().selected);
        QCOMPARE(Name(list->focusChild()), QStringLiteral("14.05.2010"));
        overview->hide();
    }

    // Millions of rows: numbered without overflow, and cells made only for what is asked.
    void overviewOfTheWholeRangeReachesItsLastRow() {
        Started s;
        QVERIFY(s.ok);
        s.Calculate(QStringLiteral("01.01.0100"), QStringLiteral("31.12.9999"));
        FrmOverviewDiff* overview = s.tab().OverviewWindow();
        overview->show();
        auto* sundays = Find<OverviewListView>(overview, "lvwSundays");
        QAccessibleTableInterface* table = Table(sundays);
        const int rows = sundays->model()->rowCount();
        // Some 9900 years of about 52.18 weeks give roughly 516,000 Sundays. The check makes sure
        // the list is large enough for this test to mean something.
        QVERIFY(rows > 500000);
        QCOMPARE(table->rowCount(), rows);
        QAccessibleInterface* last = table->cellAt(rows - 1, 0);
        QCOMPARE(Name(last), QStringLiteral("26.12.9999"));
        // The last row is rows - 1, so (row + 1) * columns + column with column 0 comes down to
        // rows * columns.
        QCOMPARE(Accessible(sundays)->indexOfChild(last), rows * table->columnCount());
        overview->hide();
    }

    void holidayListLeavesOutItsSortColumn() {
        Started s;
        QVERIFY(s.ok);
        ShowTab(*s.window, FrmMain::kHolidayTab);
        auto* list = Find<QTreeView>(s.window.get(), "lvwFeiertage");
        // The model does have column 4, and the view hides it. Without that, the checks below
        // would prove nothing.
        QVERIFY(list->isColumnHidden(4));
        QAccessibleInterface* iface = Accessible(list);
        QAccessibleTableInterface* table = Table(list);
        const int rows = list->model()->rowCount();
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), 4);
        // The step from one row to the next is the four visible columns, with the header row
        // counted as one more row.
        QCOMPARE(iface->childCount(), (rows + 1) * 4);
        QStringList headers;
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(Name(iface->child(column)), table->columnDescription(column));
            headers << table->columnDescription(column);
        }
        QCOMPARE(headers, (QStringList{QStringLiteral("Datum"), QStringLiteral("Tag"),
                                       QStringLiteral("Name"), QStringLiteral("Beschreibung")}));
        // Row 0 (01.01.2010): four cells, none of them the hidden "20100101".
        QCOMPARE(Name(table->cellAt(0, 0)), QStringLiteral("01.01.2010"));
        QCOMPARE(Name(table->cellAt(0, 2)), QStringLiteral("Neujahr"));
        // Child 4 + 3 = 7 ends row 0 and child 8 begins row 1. Were the hidden column counted, the
        // step would be 5 and child 8 would be row 0, column 3.
        QCOMPARE(Name(iface->child(4 + 3)), Name(table->cellAt(0, 3)));
        QCOMPARE(Name(iface->child(2 * 4)), Name(table->cellAt(1, 0)));
        // Column 4 exists in the model but lies past the edge of the table.
        QVERIFY(table->cellAt(0, 4) == nullptr);

        // The focus goes to the cell of the clicked row, in the numbering of the table shown.
        const QModelIndex fifth = list->model()->index(4, 2);
        ClickOn(list->viewport(), list->visualRect(fifth).center());
        QAccessibleInterface* focused = iface->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), 4);
        QCOMPARE(Name(focused), fifth.data().toString());
        // The click was in column 2 and the focus keeps that column: (4 + 1) * 4 + 2 = 22.
        QCOMPARE(iface->indexOfChild(focused), (4 + 1) * 4 + 2);
        QCOMPARE(table->selectedRows(), QList<int>{4});
    }
};

// The Q_OBJECT class is defined in a source file, so the output of moc has to be included after
// it.
QTEST_MAIN(TestAccessibleTables)
#include "test_accessible_tables.moc"

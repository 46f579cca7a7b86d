// The holiday tab driven as a user would: year field, list, header clicks, context menu,
// exports, search and the holiday navigation.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "engine/core/windows1252.h"
#include "engine/holidayviews/holiday_list.h"
#include "engine/holidayviews/holiday_list_export.h"
#include "engine/holidayviews/holiday_list_sort.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/common/filtered_line_edit.h"
#include "gui/holidayviews/holiday_tab.h"
#include "gui/support/keyboard_user.h"
// GCC 12 at -O3 sees a false "maybe uninitialized" in the optional<QString> answers.
#include "gui/support/scripted_dialogs.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

const QColor kGreen(0, 128, 0);

struct ModalSeen {
    bool opened = false;
    QString title;
    QString name;  // txtName of the details window
};

// Runs `inspect` on the next modal window and closes it; call processEvents afterwards so
// that a window that never opened is noticed too.
std::shared_ptr<ModalSeen> CatchNextModal() {
    auto seen = std::make_shared<ModalSeen>();
    QTimer::singleShot(0, [seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        seen->opened = true;
        seen->title = modal->windowTitle();
        if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("txtName"))) {
            seen->name = name->text();
        }
        modal->close();
    });
    return seen;
}

QString Cell(QTreeView* list, int row, int column) {
    return list->model()->index(row, column).data().toString();
}

int FindRow(QTreeView* list, const QString& name) {
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (Cell(list, row, 2) == name) return row;
    }
    return -1;
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

class TestHolidayTab : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmMain> main_;
    HolidayTab* tab_ = nullptr;
    QTreeView* list_ = nullptr;
    QLineEdit* year_ = nullptr;
    QTemporaryDir dir_;

    void Open(QDate today) {
        SetNowForTesting(QDateTime(today, QTime(10, 0)));
        main_ = std::make_unique<FrmMain>();
        tab_ = main_->holidayTab();
        list_ = main_->findChild<QTreeView*>(QStringLiteral("lvwFeiertage"));
        year_ = main_->findChild<QLineEdit*>(QStringLiteral("txtFeiertage"));
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        main_->Tabs()->setCurrentIndex(FrmMain::kHolidayTab);
        tab_->InitialiseForToday();
    }

    void ShowYear(const QString& year) {
        year_->setText(year);
        tab_->FillHolidayList();
    }

    QString Label(const char* name) const {
        return main_->findChild<QLabel*>(QLatin1String(name))->text();
    }

    void ClickHeader(int column) {
        QHeaderView* header = list_->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    void Select(int row) {
        list_->selectionModel()->setCurrentIndex(
            list_->model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    QList<int> SelectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
            rows.push_back(index.row());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    void Trigger(const char* action) {
        auto* found = main_->findChild<QAction*>(QLatin1String(action));
        QVERIFY2(found != nullptr, action);
        found->trigger();
    }

    // The engine's rows of a year in a given order: what the CLI writes for that order.
    static std::vector<qw::HolidayListRow> EngineRows(int year, QDate today) {
        return qw::FillHolidayList(year, qw::Language::German, DayFromQDate(today)).rows;
    }

  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        QVERIFY(dir_.isValid());
    }
    void cleanup() {
        main_.reset();
        SetNowForTesting(std::nullopt);
    }

    void listOfTheCurrentYearInDateOrderWithTodayGreen() {
        Open(QDate(2010, 1, 1));
        QCOMPARE(year_->text(), QStringLiteral("2010"));
        // 68 catalogue rows and the one Friday the 13th of 2010 (August).
        QCOMPARE(list_->model()->rowCount(), 69);
        QCOMPARE(list_->model()->columnCount(), 5);
        QVERIFY(list_->isColumnHidden(4));
        QCOMPARE(list_->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("SortDummy"));
        for (int row = 1; row < 69; ++row) QVERIFY(Cell(list_, row - 1, 4) <= Cell(list_, row, 4));
        QCOMPARE(Cell(list_, 0, 0), QStringLiteral("01.01.2010"));
        QCOMPARE(Cell(list_, 0, 1), QStringLiteral("Freitag"));
        QCOMPARE(Cell(list_, 0, 2), QStringLiteral("Neujahr"));
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20100101"));
        const int friday = FindRow(list_, QStringLiteral("Freitag der 13."));
        QCOMPARE(Cell(list_, friday, 0), QStringLiteral("13.08.2010"));
        QCOMPARE(Cell(list_, friday, 3), QString());

        for (int column = 0; column < 5; ++column) {
            QCOMPARE(list_->model()->index(0, column).data(Qt::ForegroundRole).value<QColor>(),
                     kGreen);
            QVERIFY(!list_->model()->index(1, column).data(Qt::ForegroundRole).isValid());
        }
        QCOMPARE(Label("lblNationalCalendar"),
                 QString::fromUtf8("69 deutsche Feiertage berücksichtigt!"));
        QCOMPARE(tab_->AltHolidayCaption(), QStringLiteral("Heute: Neujahr (01.01.2010)"));
        QCOMPARE(Label("lblSchaltjahr"), QStringLiteral("Schaltjahr: Nein (Februar = 28 Tage)"));
        QVERIFY(list_->columnWidth(2) > list_->fontMetrics().horizontalAdvance(
                                            QStringLiteral("Eisheiligen: kalte Sophie")));
    }

    void onlyTheFirstCatalogueEntryOfTodayIsGreen() {
        // 14.02.2024: Valentinstag comes before Aschermittwoch in the catalogue.
        Open(QDate(2024, 2, 14));
        QCOMPARE(Label("lblSchaltjahr"), QStringLiteral("Schaltjahr: Ja (Februar = 29 Tage)"));
        const int valentine = FindRow(list_, QStringLiteral("Valentinstag"));
        const int ash = FindRow(list_, QStringLiteral("Aschermittwoch"));
        QCOMPARE(list_->model()->index(valentine, 2).data(Qt::ForegroundRole).value<QColor>(),
                 kGreen);
        QVERIFY(!list_->model()->index(ash, 2).data(Qt::ForegroundRole).isValid());
        QCOMPARE(tab_->AltHolidayCaption(), QStringLiteral("Heute: Valentinstag (14.02.2024)"));

        // Another year has no green row, and its note is the count.
        ShowYear(QStringLiteral("2026"));
        QCOMPARE(list_->model()->rowCount(), 71);  // three Fridays the 13th
        for (int row = 0; row < 71; ++row) {
            QVERIFY(!list_->model()->index(row, 0).data(Qt::ForegroundRole).isValid());
        }
        QCOMPARE(tab_->AltHolidayCaption(),
                 QString::fromUtf8("71 deutsche Feiertage berücksichtigt!"));
    }

    void countLabelAlternatesOnlyWhileTheTabIsCurrent() {
        Open(QDate(2010, 1, 1));
        auto* timer = main_->findChild<QTimer*>(QStringLiteral("tmrHolidayShow"));
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->interval(), 2000);
        QVERIFY(timer->isActive());
        QCOMPARE(QApplication::focusWidget(), year_);
        main_->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        QVERIFY(!timer->isActive());
        main_->Tabs()->setCurrentIndex(FrmMain::kHolidayTab);
        QVERIFY(timer->isActive());

        timer->setInterval(20);  // the period is checked above; the ticks need not take 2 s
        const QString count = QString::fromUtf8("69 deutsche Feiertage berücksichtigt!");
        const QString note = QStringLiteral("Heute: Neujahr (01.01.2010)");
        QTRY_COMPARE(Label("lblNationalCalendar"), count);
        QTRY_COMPARE(Label("lblNationalCalendar"), note);
        QTRY_COMPARE(Label("lblNationalCalendar"), count);
        // The alternation goes on across a rebuild.
        tab_->FillHolidayList();
        QTRY_COMPARE(Label("lblNationalCalendar"), note);
    }

    void headerClicksShareOneDirection() {
        Open(QDate(2010, 6, 1));
        // "Tag" right after a rebuild: descending alphabetical, not the order of the week.
        ClickHeader(1);
        QStringList seen;
        for (int row = 0; row < list_->model()->rowCount(); ++row) {
            const QString day = Cell(list_, row, 1);
            if (seen.isEmpty() || seen.back() != day) seen.push_back(day);
        }
        QCOMPARE(seen, QStringList({"Sonntag", "Samstag", "Montag", "Mittwoch", "Freitag",
                                    "Donnerstag", "Dienstag"}));
        ClickHeader(1);
        QCOMPARE(Cell(list_, 0, 1), QStringLiteral("Dienstag"));
        QCOMPARE(Cell(list_, list_->model()->rowCount() - 1, 1), QStringLiteral("Sonntag"));

        // "Datum" right after a rebuild: latest date first.
        tab_->FillHolidayList();
        ClickHeader(0);
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20101231"));
        ClickHeader(0);
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20100101"));
    }

    void greenRowStaysWithItsRowWhenSorted() {
        Open(QDate(2010, 11, 11));
        ClickHeader(2);
        const int martin =
            FindRow(list_, QString::fromUtf8("Sankt Martin / Karnevalsbeginn für das neue Jahr"));
        QCOMPARE(list_->model()->index(martin, 3).data(Qt::ForegroundRole).value<QColor>(), kGreen);
        QCOMPARE(list_->model()->index(0, 0).data(Qt::ForegroundRole).isValid(), martin == 0);
    }

    void yearFieldRebuildsOnlyFromAFourDigitYear() {
        Open(QDate(2010, 6, 1));
        QSignalSpy rebuilt(list_->model(), &QAbstractItemModel::modelReset);
        list_->setFocus();
        year_->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(year_->selectedText(), QStringLiteral("2010"));  // select-all on focus
        QCOMPARE(rebuilt.count(), 0);  // neither focus change rebuilt the list
        year_->clear();
        QTest::keyClicks(year_, QStringLiteral("2011"));
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20110101"));
        QTest::keyClick(year_, Qt::Key_5);
        QCOMPARE(year_->text(), QStringLiteral("2011"));  // a fifth character is refused

        // Numbers that are no year never bring the program down: the list stays.
        const QString before = Cell(list_, 0, 0);
        auto* refused = main_->findChild<QLabel*>(QStringLiteral("lblYearRefused"));
        QVERIFY(refused != nullptr);
        const int rows = list_->model()->rowCount();
        for (const char* text : {"2e10", "-200", "0099", "1,5e", "+999", "abcd"}) {
            // Pasted: typed, the letters and signs would not even get in.
            QApplication::clipboard()->setText(QLatin1String(text));
            year_->selectAll();
            QTest::keyClick(year_, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(year_->text(), QLatin1String(text));
            QCOMPARE(list_->model()->rowCount(), rows);
            QCOMPARE(Cell(list_, 0, 0), before);
            // ... and the field says why, to the eye and to a screen reader.
            QVERIFY2(refused->isVisible(), text);
            QCOMPARE(year_->accessibleDescription(),
                     QStringLiteral("Bitte ein Jahr von 100 bis 9999 eingeben!"));
        }
        // The refresh button with letters or an empty field changes nothing either.
        year_->setText(QString());
        QVERIFY(!refused->isVisible());  // nothing typed yet
        main_->findChild<QAbstractButton*>(QStringLiteral("cmdRefreshFeiertage"))->click();
        QCOMPARE(Cell(list_, 0, 0), before);
        QCOMPARE(QApplication::focusWidget(), year_);
        QVERIFY(refused->isVisible());

        // Leaving the field validates it.
        year_->setText(QStringLiteral("1949"));
        list_->setFocus();
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("19490101"));
        QCOMPARE(FindRow(list_, QStringLiteral("Tag der Deutschen Einheit")), -1);
        QVERIFY(!refused->isVisible());
        QVERIFY(year_->accessibleDescription().isEmpty());
    }

    // Typed keys other than digits beep and are dropped; a pasted year loses the blanks
    // around it rather than its last digit, and a longer text is refused, not cut.
    void yearFieldFiltersKeysAndTrimsPastes() {
        Open(QDate(2010, 6, 1));
        auto* field = qobject_cast<FilteredLineEdit*>(year_);
        QVERIFY(field != nullptr);
        QSignalSpy rejected(field, &FilteredLineEdit::keyRejected);
        ClickOn(year_);
        QVERIFY(ReplaceText(QStringLiteral("2a-0 26")));
        QCOMPARE(year_->text(), QStringLiteral("2026"));
        QCOMPARE(rejected.count(), 3);
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20260101"));

        for (const char* pasted : {" 2011", "2011 ", "\t2011\n"}) {
            QApplication::clipboard()->setText(QLatin1String(pasted));
            QVERIFY(Press(Qt::Key_A, Qt::ControlModifier));
            QVERIFY(Press(Qt::Key_V, Qt::ControlModifier));
            QCOMPARE(year_->text(), QStringLiteral("2011"));
            QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20110101"));
            year_->setText(QStringLiteral("2026"));
        }
        QApplication::clipboard()->setText(QStringLiteral("20111"));
        QVERIFY(Press(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(Press(Qt::Key_V, Qt::ControlModifier));
        QCOMPARE(year_->text(), QStringLiteral("2026"));
    }

    void aNewYearsListStartsAtItsTop() {
        Open(QDate(2010, 6, 1));
        list_->scrollToBottom();
        QVERIFY(list_->verticalScrollBar()->value() > 0);
        ClickOn(year_);
        QVERIFY(ReplaceText(QStringLiteral("2011")));
        QCOMPARE(Cell(list_, 0, 4), QStringLiteral("20110101"));
        QCOMPARE(list_->verticalScrollBar()->value(), 0);
    }

    // The context menu opens from the keyboard (Menu key, Shift+F10) under the selected row;
    // Enter opens the row's details as a double click does.
    void keyboardReachesTheMenuAndTheDetails() {
        Open(QDate(2010, 6, 1));
        auto* menu = main_->findChild<QMenu*>(QStringLiteral("mnuFileFeiertag"));
        ClickOn(list_->viewport(), list_->visualRect(list_->model()->index(2, 1)).center());
        QVERIFY(Press(Qt::Key_Down));
        QCOMPARE(SelectedRows(), QList<int>({3}));
        const QString name = Cell(list_, 3, 2);

        QVERIFY(Press(Qt::Key_F10, Qt::ShiftModifier));
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        // What the window system delivers for the Menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  list_->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(KeyReceiver(), &menuKey);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QCOMPARE(SelectedRows(), QList<int>({3}));

        const auto seen = CatchNextModal();
        QVERIFY(Press(Qt::Key_Return));
        QCoreApplication::processEvents();
        QVERIFY(seen->opened);
        QCOMPARE(seen->title, QStringLiteral("Details zu \"") + name + QLatin1Char('"'));
    }

    void exportsFollowTheOrderOnScreen() {
        const QDate today(2010, 6, 1);
        Open(today);
        ScriptedDialogs dialogs;
        ClickHeader(2);  // "Name", descending after the rebuild
        std::vector<qw::HolidayListRow> rows = EngineRows(2010, today);
        qw::SortHolidayRows(rows, qw::HolidayColumn::Name, qw::SortOrder::Descending);
        QCOMPARE(Cell(list_, 0, 2), QStringLiteral("Winteranfang"));

        main_->findChild<QAbstractButton*>(QStringLiteral("cmdCalendarToClipboard"))->click();
        const QString clip = QApplication::clipboard()->text();
        QCOMPARE(clip, QString::fromStdString(qw::HolidayListText(rows)));
        QVERIFY(clip.startsWith(QStringLiteral("21.12.2010\tDienstag\tWinteranfang\t\r\n")));
        QCOMPARE(clip.count(QStringLiteral("\r\n")), 69);
        QCOMPARE(QApplication::focusWidget(), year_);

        QApplication::clipboard()->clear();
        Trigger("mnuFeiertageToClipboard");
        QCOMPARE(QApplication::clipboard()->text(), clip);

        const QString txt = dir_.filePath(QStringLiteral("feiertage"));  // no extension added
        dialogs.saveAnswers.push_back(txt);
        main_->findChild<QAbstractButton*>(QStringLiteral("cmdSaveHolidays"))->click();
        const QByteArray bytes = ReadFile(txt);
        QCOMPARE(bytes.toStdString(), qw::HolidayListFileBytes(rows));
        QVERIFY(bytes.endsWith("\t\r\n\r\n") || bytes.endsWith(")\r\n\r\n"));
        QCOMPARE(bytes.count("\r\n"), 70);              // 69 lines and one empty line
        QVERIFY(bytes.contains("Bu\xDF- und Bettag"));  // Windows-1252
        // Or, by the dialog's second filter, UTF-8 with LF.
        dialogs.saveAnswers.push_back(txt);
        dialogs.saveFilterAnswers.push_back(1);
        main_->findChild<QAbstractButton*>(QStringLiteral("cmdSaveHolidays"))->click();
        QCOMPARE(ReadFile(txt).toStdString(),
                 qw::HolidayListFileBytes(rows, qw::TextFileEncoding::Utf8));
        QVERIFY(ReadFile(txt).contains("Bu\xC3\x9F- und Bettag\t"));
        QVERIFY(!ReadFile(txt).contains('\r'));

        // The .hol file: the question first; No writes nothing and opens no dialog.
        dialogs.yesNoAnswers.push_back(false);
        main_->findChild<QPushButton*>(QStringLiteral("cmdCreatOutlookImportFile"))->click();
        QCOMPARE(dialogs.Count(QStringLiteral("question")), 1);
        QCOMPARE(dialogs.Count(QStringLiteral("save")), 2);
        QCOMPARE(dialogs.shown.back().title, QStringLiteral("Hinweis"));
        QVERIFY(dialogs.shown.back().text.startsWith(QString::fromUtf8(
            "Diese Funktion erstellt eine Importdatei (.hol) der angezeigten Feiertage")));
        QVERIFY(dialogs.shown.back().text.endsWith(QString::fromUtf8("Möchten Sie fortfahren?")));

        const QString hol = dir_.filePath(QStringLiteral("feiertage.hol"));
        dialogs.yesNoAnswers.push_back(true);
        dialogs.saveAnswers.push_back(hol);
        tab_->WriteCalendarImportFile();
        // The shared save dialog opened with the name last chosen, and the .hol filter.
        QCOMPARE(dialogs.shown.back().kind, QStringLiteral("save"));
        QCOMPARE(dialogs.shown.back().title, txt);
        QCOMPARE(dialogs.shown.back().text, QStringLiteral("Outlook Import Datei (*.hol)|*.hol"));
        const QByteArray holBytes = ReadFile(hol);
        QCOMPARE(holBytes.toStdString(), qw::CalendarImportFileBytes(rows, qw::Language::German));
        QVERIFY(
            holBytes.startsWith("[Feiertag Deutschland / Kirchlicher Tag] 69\r\n"
                                "Winteranfang, 2010/12/21\r\n"));
        QVERIFY(
            holBytes.contains("\r\nSankt Martin - Karnevalsbeginn f\xFCr das neue Jahr, "
                              "2010/11/11\r\n"));
        QCOMPARE(holBytes.count("\r\n"), 71);

        // A cancelled save writes nothing, although a name is remembered.
        QFile::remove(hol);
        dialogs.yesNoAnswers.push_back(true);
        dialogs.saveAnswers.push_back(std::nullopt);
        tab_->WriteCalendarImportFile();
        QVERIFY(!QFile::exists(hol));

        // The iCalendar file: the shared save dialog with its own filter, events in the
        // order on screen.
        const QString ics = dir_.filePath(QStringLiteral("feiertage.ics"));
        dialogs.saveAnswers.push_back(ics);
        main_->findChild<QPushButton*>(QStringLiteral("cmdCreateICalendarFile"))->click();
        QCOMPARE(dialogs.shown.back().text, QStringLiteral("iCalendar (*.ics)|*.ics"));
        const QByteArray icsBytes = ReadFile(ics);
        QVERIFY(icsBytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(icsBytes.count("BEGIN:VEVENT"), 69);
        QVERIFY(icsBytes.indexOf("SUMMARY:Winteranfang") <
                icsBytes.indexOf("SUMMARY:Valentinstag"));
        QVERIFY(icsBytes.contains("X-WR-CALNAME:Feiertage 2010\r\n"));
    }

    void singleRowCopies() {
        Open(QDate(2010, 6, 1));
        const int friday = FindRow(list_, QStringLiteral("Freitag der 13."));
        Select(friday);
        Trigger("mnuCopySingleFeiertagToClipboard");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("13.08.2010"));
        Trigger("mnuCopyWholeLineFeiertagToClipboard");
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("13.08.2010\tFreitag\tFreitag der 13.\t"));
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("13.08.2010\tFreitag\tFreitag der 13.\t\r\n"));

        // Without a selected row the clipboard stays as it was.
        list_->selectionModel()->clearSelection();
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        Trigger("mnuCopySingleFeiertagToClipboard");
        Trigger("mnuCopyWholeLineFeiertagToClipboard");
        QTest::keyClick(list_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    }

    void rightClickSelectsTheRowUnderThePointerAndOpensTheMenu() {
        Open(QDate(2010, 6, 1));
        auto* menu = main_->findChild<QMenu*>(QStringLiteral("mnuFileFeiertag"));
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries.push_back(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        }
        QCOMPARE(entries, QStringList({"mnuShowDateInfo", "mnuCopySingleFeiertagToClipboard",
                                       "mnuCopyWholeLineFeiertagToClipboard",
                                       "mnuFeiertageToClipboard", "-", "mnuShowNextHoliday",
                                       "mnuShowPreviousHolidays", "-", "mnuSearchItem"}));
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Zeige in Datumsinfo"));

        const QRect third = list_->visualRect(list_->model()->index(2, 1));
        QTest::mouseClick(list_->viewport(), Qt::RightButton, {}, third.center());
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(SelectedRows(), QList<int>({2}));
        menu->close();

        // Beside the cells, where no row is: menu, selection as it was.
        for (int column = 0; column < 4; ++column) list_->setColumnWidth(column, 20);
        const QPoint beside(list_->viewport()->width() - 3, third.center().y());
        QVERIFY(!list_->indexAt(beside).isValid());
        Select(0);
        QTest::mouseClick(list_->viewport(), Qt::RightButton, {}, beside);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(SelectedRows(), QList<int>({0}));
        menu->close();
    }

    void showDateInfoSwitchesToTheDateInformationTab() {
        Open(QDate(2010, 6, 1));
        Select(FindRow(list_, QStringLiteral("Heiligabend")));
        Trigger("mnuShowDateInfo");
        QCOMPARE(main_->Tabs()->currentIndex(), static_cast<int>(FrmMain::kDateInfoTab));
        // The date field of the date-information tab, once that tab has one.
        if (auto* date = main_->findChild<QLineEdit*>(QStringLiteral("mskDateInfo"))) {
            QCOMPARE(date->text(), QStringLiteral("24.12.2010"));
        }
        auto* timer = main_->findChild<QTimer*>(QStringLiteral("tmrHolidayShow"));
        QVERIFY(!timer->isActive());
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("lower case name") << QStringLiteral("eisheiligen") << 5;
        QTest::newRow("hidden key") << QStringLiteral("1225") << 1;
        QTest::newRow("date column") << QStringLiteral(".12.") << -1;  // every December row
        QTest::newRow("asterisk is literal") << QStringLiteral("*") << 0;
        QTest::newRow("umlaut case") << QString::fromUtf8("MARIÄ") << 2;
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        Open(QDate(2010, 6, 1));
        if (expected < 0) {
            expected = 0;
            for (int row = 0; row < list_->model()->rowCount(); ++row) {
                expected += Cell(list_, row, 0).mid(2, 4) == QStringLiteral(".12.") ? 1 : 0;
            }
            QVERIFY(expected > 5);
        }
        Select(0);
        ScriptedDialogs dialogs;
        dialogs.inputAnswers.push_back(text);
        main_->findChild<QAbstractButton*>(QStringLiteral("cmdSearch"))->click();

        QCOMPARE(dialogs.shown.front().kind, QStringLiteral("input"));
        QCOMPARE(dialogs.shown.front().text,
                 QStringLiteral("Bitte Text eingeben nach dem gesucht werden soll:"));
        QCOMPARE(dialogs.shown.front().title, QStringLiteral("Suchen"));
        const auto& message = dialogs.shown.back();
        QCOMPARE(message.kind, QStringLiteral("message"));
        QCOMPARE(message.title, QStringLiteral("Suchen"));
        if (expected == 0) {
            QCOMPARE(message.icon, Dialogs::Icon::Warning);
            QCOMPARE(message.text,
                     QStringLiteral("Der eingebene Text konnte nicht gefunden werden!"));
        } else if (expected == 1) {
            QCOMPARE(message.icon, Dialogs::Icon::Information);
            QCOMPARE(message.text, QStringLiteral("1 Eintrag gefunden und markiert."));
        } else {
            QCOMPARE(message.icon, Dialogs::Icon::Information);
            QCOMPARE(message.text, QString::number(expected) +
                                       QString::fromUtf8(" Einträge gefunden und markiert."));
        }
        QCOMPARE(SelectedRows().size(), expected);
        QCOMPARE(list_->selectionMode(), QAbstractItemView::SingleSelection);
        if (text == QStringLiteral("1225")) {
            QCOMPARE(Cell(list_, SelectedRows().front(), 0), QStringLiteral("25.12.2010"));
        }
        if (text == QStringLiteral("eisheiligen")) {
            for (int row : SelectedRows()) QVERIFY(Cell(list_, row, 2).startsWith("Eisheiligen: "));
        }
    }

    void searchCancelledOrEmptyShowsNothing() {
        Open(QDate(2010, 6, 1));
        ScriptedDialogs dialogs;
        dialogs.inputAnswers.push_back(std::nullopt);
        dialogs.inputAnswers.push_back(QString());
        Trigger("mnuSearchItem");
        Trigger("mnuSearchItem");
        QCOMPARE(dialogs.Count(QStringLiteral("input")), 2);
        QCOMPARE(dialogs.Count(QStringLiteral("message")), 0);
    }

    void nextAndPreviousFromToday_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("preselected");  // name of a row selected beforehand
        QTest::addColumn<QString>("opened");       // name in the details window; "" none
        QTest::addColumn<QString>("selectedDate");
        // Today is 11.11.2010, Sankt Martin; Volkstrauertag 2010 is 14.11.
        const QString martin =
            QString::fromUtf8("Sankt Martin / Karnevalsbeginn für das neue Jahr");
        QTest::newRow("current year, next") << "2010" << true << ""
                                            << "Volkstrauertag"
                                            << "14.11.2010";
        QTest::newRow("current year, previous") << "2010" << false << "" << martin << "11.11.2010";
        QTest::newRow("past year keeps selection") << "2009" << true << "Nikolaus"
                                                   << "Nikolaus"
                                                   << "06.12.2009";
        QTest::newRow("past year, previous") << "2009" << false << "Nikolaus"
                                             << "Nikolaus"
                                             << "06.12.2009";
        QTest::newRow("past year, nothing selected") << "2009" << true << ""
                                                     << ""
                                                     << "";
        QTest::newRow("later year, next") << "2011" << true << ""
                                          << "Neujahr"
                                          << "01.01.2011";
        QTest::newRow("later year, previous") << "2011" << false << ""
                                              << ""
                                              << "";
    }
    void nextAndPreviousFromToday() {
        QFETCH(QString, year);
        QFETCH(bool, next);
        QFETCH(QString, preselected);
        QFETCH(QString, opened);
        QFETCH(QString, selectedDate);
        Open(QDate(2010, 11, 11));
        ShowYear(year);
        ClickHeader(2);  // sorted by name: the navigation works on date order all the same
        list_->selectionModel()->clearSelection();
        if (!preselected.isEmpty()) Select(FindRow(list_, preselected));

        const auto seen = CatchNextModal();
        Trigger(next ? "mnuShowNextHoliday" : "mnuShowPreviousHolidays");
        QCoreApplication::processEvents();
        QCOMPARE(seen->opened, !opened.isEmpty());
        if (!opened.isEmpty()) {
            QCOMPARE(seen->name, opened);
            QCOMPARE(seen->title, QStringLiteral("Details zu \"") + opened + QLatin1Char('"'));
            QCOMPARE(SelectedRows().size(), 1);
            QCOMPARE(Cell(list_, SelectedRows().front(), 0), selectedDate);
        } else {
            QVERIFY(SelectedRows().isEmpty());
        }
        // The list stays in date order.
        for (int row = 1; row < list_->model()->rowCount(); ++row) {
            QVERIFY(Cell(list_, row - 1, 4) <= Cell(list_, row, 4));
        }
        // And the next header click sorts descending again.
        ClickHeader(0);
        QVERIFY(Cell(list_, 0, 4).endsWith(QStringLiteral("1231")));
    }

    void doubleClickOpensTheDetailsOfTheRow() {
        Open(QDate(2010, 6, 1));
        const int row = FindRow(list_, QStringLiteral("1. Weihnachtstag"));
        list_->scrollTo(list_->model()->index(row, 0));
        const QPoint at = list_->visualRect(list_->model()->index(row, 1)).center();
        const auto seen = CatchNextModal();
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QVERIFY(seen->opened);
        QCOMPARE(seen->title, QStringLiteral("Details zu \"1. Weihnachtstag\""));
    }

    void englishCaptions() {
        SetAppLanguage(qw::Language::English);
        Open(QDate(2010, 6, 1));
        QCOMPARE(
            Label("lblNationalCalendar"),
            QStringLiteral("69 ") + QString::fromStdString(std::string(qw::Text(
                                        qw::TextId::HolidaysConsidered, qw::Language::English))));
        QCOMPARE(main_->findChild<QAbstractButton*>(QStringLiteral("cmdSaveHolidays"))->toolTip(),
                 QString::fromStdString(
                     std::string(qw::Text(qw::TextId::SaveToFile, qw::Language::English))));
        // Holiday names are German in every language.
        QCOMPARE(Cell(list_, 0, 2), QStringLiteral("Neujahr"));
    }
};

QTEST_MAIN(TestHolidayTab)
#include "test_holiday_tab.moc"

// Every text input typed into as a person does it: reached by a click or by Tab, every key
// sent to whatever has the focus at that moment. A control that drops the focus while it
// is typed into leaves a different text behind and fails here.

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "gui/main_window_fixture.h"
#include "gui/support/keyboard_user.h"
#include "gui/update/url_opener.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

void ShowTab(FrmMain& window, int index) {
    QTabBar* bar = window.Tabs()->tabBar();
    ClickOn(bar, bar->tabRect(index).center());
    QCOMPARE(window.Tabs()->currentIndex(), index);
}

}  // namespace

class TestKeyboardFocus : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void typingKeepsTheFocus_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("mode");  // the "bis"/"plus"/"minus" button clicked first
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const int diff = FrmMain::kDiffTab;
        const int holidays = FrmMain::kHolidayTab;
        const int info = FrmMain::kDateInfoTab;
        QTest::newRow("start date, click") << diff << 0 << "txtDatum1" << false << "01.01.2010"
                                           << "01.01.2010";
        QTest::newRow("start date, Tab") << diff << 0 << "txtDatum1" << true << "1/5/2010"
                                         << "1/5/2010";
        QTest::newRow("end date, click") << diff << 0 << "txtDatum2" << false << "01.01.2010"
                                         << "01.01.2010";
        QTest::newRow("end date, Tab") << diff << 0 << "txtDatum2" << true << "31.12.2011"
                                       << "31.12.2011";
        QTest::newRow("end date, letters dropped")
            << diff << 0 << "txtDatum2" << false << "0x1.01.-2010"
            << "01.01.2010";
        QTest::newRow("plus count, click") << diff << 1 << "txtPlusDays" << false << "125"
                                           << "125";
        QTest::newRow("plus count, Tab") << diff << 1 << "txtPlusDays" << true << "7"
                                         << "7";
        QTest::newRow("plus count, minus dropped") << diff << 1 << "txtPlusDays" << false << "-40"
                                                   << "40";
        QTest::newRow("minus count, click") << diff << 2 << "txtMinusDays" << false << "30"
                                            << "30";
        QTest::newRow("minus count, Tab") << diff << 2 << "txtMinusDays" << true << "365"
                                          << "365";
        QTest::newRow("subtractable days, click") << diff << 0 << "txtSubDays" << false << "12"
                                                  << "12";
        QTest::newRow("subtractable days, Tab") << diff << 0 << "txtSubDays" << true << "3"
                                                << "3";
        QTest::newRow("holiday year, click") << holidays << 0 << "txtFeiertage" << false << "2026"
                                             << "2026";
        QTest::newRow("holiday year, Tab") << holidays << 0 << "txtFeiertage" << true << "1999"
                                           << "1999";
        QTest::newRow("date info, click") << info << 0 << "mskDateInfo" << false << "24.12.2006"
                                          << "24.12.2006";
        QTest::newRow("date info, Tab") << info << 0 << "mskDateInfo" << true << "29.02.2000"
                                        << "29.02.2000";
    }
    void typingKeepsTheFocus() {
        QFETCH(int, tab);
        QFETCH(int, mode);
        QFETCH(QString, control);
        QFETCH(bool, byTab);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Started s;
        ShowTab(*s.window, tab);
        if (mode != 0) ClickOn(ModeButton(&s.tab(), mode));
        auto* field = Find<QLineEdit>(s.window.get(), control.toUtf8().constData());
        if (byTab) {
            QVERIFY2(TabInto(field), "Tab does not reach the field");
        } else {
            ClickOn(field);
            QVERIFY2(HasKeyboardFocus(field), "a click does not give the field the focus");
        }
        QVERIFY(ReplaceText(typed));
        QCOMPARE(field->text(), expected);
        QVERIFY2(HasKeyboardFocus(field), "the field lost the focus while it was typed into");
    }

    void enterInTheEndDateCalculates() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
        ClickOn(Find<DateLineEdit>(&tab, "txtDatum1"));
        QVERIFY(ReplaceText(QStringLiteral("15.06.2000")));
        ClickOn(txtDatum2);
        QVERIFY(ReplaceText(QStringLiteral("01.01.2010")));
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("3488"));
        QCOMPARE(s.window->Tabs()->currentIndex(), static_cast<int>(FrmMain::kDiffTab));
        QVERIFY(HasKeyboardFocus(txtDatum2));
    }

    void unitSelectorOpensOnEveryClickAndKeepsTheFocus() {
        Started s;
        DiffTab& tab = s.tab();
        auto* cboUnit = Find<QComboBox>(&tab, "cboUnit");
        ClickOn(ModeButton(&tab, 1));
        for (const char* unit : {"Monate", "Wochen", "Jahre", "Tage"}) {
            QVERIFY2(ChooseFromList(cboUnit, QString::fromUtf8(unit)), unit);
            QVERIFY2(HasKeyboardFocus(cboUnit), unit);
        }
        // Reached with Tab the list stays shut; Alt+Down opens it and the keys choose in it.
        QVERIFY(TabInto(cboUnit));
        QTest::qWait(20);
        QVERIFY(!cboUnit->view()->isVisible());
        QVERIFY(Press(Qt::Key_Down, Qt::AltModifier));
        QTRY_VERIFY(cboUnit->view()->isVisible());
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(cboUnit->currentText(), QStringLiteral("Wochen"));
        QVERIFY(HasKeyboardFocus(cboUnit));
        QVERIFY(!Find<QCheckBox>(&tab, "chkPMInWorkdays")->isEnabled());

        // Tab in the open list closes it and goes on.
        QVERIFY(Press(Qt::Key_Down, Qt::AltModifier));
        QTRY_VERIFY(cboUnit->view()->isVisible());
        QVERIFY(Press(Qt::Key_Tab));
        QTRY_VERIFY(!cboUnit->view()->isVisible());
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != nullptr && next != cboUnit && next != cboUnit->view());
        QCOMPARE(cboUnit->currentText(), QStringLiteral("Wochen"));
    }

    // The result frame's tools answer to their keys while the focus is in a date field,
    // and their tool tips name the keys.
    void resultToolsHaveShortcuts() {
        Started s;
        DiffTab& tab = s.tab();
        s.Calculate(QStringLiteral("01.01.2026"), QStringLiteral("31.12.2026"));
        auto* copy = Find<QPushButton>(&tab, "cmdDiffToClipboard");
        QVERIFY2(copy->toolTip().contains(QStringLiteral("Strg+Umschalt+C")) ||
                     copy->toolTip().contains(QStringLiteral("Ctrl+Shift+C")),
                 qPrintable(copy->toolTip()));
        QCOMPARE(copy->accessibleName(), QStringLiteral("zur Zwischenablage"));
        // A shortcut presses the button as a click would and lets it go a moment later.
        QApplication::clipboard()->clear();
        ClickOn(Find<DateLineEdit>(&tab, "txtDatum1"));
        QVERIFY(Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
        QTRY_VERIFY2(QApplication::clipboard()->text().contains(QStringLiteral("365")),
                     qPrintable(QApplication::clipboard()->text()));

        ClickOn(Find<DateLineEdit>(&tab, "txtDatum2"));
        QVERIFY(Press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier));
        QTRY_COMPARE(s.window->Tabs()->currentIndex(), static_cast<int>(FrmMain::kCalendarTab));
    }

    // Typing stops at the length of a date; a paste is kept whole so that it is refused
    // as a whole instead of being cut into another date.
    void dateFieldTakesTenTypedCharacters() {
        Started s;
        auto* field = Find<DateLineEdit>(&s.tab(), "txtDatum1");
        // At the start the focus waits in the start date with today selected: a date typed
        // at once replaces it.
        ActivateWindowOf(field);
        QVERIFY(HasKeyboardFocus(field));
        QVERIFY(Type(QStringLiteral("03.04.2005")));
        QCOMPARE(field->text(), QStringLiteral("03.04.2005"));
        ClickOn(field);
        QVERIFY(ReplaceText(QStringLiteral("15.06.2000")));
        QVERIFY(Press(Qt::Key_Home));
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Type(QStringLiteral("1.01")));
        QCOMPARE(field->text(), QStringLiteral("15.06.2000"));
        // A selection is replaced, so a full field is retyped after Ctrl+A.
        QVERIFY(ReplaceText(QStringLiteral("01.02.2003")));
        QCOMPARE(field->text(), QStringLiteral("01.02.2003"));
        // Alt+Down opens the calendar from the keyboard.
        QVERIFY(Press(Qt::Key_Down, Qt::AltModifier));
        QTRY_VERIFY(field->CalendarPopup() != nullptr && field->CalendarPopup()->isVisible());
        QVERIFY(Press(Qt::Key_Escape));
    }

    // The web link of the about tab is reached by Tab and opened by Enter.
    void homepageLinkByKeys() {
        Started s;
        ShowTab(*s.window, FrmMain::kAboutTab);
        auto* link = Find<QLabel>(s.window.get(), "lblHomepage");
        QVERIFY(TabInto(link));
        QVERIFY(HasKeyboardFocus(link));
        QStringList opened;
        SetUrlOpenerForTesting([&opened](const QString& url) {
            opened << url;
            return true;
        });
        QVERIFY(Press(Qt::Key_Return));
        SetUrlOpenerForTesting({});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.front(), link->toolTip());
    }

    // Tab walks the controls in the order they stand on the screen, the read-only result
    // fields and the tools of the result frame included.
    void tabFollowsTheScreen_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("difference") << static_cast<int>(FrmMain::kDiffTab) << "txtDatum1"
                                    << QStringList{"imgDate1",
                                                   "optDiff_0",
                                                   "txtDatum2",
                                                   "imgDate2",
                                                   "txtStartDate",
                                                   "txtEndDate",
                                                   "txtJahre",
                                                   "txtMonate",
                                                   "txtWeeks",
                                                   "txtErgebnis",
                                                   "txtStunden",
                                                   "txtMinuten",
                                                   "txtQuarters",
                                                   "txtWorkdays",
                                                   "txtCalendarWeeks",
                                                   "txtCountSaturdays",
                                                   "txtCountSundays",
                                                   "txtFeiertageErgebnis",
                                                   "txtBridgingDaysResult",
                                                   "cmdDiffToClipboard",
                                                   "cmdSaveDiffValues",
                                                   "cmdShowInCalendar",
                                                   "cmdDetails",
                                                   "cmdResetValues",
                                                   "txtHierarchical",
                                                   "cmdHistory",
                                                   "chkIncludeStartdate",
                                                   "chkPMInWorkdays",
                                                   "chkOnlyHolidaysNotSaturday",
                                                   "chkSixDayWeek",
                                                   "chkOnlyHolidaysNotSunday",
                                                   "chkShowCalcInfo",
                                                   "chkSubDays",
                                                   "txtSubDays",
                                                   "chkSaveValues",
                                                   "cboHolidayRestriction",
                                                   "cmdShowAllSelectedHolidays",
                                                   "chkLawByYear",
                                                   "cmdWorkingWeek",
                                                   "cmdTaxYear",
                                                   "cmdCalc",
                                                   "cmdCancel"};
        QTest::newRow("holidays") << static_cast<int>(FrmMain::kHolidayTab) << "txtFeiertage"
                                  << QStringList{"cmdSearch",
                                                 "cmdCalendarToClipboard",
                                                 "cmdSaveHolidays",
                                                 "cmdRefreshFeiertage",
                                                 "cmdCreatOutlookImportFile",
                                                 "cmdCreateICalendarFile",
                                                 "lvwFeiertage"};
    }
    void tabFollowsTheScreen() {
        QFETCH(int, tab);
        QFETCH(QString, from);
        QFETCH(QStringList, order);
        Started s;
        ShowTab(*s.window, tab);
        ClickOn(Find<QWidget>(s.window.get(), from.toUtf8().constData()));
        QStringList walked;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QVERIFY(Press(Qt::Key_Tab));
            walked.push_back(KeyReceiver()->objectName());
        }
        QCOMPARE(walked, order);
    }
};

QTEST_MAIN(TestKeyboardFocus)
#include "test_keyboard_focus.moc"

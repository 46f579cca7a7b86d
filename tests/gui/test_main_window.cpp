/*
 * Drives the main window with simulated keys, clicks and typing, and checks its captions, its ways
 * of closing, the switching between tabs and the focus. A test either builds a bare FrmMain or
 * takes a Started from the fixture, which brings the window, its difference tab and scripted
 * dialogs that record what was shown. Widgets are looked up by object name, so renaming one breaks
 * these tests only when they run. Language and settings are state shared by the whole process, so
 * init resets both before a test begins.
 */
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "gui/app/qt_translations.h"
#include "gui/main_window_fixture.h"
#include "gui/support/keyboard_user.h"

using namespace qw::gui;
using namespace qw::gui::test;

class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls a slot of this name before each test function. Without it, the English chosen
    // in englishCaptions and the settings stored by the closing tests would carry over into the
    // next test.
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void showsSixGermanTabCaptions() {
        FrmMain window;
        window.show();
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // A failed QVERIFY returns from the test function, so the lines below never use a null
        // pointer.
        QVERIFY(tabs != nullptr);
        const QStringList expected = {
            QStringLiteral("Datums-Differenz"), QStringLiteral("Feiertage"),
            QStringLiteral("Kalender"),         QStringLiteral("Datumsinfos"),
            QStringLiteral("Fristen"),          QString::fromUtf8("Über")};
        // The count is checked on its own because the loop would not notice a seventh tab.
        QCOMPARE(tabs->count(), 6);
        for (int i = 0; i < 6; ++i) QCOMPARE(tabs->tabText(i), expected[i]);
        QCOMPARE(window.windowTitle(), QStringLiteral("QW Date Calculator v3.5"));
    }

    void englishCaptions() {
        SetAppLanguage(qw::Language::English);
        FrmMain window;
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Official holidays"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Dateinfo"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Deadlines"));
    }

    void escapeClosesTheWindow() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The key goes to the page inside the tab widget, not to the window, so the test passes
        // only if Escape pressed down there still closes the window.
        QTest::keyClick(window.Tabs()->currentWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void altF4ClosesTheWindow() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A simulated key is handed straight to the widget and never reaches a window manager, so
        // the closing has to come from the program's own handling of Alt+F4.
        QTest::keyClick(window.Tabs(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }

    void pictureButtonsSwitchToTheCalendar() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum1 = Find<DateLineEdit>(&tab, "txtDatum1");
        auto* imgDate1 = Find<QPushButton>(&tab, "imgDate1");
        auto* imgDate2 = Find<QPushButton>(&tab, "imgDate2");
        TypeInto(txtDatum1, QStringLiteral("kein"));
        QTest::mouseClick(imgDate1, Qt::LeftButton);
        QCOMPARE(s.window->Tabs()->currentIndex(), 0);  // no date, nothing happens
        TypeInto(txtDatum1, QStringLiteral("24.12.2006"));
        QTest::mouseClick(imgDate1, Qt::LeftButton);
        QCOMPARE(s.window->Tabs()->currentIndex(), 2);
        // Back to the first tab, or the next check would pass on the index 2 that the first button
        // left behind.
        s.window->Tabs()->setCurrentIndex(0);
        QTest::mouseClick(imgDate2, Qt::LeftButton);
        QCOMPARE(s.window->Tabs()->currentIndex(), 2);
        QCOMPARE(imgDate2->toolTip(), QStringLiteral("Zeige im Kalender"));
    }

    void aRangeTheCalendarCannotShowIsReported() {
        Started s;
        // The start date lies seven days after the end date. The click still switches to the
        // calendar, and the message comes in addition.
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdShowInCalendar"), Qt::LeftButton);
        QCOMPARE(s.window->Tabs()->currentIndex(), 2);
        QCOMPARE(s.dialogs.shown.back().text, T(qw::TextId::PeriodNotShown));
        QCOMPARE(s.dialogs.shown.back().title, QStringLiteral("Zeitraum?"));
    }

    void resultFieldsSelectTheirTextOnFocus() {
        Started s;
        s.window->activateWindow();
        // Only an active window gives its widgets keyboard focus, so the test waits for activation
        // before it clicks.
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        s.Calculate(QStringLiteral("15.06.2000"), QStringLiteral("01.01.2010"));
        // Clicked: Tab passes over the result fields.
        ClickOn(Find<ResultLineEdit>(&s.tab(), "txtJahre"));
        // Nine full years lead to 15.06.2009, and the 200 days left are about 0.55 of a year,
        // written with the German decimal comma. The macro keeps processing events and retries, so
        // a selection made shortly after the click counts too.
        QTRY_COMPARE(Find<ResultLineEdit>(&s.tab(), "txtJahre")->selectedText(),
                     QStringLiteral("9,55"));
    }

    void backToTheDifferenceTabFocusesTheStartDate() {
        Started s;
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        // Leaves the first tab, because setting the index that is already current is no tab change
        // and would trigger nothing.
        s.window->Tabs()->setCurrentIndex(3);
        s.window->Tabs()->setCurrentIndex(0);
        QVERIFY(Find<DateLineEdit>(&s.tab(), "txtDatum1")->hasFocus());
    }

    void closingStoresTheSettingsAndClosesTheSideWindows() {
        Started s;
        Find<QCheckBox>(&s.tab(), "chkSixDayWeek")->setChecked(true);
        s.tab().HistoryWindow()->show();
        QTest::keyClick(Find<FilteredLineEdit>(&s.tab(), "txtPlusDays"), Qt::Key_Escape);
        QVERIFY(!s.window->isVisible());
        QVERIFY(!s.tab().HistoryWindow()->isVisible());
        QCOMPARE(ReadSetting("Options", "SixDayWeek"), QStringLiteral("1"));
    }

    void theCancelButtonEndsTheProgram() {
        Started s;
        QTest::mouseClick(Find<QPushButton>(&s.tab(), "cmdCancel"), Qt::LeftButton);
        QVERIFY(!s.window->isVisible());
        // Nothing in this test touches this option and init has cleared the settings, so finding
        // its default here shows that leaving by the button saves as well.
        QCOMPARE(ReadSetting("Options", "ShowCalcInfo"), QStringLiteral("1"));
    }

    // Qt's own dialog texts (save dialog, Yes/No, OK/Cancel) follow the German interface.
    void qtDialogTextsFollowTheInterfaceLanguage() {
        // Has to come first: translate() returns the English source text when no translation is
        // loaded.
        QVERIFY2(InstallQtTranslations(), "Qt's German translation (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"),
                 QStringLiteral("Speichern unter"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

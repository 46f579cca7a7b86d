// Every window on the screen as a person sees it: frame and title bar inside the free area
// of the screen, whatever its size and scaling. ctest runs this program on several virtual
// screens (1366x768 and 1920x1080, at 100 % and 200 %); run alone, it uses the default one.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "gui/extras/frm_secret.h"
#include "gui/holidayviews/frm_feiertage_details.h"
#include "gui/main_window_fixture.h"
#include "gui/planner/frm_leave_planner.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

QRect FreeArea(const QWidget* window) {
    return window->screen()->availableGeometry();
}

QString Describe(const QWidget* window) {
    return QStringLiteral("%1: frame %2,%3 %4x%5, screen's free area %6x%7")
        .arg(window->objectName())
        .arg(window->frameGeometry().x())
        .arg(window->frameGeometry().y())
        .arg(window->frameGeometry().width())
        .arg(window->frameGeometry().height())
        .arg(FreeArea(window).width())
        .arg(FreeArea(window).height());
}

// Clicks a button that opens a modal window and notes where that window stood.
QString FrameOfModalOpenedBy(QPushButton* button) {
    QString seen = QStringLiteral("no window opened");
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        seen = FreeArea(modal).contains(modal->frameGeometry()) ? QString() : Describe(modal);
        modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return seen;
}

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void mainWindowFitsAndScrollsItsTabs() {
        Started s;
        QVERIFY(s.ok);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QVERIFY2(FreeArea(s.window.get()).contains(s.window->frameGeometry()),
                 qPrintable(Describe(s.window.get())));
        // Where the screen has room, the window has the size it was designed with.
        const QSize designed(577, 561);
        const QRect area = FreeArea(s.window.get());
        auto* scroll = Find<QScrollArea>(s.window.get(), "scrMain");
        if (area.width() >= 700 && area.height() >= 700) {
            QCOMPARE(s.window->size(), designed);
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
        }
        // Smaller, the tabs keep their size and scroll, so that nothing is cut off.
        QVERIFY(scroll->widget()->minimumSize().height() >= designed.height() - 12);
    }

    void sideWindowsFit() {
        Started s;
        QVERIFY(s.ok);
        DiffTab& tab = s.tab();
        s.Calculate(QStringLiteral("01.01.2026"), QStringLiteral("31.12.2026"));
        for (const char* opener : {"cmdDetails", "cmdHistory", "cmdShowAllSelectedHolidays"}) {
            QCOMPARE(FrameOfModalOpenedBy(Find<QPushButton>(&tab, opener)), QString());
        }
        for (QWidget* window : std::initializer_list<QWidget*>{
                 new FrmFeiertageDetails(s.window.get()), new FrmSecret(s.window.get())}) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(FreeArea(window).contains(window->frameGeometry()),
                     qPrintable(Describe(window)));
            window->close();
        }
        // The tax-year window, opened from the difference tab.
        QTest::mouseClick(Find<QPushButton>(&tab, "cmdTaxYear"), Qt::LeftButton);
        auto* taxYear = Find<QWidget>(s.window.get(), "frmTaxYear");
        QVERIFY(QTest::qWaitForWindowExposed(taxYear));
        QVERIFY2(FreeArea(taxYear).contains(taxYear->frameGeometry()),
                 qPrintable(Describe(taxYear)));
        taxYear->close();
    }

    // The planner opens beside the main window, so that the calendar it drives stays in
    // view; on a screen too narrow for both it still stays on the screen.
    void plannerOpensBesideTheCalendar() {
        Started s;
        QVERIFY(s.ok);
        s.window->Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        QTest::mouseClick(Find<QPushButton>(s.window.get(), "cmdPlanLeave"), Qt::LeftButton);
        auto* planner = Find<FrmLeavePlanner>(s.window.get(), "frmLeavePlanner");
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QVERIFY2(FreeArea(planner).contains(planner->frameGeometry()),
                 qPrintable(Describe(planner)));
        const QRect area = FreeArea(planner);
        if (area.width() >=
            s.window->frameGeometry().width() + planner->frameGeometry().width() + 16) {
            QVERIFY2(
                !planner->frameGeometry().intersects(s.window->frameGeometry()),
                qPrintable(Describe(planner) + QStringLiteral(" / ") + Describe(s.window.get())));
        }
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"

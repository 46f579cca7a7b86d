#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "gui/app/app_context.h"
#include "gui/app/frm_main.h"

using namespace qw::gui;

class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    void init() { SetAppLanguage(qw::Language::German); }

    void showsFiveGermanTabCaptions() {
        FrmMain window;
        window.show();
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(tabs != nullptr);
        const QStringList expected = {QStringLiteral("Datums-Differenz"),
                                      QStringLiteral("Feiertage"), QStringLiteral("Kalender"),
                                      QStringLiteral("Datumsinfos"), QString::fromUtf8("Über")};
        QCOMPARE(tabs->count(), 5);
        for (int i = 0; i < 5; ++i) QCOMPARE(tabs->tabText(i), expected[i]);
        QCOMPARE(window.windowTitle(), QStringLiteral("QW Date Calculator v3.5"));
    }

    void englishCaptions() {
        SetAppLanguage(qw::Language::English);
        FrmMain window;
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Official holidays"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Dateinfo"));
    }

    void escapeClosesTheWindow() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.Tabs()->currentWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void altF4ClosesTheWindow() {
        FrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.Tabs(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }

    void sizeIsFixed() {
        FrmMain window;
        window.show();
        const QSize before = window.size();
        window.resize(before.width() + 100, before.height() + 100);
        QCOMPARE(window.size(), before);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

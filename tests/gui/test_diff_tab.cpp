#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>

#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

class TestDiffTab : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    void screenshotAfterRedCalculation() {
        Started s;
        QVERIFY(s.ok);
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        const QString file = TestDir() + QStringLiteral("/diff_tab_red.png");
        QVERIFY(s.window->grab().save(file));
        qInfo("screenshot: %s", qPrintable(file));
    }
};

QTEST_MAIN(TestDiffTab)
#include "test_diff_tab.moc"

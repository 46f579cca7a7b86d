// The about tab as the user sees it: captions, the fading texts on the black panel, the
// link to the maker's web site and the timer that runs only while the tab is shown.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "gui/app/about_tab.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/update/url_opener.h"
#include "support/scripted_dialogs.h"

using namespace qw::gui;

namespace {

const QString kTitle = QStringLiteral("QW Date Calculator");

template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("missing control %s", name);
    return child;
}

QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT
  private:
    QStringList opened_;
    bool openerSucceeds_ = true;

  private slots:
    void initTestCase() {
        SetUrlOpenerForTesting([this](const QString& url) {
            opened_.append(url);
            return openerSucceeds_;
        });
    }
    void cleanupTestCase() { SetUrlOpenerForTesting({}); }

    void init() {
        SetAppLanguage(qw::Language::German);
        QSettings(QSettings::IniFormat, QSettings::UserScope, kTitle, kTitle).clear();
        opened_.clear();
        openerSucceeds_ = true;
    }

    void showsVersionNotesAndButton_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(qw::Language::German);
        QTest::newRow("English") << int(qw::Language::English);
    }
    void showsVersionNotesAndButton() {
        QFETCH(int, language);
        SetAppLanguage(qw::Language(language));
        AboutTab tab(nullptr);
        QCOMPARE(Child<QLabel>(tab, "lblVersion")->text(), QStringLiteral("v3.5"));
        QCOMPARE(Child<QLabel>(tab, "lblBuild")->text(), QStringLiteral("build 167"));
        QVERIFY(!Child<QLabel>(tab, "lblBuild")->isEnabled());
        QCOMPARE(Child<QLabel>(tab, "lblAbout1")->text(), T(qw::TextId::AboutFreeware));
        QCOMPARE(Child<QLabel>(tab, "lblAbout2")->text(), T(qw::TextId::AboutNoWarranty));
        QCOMPARE(Child<QLabel>(tab, "lblAbout3")->text(), T(qw::TextId::AboutConventions));
        QCOMPARE(Child<QPushButton>(tab, "cmdCheckForUpdate")->text(),
                 T(qw::TextId::CheckForUpdate));
        QCOMPARE(Child<QLabel>(tab, "lblHomepage")->text(), QStringLiteral("www.quenwick.example"));
        QCOMPARE(Child<QLabel>(tab, "Image2")->size(), QSize(9, 9));
        QVERIFY(Child<QLabel>(tab, "Image2")->pixmap().isNull());
    }

    void firstTickShowsEntrySixInWhiteAtItsPlace() {
        AboutTab tab(nullptr);
        auto* find = Child<QLabel>(tab, "lblFind");
        const QPoint designed = find->pos();
        QCOMPARE(tab.FadeStep(), 0);

        tab.OnAboutTextTimer();

        QCOMPARE(find->text(),
                 T(qw::TextId::TipTimesheet));  // pool entry 6: the four tips are entries 4 to 7
        QCOMPARE(TextColour(find), QColor(255, 255, 255));
        QCOMPARE(find->pos(), designed);
        QVERIFY(Child<QLabel>(tab, "lblBlack")->geometry().contains(find->geometry()));
        QCOMPARE(tab.FadeBrightness(), 254);
        QCOMPARE(tab.FadeStep(), -1);
        tab.OnAboutTextTimer();
        QCOMPARE(TextColour(find), QColor(254, 254, 254));
    }

    // Down to black in 256 ticks, a new text, up to white in 256 ticks, and so on.
    void fadesOutAndInAgainWithANewText() {
        AboutTab tab(nullptr);
        auto* find = Child<QLabel>(tab, "lblFind");
        for (int i = 0; i < 255; ++i) tab.OnAboutTextTimer();
        QCOMPARE(TextColour(find), QColor(1, 1, 1));
        QCOMPARE(find->text(), T(qw::TextId::TipTimesheet));
        tab.OnAboutTextTimer();  // brightness 0: still the old text, now black
        QCOMPARE(TextColour(find), QColor(0, 0, 0));
        tab.OnAboutTextTimer();  // below black: the new text at its new place
        QCOMPARE(TextColour(find), QColor(0, 0, 0));
        QCOMPARE(tab.FadeStep(), 1);
        for (int i = 0; i < 255; ++i) tab.OnAboutTextTimer();
        QCOMPARE(TextColour(find), QColor(255, 255, 255));
    }

    // Every text of the pool, in either language, lands wholly on the panel.
    void fadingTextStaysOnThePanel_data() { showsVersionNotesAndButton_data(); }
    void fadingTextStaysOnThePanel() {
        QFETCH(int, language);
        SetAppLanguage(qw::Language(language));
        AboutTab tab(nullptr);
        tab.show();
        auto* find = Child<QLabel>(tab, "lblFind");
        const QRect panel = Child<QLabel>(tab, "lblBlack")->geometry();
        QSet<QString> seen;
        for (int cycle = 0; cycle < 150; ++cycle) {
            for (int i = 0; i < 512; ++i) tab.OnAboutTextTimer();
            seen.insert(find->text());
            if (!find->text().isEmpty()) {
                QVERIFY2(panel.contains(find->geometry()),
                         qPrintable(find->text() + QStringLiteral(" outside the panel")));
            }
            QVERIFY(find->geometry().bottom() <= panel.bottom());
        }
        // All eight entries are drawn, the empty one included.
        QCOMPARE(seen.size(), 8);
        QVERIFY(seen.contains(QString()));
    }

    void timerRunsOnlyWhileTheTabIsCurrentAndKeepsItsState() {
        FrmMain window;
        window.show();
        auto* tab = window.aboutTab();
        auto* timer = tab->findChild<QTimer*>(QStringLiteral("tmrAboutText"));
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->interval(), 10);
        QVERIFY(!timer->isActive());

        window.Tabs()->setCurrentIndex(FrmMain::kAboutTab);
        QVERIFY(timer->isActive());
        QTRY_VERIFY(tab->FadeStep() != 0 && tab->FadeBrightness() < 250);

        window.Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        QVERIFY(!timer->isActive());
        const int brightness = tab->FadeBrightness();
        QTest::qWait(60);
        QCOMPARE(tab->FadeBrightness(), brightness);

        window.Tabs()->setCurrentIndex(FrmMain::kAboutTab);
        QVERIFY(timer->isActive());
        tab->OnAboutTextTimer();
        QCOMPARE(tab->FadeBrightness(), brightness - 1);  // on from where it stopped
        window.Tabs()->setCurrentIndex(FrmMain::kDiffTab);
        QVERIFY(!timer->isActive());
    }

    void linkPanelAndTextOpenTheHomePage() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, kTitle, kTitle)
            .setValue(QStringLiteral("AutoUpdate/Root"),
                      QStringLiteral("http://127.0.0.1:9/home/"));
        test::ScriptedDialogs dialogs;
        AboutTab tab(nullptr);
        tab.show();
        tab.OnAboutTextTimer();
        openerSucceeds_ = false;  // a browser that fails changes nothing for the user
        for (const char* name : {"lblHomepage", "lblBlack", "lblFind"}) {
            QTest::mouseClick(Child<QLabel>(tab, name), Qt::LeftButton);
        }
        QCOMPARE(opened_, QStringList(3, QStringLiteral("http://127.0.0.1:9/home/")));
        QTest::mouseClick(Child<QLabel>(tab, "lblBlack"), Qt::RightButton);
        QTest::mouseClick(Child<QLabel>(tab, "lblAbout1"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 3);
        QVERIFY(dialogs.shown.empty());
    }

    void looksTidy() {
        FrmMain window;
        window.show();
        window.Tabs()->setCurrentIndex(FrmMain::kAboutTab);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tab = window.aboutTab();
        tab->OnAboutTextTimer();
        const QString folder = qEnvironmentVariable("QW_TEST_TMP", QDir::tempPath());
        QDir().mkpath(folder);
        QVERIFY(window.grab().save(folder + QStringLiteral("/about_tab.png")));
        // Every control sits inside the tab, none cut off at its right or bottom edge.
        for (QWidget* child : tab->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->parentWidget() != tab) continue;
            QVERIFY2(tab->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"

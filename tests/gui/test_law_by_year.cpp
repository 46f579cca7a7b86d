// The tick box "Landesrecht nach Jahr" of the date-difference tab: the selector, the
// counts, the statutory-holidays window and the stored options follow it.

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

#include "gui/holidayviews/frm_holidays.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// Copies the entry texts in list order, so the list of one mode can still be compared after the
// selector has been filled anew for the other.
QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    return entries;
}

// Chooses an entry the way a user does without the mouse: focus, then arrow down to it
// (the selector drops typed characters).
void ChooseByKeys(QWidget* window, QComboBox* box, const QString& entry) {
    // A key press only reaches a widget that has the focus, and a widget only gets the focus in an
    // active window; hence window first, then box, then keys. QVERIFY and QCOMPARE return from
    // this helper alone: the calling test runs on with the failure recorded.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);
    // Home starts the search at the first entry. Without it an entry above the current one could
    // not be reached, since the loop only goes down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // The count bounds the loop, so a text the selector lacks ends on some other entry instead of
    // looping for ever; comparing currentText() afterwards shows that.
    for (int i = 0; i < box->count() && box->currentText() != entry; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
}

}  // namespace

// QtTest runs init() before each test slot and each data row, so a test finds only the settings it
// has written itself. The tests start the program, tick the box or choose an entry, and read the
// outcome from the widgets or the stored settings.
class TestLawByYear : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // The entries, titles and holiday names below are compared as German text, so the language
        // must be set before a window is built.
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    // 2025 has 261 weekdays. Nine holidays of the fixed table fall on them, which leaves 252
    // workdays. By the law of the year 31.10.2025, a Friday, is a tenth, which leaves 251.
    void hamburgCountsReformationstagSince2018() {
        Started s;
        DiffTab& tab = s.tab();
        auto* chkLawByYear = Find<QCheckBox>(&tab, "chkLawByYear");
        auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
        QCOMPARE(chkLawByYear->text(), QStringLiteral("Landesrecht nach Jahr"));
        QVERIFY(!chkLawByYear->toolTip().isEmpty());
        cboHolidayRestriction->setCurrentText(QStringLiteral("Hamburg"));
        s.Calculate(QStringLiteral("01.01.2025"), QStringLiteral("31.12.2025"));
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("252"));

        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QVERIFY(chkLawByYear->isChecked());
        // Hamburg was chosen before the tick too, but the Home key in the helper first moves to
        // the top entry, so coming back to Hamburg is a real change of the selector.
        ChooseByKeys(s.window.get(), cboHolidayRestriction, QStringLiteral("Hamburg"));
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("Hamburg"));
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("251"));  // recalculated by the choice
        QCOMPARE(s.Field("txtFeiertageErgebnis"), QStringLiteral("10"));
        QVERIFY(cboHolidayRestriction->toolTip().contains(QStringLiteral("1991")));
    }

    void selectorListsTheEntriesOfEachMode() {
        Started s;
        DiffTab& tab = s.tab();
        auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
        auto* chkLawByYear = Find<QCheckBox>(&tab, "chkLawByYear");
        // Taken before the first click, as the reference for the list after unticking; the
        // selector is the same object in both modes.
        const QStringList fixed = Entries(cboHolidayRestriction);
        QCOMPARE(fixed.size(), 20);
        cboHolidayRestriction->setCurrentText(QStringLiteral("Sachsen (+ Fronleichnam)"));

        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        const QStringList law = Entries(cboHolidayRestriction);
        QCOMPARE(law.size(), 21);
        QCOMPARE(law.front(), QString::fromUtf8("Alle Länder gemeinsam"));
        QVERIFY(law.contains(QStringLiteral("Augsburg")));
        QVERIFY(law.contains(QStringLiteral("Rheinland-Pfalz")));
        // Chosen in the other mode on purpose. After unticking, Berlin must show and not Sachsen,
        // which was the last choice among the fixed entries.
        cboHolidayRestriction->setCurrentText(QStringLiteral("Berlin"));

        // Unticked: the 20 entries exactly as before.
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QCOMPARE(Entries(cboHolidayRestriction), fixed);
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("Berlin"));
    }

    // The place stays when the tick box switches the mode; an entry the other mode lacks
    // (Augsburg) returns to what that mode showed last.
    void theChosenPlaceSurvivesTheSwitch_data() {
        // Each row names one place as the two modes spell it. The texts must match the selector
        // letter for letter, because the helper searches for the exact string.
        QTest::addColumn<QString>("fixedEntry");
        QTest::addColumn<QString>("lawEntry");
        QTest::newRow("state") << "Bayern"
                               << "Bayern";
        QTest::newRow("all") << "<Alle einheitlichen>"
                             << QString::fromUtf8("Alle Länder gemeinsam");
        QTest::newRow("spelled apart") << "Rheinland Pfalz"
                                       << "Rheinland-Pfalz";
        QTest::newRow("region") << "Sachsen (+ Fronleichnam)"
                                << "Sachsen (Gemeinden mit Fronleichnam)";
        // The fixed entry really is spelled with the extra "h". Correcting it here alone would
        // make the search miss the entry.
        QTest::newRow("region, old spelling")
            << QString::fromUtf8("Thüringen (+ Fronleichnahm)")
            << QString::fromUtf8("Thüringen (Gemeinden mit Fronleichnam)");
    }
    // Clicks the tick box four times: there and back with a place both modes know, then there and
    // back with Augsburg, which only the law list has.
    void theChosenPlaceSurvivesTheSwitch() {
        QFETCH(QString, fixedEntry);
        QFETCH(QString, lawEntry);
        Started s;
        DiffTab& tab = s.tab();
        auto* box = Find<QComboBox>(&tab, "cboHolidayRestriction");
        auto* chkLawByYear = Find<QCheckBox>(&tab, "chkLawByYear");
        ChooseByKeys(s.window.get(), box, fixedEntry);
        QCOMPARE(box->currentText(), fixedEntry);
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QCOMPARE(box->currentText(), lawEntry);
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QCOMPARE(box->currentText(), fixedEntry);

        // Augsburg has no fixed entry: back to the last one.
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        ChooseByKeys(s.window.get(), box, QStringLiteral("Augsburg"));
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QCOMPARE(box->currentText(), fixedEntry);
    }

    void theOptionsAreStoredAndRestored() {
        {
            // The inner block ends the first run: its window is closed and the object destroyed
            // before the settings are read and a second run starts.
            Started first;
            DiffTab& tab = first.tab();
            auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
            // The two modes get different places, Hessen before the tick and Augsburg after it, so
            // a mix-up of the two stored values would show.
            cboHolidayRestriction->setCurrentText(QStringLiteral("Hessen"));
            QTest::mouseClick(Find<QCheckBox>(&tab, "chkLawByYear"), Qt::LeftButton);
            cboHolidayRestriction->setCurrentText(QStringLiteral("Augsburg"));
            first.window->close();
        }
        QCOMPARE(ReadSetting("Options", "LawByYear"), QStringLiteral("1"));
        // The law entry is stored as a code and the fixed one as its text, under separate keys.
        // That is how Hessen outlives the choice of Augsburg.
        QCOMPARE(ReadSetting("Options", "LawState"), QStringLiteral("DE-BY-AUG"));
        QCOMPARE(ReadSetting("Options", "Land"), QStringLiteral("Hessen"));

        Started second;
        DiffTab& tab = second.tab();
        auto* chkLawByYear = Find<QCheckBox>(&tab, "chkLawByYear");
        auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
        QVERIFY(chkLawByYear->isChecked());
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("Augsburg"));
        // Unticking in the second run shows that the fixed entry was restored as well, although
        // the selector did not show it at the start.
        QTest::mouseClick(chkLawByYear, Qt::LeftButton);
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("Hessen"));
    }

    void anUnknownStoredCodeIsSkipped() {
        // Must be written before the program is started, since the start reads the stored options.
        // The tick itself still counts; only the unknown code falls back to the first entry.
        WriteSettings({{"Options", "LawByYear", "1"}, {"Options", "LawState", "DE-XX"}});
        Started s;
        QVERIFY(s.ok);
        DiffTab& tab = s.tab();
        QVERIFY(Find<QCheckBox>(&tab, "chkLawByYear")->isChecked());
        QCOMPARE(Find<QComboBox>(&tab, "cboHolidayRestriction")->currentText(),
                 QString::fromUtf8("Alle Länder gemeinsam"));
    }

    void statutoryHolidaysWindowShowsTheLawOfTodaysYear() {
        // The window shows the law of the current year, so the clock is set before the main window
        // exists. In 2025 Berlin has the nine common holidays, the Frauentag and, for that year
        // only, the Tag der Befreiung: 11 in all.
        SetNowForTesting(QDateTime(QDate(2025, 3, 1), QTime(12, 0)));
        FrmMain main;
        QVERIFY(RunStartupSequence(main));
        DiffTab& tab = *main.diffTab();
        Find<QCheckBox>(&tab, "chkLawByYear")->setChecked(true);
        Find<QComboBox>(&tab, "cboHolidayRestriction")->setCurrentText(QStringLiteral("Berlin"));
        QString title;
        QStringList names;
        // Armed before the click, because the click does not return while the modal window is
        // open. The timer fires in that window's own event loop, reads it and closes it.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Without a modal window the title stays empty, and the comparison after the click
            // fails instead of a null pointer being used.
            if (modal == nullptr) return;
            title = modal->windowTitle();
            auto* list = modal->findChild<QTreeWidget*>(QStringLiteral("lvwHolidays"));
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                names << list->topLevelItem(i)->text(1);
            // Closing the window lets the mouseClick() below return; without it the test would
            // hang there.
            modal->findChild<QPushButton*>(QStringLiteral("cmdQuit"))->click();
        });
        QTest::mouseClick(Find<QPushButton>(&tab, "cmdShowAllSelectedHolidays"), Qt::LeftButton);
        QCOMPARE(title, QString::fromUtf8("Feiertage für Berlin"));
        QCOMPARE(names.size(), 11);
        QVERIFY(names.contains(QStringLiteral("Internationaler Frauentag")));
        QVERIFY(names.contains(QStringLiteral("Tag der Befreiung")));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestLawByYear)
#include "test_law_by_year.moc"

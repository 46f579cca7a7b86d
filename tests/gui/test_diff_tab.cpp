/*
 * Drives the date difference tab through its real window with simulated clicks and keys, then
 * compares result texts, colours, dialogs, enabled states and screenshots with what is expected.
 * Language and settings are put back before a test function or data row runs, and the test then
 * creates its own Started object, through which it reaches the window, the tab and the recorded
 * dialogs. Expected values come either from calling the engine directly with the tab's inputs or
 * from fixed German texts. Tests of long calculations use a timer as a probe, which looks at the
 * window whenever the running calculation lets events through.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <utility>
#include <variant>

#include <QCalendarWidget>
#include <QTableView>
#include "engine/difference/difference.h"
#include "engine/difference/result_field_text.h"
#include "gui/difference/label_progress.h"
#include "gui/main_window_fixture.h"

using namespace qw::gui;
using namespace qw::gui::test;

namespace {

// The control each engine field is shown in.
constexpr std::pair<qw::ResultField, const char*> kFields[] = {
    {qw::ResultField::StartDate, "txtStartDate"},
    {qw::ResultField::EndDate, "txtEndDate"},
    {qw::ResultField::Years, "txtJahre"},
    {qw::ResultField::Months, "txtMonate"},
    {qw::ResultField::Weeks, "txtWeeks"},
    {qw::ResultField::Days, "txtErgebnis"},
    {qw::ResultField::Hours, "txtStunden"},
    {qw::ResultField::Minutes, "txtMinuten"},
    {qw::ResultField::Quarters, "txtQuarters"},
    {qw::ResultField::Hierarchical, "txtHierarchical"},
    {qw::ResultField::Workdays, "txtWorkdays"},
    {qw::ResultField::CalendarWeeks, "txtCalendarWeeks"},
    {qw::ResultField::Saturdays, "txtCountSaturdays"},
    {qw::ResultField::Sundays, "txtCountSundays"},
    {qw::ResultField::Holidays, "txtFeiertageErgebnis"},
    {qw::ResultField::BridgingDays, "txtBridgingDaysResult"},
};

}  // namespace

class TestDiffTab : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test function and every data row. It has to run before
    // Started builds the window, so that language and stored settings of an earlier test cannot
    // leak into the next one.
    void init() {
        SetAppLanguage(qw::Language::German);
        ForgetSettings();
    }

    // The tab writes exactly what the engine computes for the inputs it holds, and marks
    // exactly the fields the engine marks.
    void fieldsShowTheEngineResult_data() {
        // The mode column holds the number cast to DiffMode: 0 takes a typed end date, 1 adds the
        // count and 2 subtracts it. An empty state leaves the holiday selector as it starts.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("state");
        QTest::newRow("bis") << "15.06.2000"
                             << "01.01.2010" << 0 << ""
                             << "";
        QTest::newRow("reversed") << "21.06.2010"
                                  << "14.06.2010" << 0 << ""
                                  << "";
        // The end stays empty in the plus and minus rows because the test types an end date only
        // in mode 0; here the calculation works out the end itself.
        QTest::newRow("plus") << "15.06.2010"
                              << "" << 1 << "10"
                              << "Bayern";
        QTest::newRow("minus") << "31.03.2010"
                               << "" << 2 << "30"
                               << "Sachsen";
        // Slashes and one-digit months have to be read day first: this row is 1 May to 30 May
        // 2010, and 30/5 would be no date the other way round.
        QTest::newRow("slashes") << "1/5/2010"
                                 << "30/5/2010" << 0 << ""
                                 << "Hessen";
    }
    void fieldsShowTheEngineResult() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, mode);
        QFETCH(QString, count);
        QFETCH(QString, state);
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
        // The mode is set before typing because the plus and minus count fields are enabled only
        // in their own mode.
        tab.SetMode(static_cast<qw::DiffMode>(mode));
        if (!state.isEmpty()) Find<QComboBox>(&tab, "cboHolidayRestriction")->setCurrentText(state);
        // In mode 0 the empty count goes into the minus field, which that mode does not use.
        TypeInto(mode == 1 ? Find<FilteredLineEdit>(&tab, "txtPlusDays")
                           : Find<FilteredLineEdit>(&tab, "txtMinusDays"),
                 count);
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), start);
        if (mode == 0) TypeInto(txtDatum2, end);
        // The expectation is computed before the click, because a plus or minus calculation writes
        // the new end into txtDatum2 and would change the inputs being read. std::get throws if
        // the inputs were turned down, so every row must hold valid input.
        const qw::DifferenceResult expected = qw::CalculateDifference(
            std::get<qw::DifferenceInputs>(qw::ReadDifferenceInputs(tab.ReadInputs())), nullptr);
        QTest::mouseClick(Find<QPushButton>(&tab, "cmdCalc"), Qt::LeftButton);
        QCOMPARE(expected.outcome, qw::DiffOutcome::Done);
        for (const auto& [field, name] : kFields) {
            QCOMPARE(s.Field(name), Q(qw::ResultFieldText(expected, field, qw::Language::German)));
            // Equality is checked in both directions: a field that is red without the engine
            // marking it fails just like a missing mark.
            QCOMPARE(s.IsRed(name), expected.IsRed(field));
        }
        // newEnd is optional. When the engine supplies it, the end date field must have taken it
        // over in the short date form.
        if (expected.newEnd) QCOMPARE(txtDatum2->text(), Q(qw::ShortDate(*expected.newEnd)));
    }

    void knownDifferenceReadsAsTheUserExpects() {
        Started s;
        s.Calculate(QStringLiteral("15.06.2000"), QStringLiteral("01.01.2010"));
        // The total counts both the first and the last day: 3487 days lie between the two dates,
        // and the start day makes 3488.
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("3488"));
        QCOMPARE(s.Field("txtJahre"), QStringLiteral("9,55"));
        // The breakdown does not add the start day: nine years and six months lead to 15.12.2009,
        // and the 17 days left until 01.01.2010 read as 2 weeks and 3 days.
        QCOMPARE(s.Field("txtHierarchical"), QStringLiteral("9 Jahre, 6 Monate, 2 Wochen, 3 Tage"));
        QCOMPARE(s.Field("txtStartDate"), QStringLiteral("Donnerstag, 15. Juni 2000"));
        QVERIFY(!s.IsRed("txtErgebnis"));
    }

    void negativeResultsTurnRedAndBackToBlack() {
        Started s;
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        // The dates are 7 days apart and the start day counts too, so the reversed range gives -8,
        // not -7.
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("-8"));
        for (const char* red :
             {"txtErgebnis", "txtJahre", "txtMonate", "txtWeeks", "txtQuarters", "txtStunden",
              "txtMinuten", "txtWorkdays", "txtCalendarWeeks", "txtHierarchical"}) {
            QVERIFY2(s.IsRed(red), red);
        }
        // The counts of Saturdays, Sundays and holidays stay black even for a reversed range, so
        // red must not be applied to the whole result area.
        for (const char* black : {"txtCountSaturdays", "txtCountSundays", "txtFeiertageErgebnis"}) {
            QVERIFY2(!s.IsRed(black), black);
        }
        // The reading carries no minus sign, which leaves the red colour as its only mark of a
        // reversed range.
        QCOMPARE(s.Field("txtHierarchical"), QStringLiteral("1 Woche"));
        // The same window is used again on purpose: the second run has to take away the red that
        // the first one left behind.
        s.Calculate(QStringLiteral("14.06.2010"), QStringLiteral("21.06.2010"));
        QVERIFY(!s.IsRed("txtErgebnis"));
        QVERIFY(!s.IsRed("txtHierarchical"));
    }

    void modeSwitchingEnablesTheRightInputs_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("end");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("unit");
        // The unit belongs to a count, so it is enabled for plus and minus but not for a typed end
        // date.
        QTest::newRow("bis") << 0 << true << false << false << false;
        QTest::newRow("plus") << 1 << false << true << false << true;
        QTest::newRow("minus") << 2 << false << false << true << true;
    }
    void modeSwitchingEnablesTheRightInputs() {
        QFETCH(int, mode);
        QFETCH(bool, end);
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        QFETCH(bool, unit);
        Started s;
        DiffTab& tab = s.tab();
        // The mode is changed by a click on its button, not with SetMode, so the button's own
        // wiring is tested as well.
        QTest::mouseClick(ModeButton(&tab, mode), Qt::LeftButton);
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum2")->isEnabled(), end);
        QCOMPARE(Find<QLabel>(&tab, "lblDateFormat")->isEnabled(), end);
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtPlusDays")->isEnabled(), plus);
        QCOMPARE(Find<QLabel>(&tab, "lblDaysPlus")->isEnabled(), plus);
        QCOMPARE(Find<FilteredLineEdit>(&tab, "txtMinusDays")->isEnabled(), minus);
        QCOMPARE(Find<QLabel>(&tab, "lblDaysMinus")->isEnabled(), minus);
        QCOMPARE(Find<QComboBox>(&tab, "cboUnit")->isEnabled(), unit);
        // With the unit "Tage" working days can be chosen in every mode.
        QVERIFY(Find<QCheckBox>(&tab, "chkPMInWorkdays")->isEnabled());
    }

    // Counting in working days goes only with the unit days. Another unit both clears and disables
    // the box; going back to days enables it again but does not bring the old tick back.
    void unitOtherThanDaysClearsWorkdayCounting() {
        Started s;
        DiffTab& tab = s.tab();
        auto* chkPMInWorkdays = Find<QCheckBox>(&tab, "chkPMInWorkdays");
        auto* cboUnit = Find<QComboBox>(&tab, "cboUnit");
        QTest::mouseClick(ModeButton(&tab, 1), Qt::LeftButton);
        chkPMInWorkdays->setChecked(true);
        cboUnit->setCurrentIndex(2);  // Monate
        QVERIFY(!chkPMInWorkdays->isChecked());
        QVERIFY(!chkPMInWorkdays->isEnabled());
        cboUnit->setCurrentIndex(0);  // Tage
        QVERIFY(chkPMInWorkdays->isEnabled());
        QVERIFY(!chkPMInWorkdays->isChecked());
    }

    void keyFiltersBeepAndDrop_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        // The beeps column is the number of keys turned down. In "-1 2" the minus and the blank
        // are both dropped, which leaves "12" and two beeps.
        QTest::newRow("date digits and separators") << "txtDatum1"
                                                    << "1.2/2010"
                                                    << "1.2/2010" << 0;
        QTest::newRow("date letter") << "txtDatum1"
                                     << "1a"
                                     << "1" << 1;
        QTest::newRow("end date minus and blank") << "txtDatum2"
                                                  << "-1 2"
                                                  << "12" << 2;
        QTest::newRow("count digits") << "txtPlusDays"
                                      << "42"
                                      << "42" << 0;
        QTest::newRow("count minus") << "txtPlusDays"
                                     << "-5"
                                     << "5" << 1;
        QTest::newRow("count point") << "txtMinusDays"
                                     << "1.5"
                                     << "15" << 1;
        QTest::newRow("subtractable days letter") << "txtSubDays"
                                                  << "x3"
                                                  << "3" << 1;
    }
    void keyFiltersBeepAndDrop() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        Started s;
        // A disabled field takes no keys, so the mode that enables the tested field is chosen
        // first. Mode 0 serves the others, among them the end date, which is disabled in modes 1
        // and 2.
        QTest::mouseClick(ModeButton(&s.tab(), field == "txtMinusDays"  ? 2
                                               : field == "txtPlusDays" ? 1
                                                                        : 0),
                          Qt::LeftButton);
        // Date fields are looked up as FilteredLineEdit too, so the one keyRejected signal can be
        // counted for every row.
        auto* edit = Find<FilteredLineEdit>(s.window.get(), field.toUtf8().constData());
        QSignalSpy rejected(edit, &FilteredLineEdit::keyRejected);
        edit->setFocus();
        // The field may already hold a text, which would otherwise end up in the comparison with
        // the kept characters.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(rejected.count(), beeps);
        // Backspace is no allowed character but must still get through the filter as an editing
        // key: "1.2/2010" becomes "1.2/201".
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), kept.chopped(1));
    }

    // A combo box normally jumps to the entry that starts with the typed letters, so "Mo" would
    // pick "Monate". Both selectors have to keep their entry instead.
    void selectorsIgnoreTypedKeys() {
        Started s;
        DiffTab& tab = s.tab();
        auto* cboUnit = Find<QComboBox>(&tab, "cboUnit");
        auto* cboHolidayRestriction = Find<QComboBox>(&tab, "cboHolidayRestriction");
        // In mode 0 the unit selector is disabled and would ignore the keys anyway, so the check
        // needs mode 1 or 2 to mean something.
        QTest::mouseClick(ModeButton(&tab, 1), Qt::LeftButton);
        cboUnit->setFocus();
        QTest::keyClicks(cboUnit, QStringLiteral("Mo"));
        QCOMPARE(cboUnit->currentText(), QStringLiteral("Tage"));
        cboHolidayRestriction->setFocus();
        QTest::keyClicks(cboHolidayRestriction, QStringLiteral("Bay"));
        QCOMPARE(cboHolidayRestriction->currentText(), QStringLiteral("<Alle einheitlichen>"));
    }

    void optionClicksRecalculateButNotWhileLoading() {
        Started s;
        DiffTab& tab = s.tab();
        auto* chkSixDayWeek = Find<QCheckBox>(&tab, "chkSixDayWeek");
        // Monday to Sunday: five working days, six once Saturday counts, and four after two days
        // are subtracted.
        s.Calculate(QStringLiteral("14.06.2010"), QStringLiteral("20.06.2010"));
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("5"));
        QTest::mouseClick(chkSixDayWeek, Qt::LeftButton);
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("6"));
        // The number is typed before its box is ticked, because the tick starts the calculation
        // that reads it.
        TypeInto(Find<FilteredLineEdit>(&tab, "txtSubDays"), QStringLiteral("2"));
        QTest::mouseClick(Find<QCheckBox>(&tab, "chkSubDays"), Qt::LeftButton);
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("4"));
        Find<QComboBox>(&tab, "cboHolidayRestriction")->setCurrentText(QStringLiteral("Bayern"));
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("4"));

        // This click turns the six-day week off again. A recalculation would give 5 - 2 = 3, so
        // the unchanged 4 shows that none ran while IsLoading was set.
        s.window->IsLoading = true;
        QTest::mouseClick(chkSixDayWeek, Qt::LeftButton);
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("4"));
        s.window->IsLoading = false;
    }

    // In mode "plus" the start date is enough for the include-start option; the
    // subtractable days wait for both dates.
    void optionClicksNeedTheirDates() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
        QTest::mouseClick(ModeButton(&tab, 1), Qt::LeftButton);
        TypeInto(Find<FilteredLineEdit>(&tab, "txtPlusDays"), QStringLiteral("10"));
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), QStringLiteral("15.06.2010"));
        // The text is no date and serves as a marker: a calculation in mode 1 would overwrite it
        // with the new end, so as long as it stands nothing was calculated.
        txtDatum2->setText(QStringLiteral("kein"));
        QTest::mouseClick(Find<QCheckBox>(&tab, "chkSubDays"), Qt::LeftButton);
        QCOMPARE(txtDatum2->text(), QStringLiteral("kein"));
        // The option starts out ticked, so the click turns it off. Without the start day, 15.06.
        // plus 10 days ends on 25.06. and the total is 10.
        QTest::mouseClick(Find<QCheckBox>(&tab, "chkIncludeStartdate"), Qt::LeftButton);
        QCOMPARE(txtDatum2->text(), QStringLiteral("25.06.2010"));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("10"));
    }

    void enterKeysCalculate() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum1 = Find<DateLineEdit>(&tab, "txtDatum1");
        auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
        auto* txtSubDays = Find<FilteredLineEdit>(&tab, "txtSubDays");
        auto* chkSubDays = Find<QCheckBox>(&tab, "chkSubDays");
        TypeInto(txtDatum1, QStringLiteral("14.06.2010"));
        TypeInto(txtDatum2, QStringLiteral("21.06.2010"));
        // Return acts on the field that has the focus, so the test first makes sure which field
        // will get the key.
        QCOMPARE(KeyReceiver(), txtDatum2);
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("8"));
        // Enter in the start date presses the default button "Berechnen".
        TypeInto(txtDatum1, QStringLiteral("15.06.2010"));
        QCOMPARE(KeyReceiver(), txtDatum1);
        QVERIFY(Press(Qt::Key_Return));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("7"));
        TypeInto(txtSubDays, QStringLiteral("1"));
        // With its signals blocked the tick cannot start a calculation, so the result below can
        // only come from the Enter key.
        chkSubDays->blockSignals(true);
        chkSubDays->setChecked(true);
        chkSubDays->blockSignals(false);
        QCOMPARE(KeyReceiver(), txtSubDays);
        QVERIFY(Press(Qt::Key_Enter));
        // 15.06. is a Tuesday and 21.06. a Monday, which makes five working days; one subtracted
        // day leaves four.
        QCOMPARE(s.Field("txtWorkdays"), QStringLiteral("4"));
    }

    void inputErrorsShowTheirMessage() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtPlusDays = Find<FilteredLineEdit>(&tab, "txtPlusDays");
        auto* cmdCalc = Find<QPushButton>(&tab, "cmdCalc");
        QTest::mouseClick(ModeButton(&tab, 1), Qt::LeftButton);
        txtPlusDays->clear();
        // The old result is kept for comparison, because a turned-down input must leave the
        // results on the screen untouched.
        const QString before = s.Field("txtErgebnis");
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text, QStringLiteral("Bitte Zahlen eingeben!"));
        QCOMPARE(s.dialogs.shown.back().title, QStringLiteral("Tage?"));
        QCOMPARE(s.Field("txtErgebnis"), before);
        // Focus can be judged only in an active window. Where the platform does not activate the
        // window or reports no focus widget, the check passes without it.
        QVERIFY(txtPlusDays->hasFocus() || QApplication::focusWidget() == nullptr ||
                !s.window->isActiveWindow());

        QTest::mouseClick(ModeButton(&tab, 0), Qt::LeftButton);
        // February has no 31st, so the text gets through the key filter but fails as a date.
        // Afterwards the button and the tabs must be usable again.
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), QStringLiteral("31.02.2010"));
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text, QStringLiteral("Kein gültiges Datum"));
        QVERIFY(cmdCalc->isEnabled());
        QVERIFY(s.window->Tabs()->isEnabled());
    }

    void englishTextsSkipTheCheckAndFail() {
        // The language has to be set before Started builds the window. The next init puts German
        // back.
        SetAppLanguage(qw::Language::English);
        Started s;
        DiffTab& tab = s.tab();
        auto* cmdCalc = Find<QPushButton>(&tab, "cmdCalc");
        QTest::mouseClick(ModeButton(&tab, 1), Qt::LeftButton);
        Find<FilteredLineEdit>(&tab, "txtPlusDays")->clear();
        // The empty count that German answers with "Bitte Zahlen eingeben!" is not stopped here
        // and ends in the error message of the calculation.
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        // "Error" first, then why, under an error sign.
        QCOMPARE(s.dialogs.shown.back().text,
                 QStringLiteral("Error\nThe count is not a whole number."));
        QCOMPARE(s.dialogs.shown.back().title, QStringLiteral("QW Date Calculator"));
        QCOMPARE(s.dialogs.shown.back().icon, Dialogs::Icon::Critical);
        QVERIFY(cmdCalc->isEnabled());
        QVERIFY(s.window->Tabs()->isEnabled());
        // Even after a failure the progress line must be hidden, and no override cursor may be
        // left on Qt's cursor stack, or the whole program would keep the busy cursor.
        QVERIFY(Find<QLabel>(&tab, "lblProgress")->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void resetAsksFirst() {
        Started s;
        DiffTab& tab = s.tab();
        auto* chkSixDayWeek = Find<QCheckBox>(&tab, "chkSixDayWeek");
        auto* chkSaveValues = Find<QCheckBox>(&tab, "chkSaveValues");
        auto* cmdResetValues = Find<QPushButton>(&tab, "cmdResetValues");
        // A reversed range fills the fields with red, non-zero values, so the test can tell
        // whether the reset clears both text and colour.
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        chkSixDayWeek->setChecked(true);
        chkSaveValues->setChecked(true);

        // The answer has to be laid down before the click, since the question is asked and
        // answered while the click is handled. "No" must leave results and options as they are.
        s.dialogs.yesNoAnswers = {false};
        QTest::mouseClick(cmdResetValues, Qt::LeftButton);
        QCOMPARE(s.dialogs.shown.back().text,
                 QStringLiteral("Wirklich alle eingegebenen Werte löschen?"));
        QCOMPARE(s.dialogs.shown.back().title, QStringLiteral("Werte löschen"));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("-8"));
        QVERIFY(chkSixDayWeek->isChecked());

        s.dialogs.yesNoAnswers = {true};
        QTest::mouseClick(cmdResetValues, Qt::LeftButton);
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum1")->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(Find<DateLineEdit>(&tab, "txtDatum2")->text(), QStringLiteral("15.06.2010"));
        QCOMPARE(tab.Mode(), qw::DiffMode::Until);
        QVERIFY(!chkSixDayWeek->isChecked());
        QVERIFY(!chkSaveValues->isChecked());
        // Resetting does not mean unticking everything: the include-start option goes back to
        // being ticked.
        QVERIFY(Find<QCheckBox>(&tab, "chkIncludeStartdate")->isChecked());
        for (const char* name :
             {"txtErgebnis", "txtJahre", "txtWorkdays", "txtBridgingDaysResult"}) {
            QCOMPARE(s.Field(name), QStringLiteral("0"));
            QVERIFY(!s.IsRed(name));
        }
        // The option clicks of the reset ran the calculation's equal-dates exit (which also
        // zeroed the bridging days); the reset itself ends with "-" in the reading.
        QCOMPARE(s.Field("txtHierarchical"), QStringLiteral("-"));
        // The lists behind the overview window have to be emptied together with the fields, or
        // they would still show the old range.
        QCOMPARE(tab.OverviewWindow()->Lists().RowCount(qw::OverviewList::Workdays), 0u);
    }

    // The whole date range: the window is locked while it runs and given back afterwards.
    // It is counted at once now, so the probe may not get a turn while it runs.
    void wholeRangeLocksTheWindowWhileItRuns() {
        Started s;
        DiffTab& tab = s.tab();
        auto* cmdCalc = Find<QPushButton>(&tab, "cmdCalc");
        tab.SetProgressInterval(20);
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), QStringLiteral("01.01.0100"));
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum2"), QStringLiteral("31.12.9999"));
        bool sawUnlocked = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            // Ticks outside a calculation are ignored, because the window is rightly unlocked
            // then.
            if (!tab.IsCalculating()) return;
            const bool locked = !s.window->Tabs()->isEnabled() && !cmdCalc->isEnabled() &&
                                QApplication::overrideCursor() != nullptr;
            if (!locked) sawUnlocked = true;
        });
        probe.start(1);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(cmdCalc, Qt::LeftButton);
        qInfo("whole range through the window (progress every 20 ms): %lld ms",
              static_cast<long long>(clock.elapsed()));
        // The range has 9900 years: 9900 * 365 = 3613500 days plus 2400 leap days gives 3615900.
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("3615900"));
        QVERIFY(!sawUnlocked);
        QVERIFY(s.window->Tabs()->isEnabled());
        QVERIFY(cmdCalc->isEnabled());
        QVERIFY(Find<QLabel>(&tab, "lblProgress")->isHidden());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // 3615900 days are 516557 whole weeks and one day, and that odd day is not a Sunday.
        QCOMPARE(tab.OverviewWindow()->Lists().RowCount(qw::OverviewList::Sundays), 516557u);

        const QString file = TestDir() + QStringLiteral("/diff_tab_whole_range.png");
        QVERIFY(s.window->grab().save(file));
    }

    // While a run is under way the fields read "0" and are black, not the previous range's
    // numbers in red.
    void resultsReadZeroWhileARunIsUnderWay() {
        Started s;
        DiffTab& tab = s.tab();
        // The first run leaves -8 in red, so that a leftover text or colour would show up during
        // the second run.
        s.Calculate(QStringLiteral("21.06.2010"), QStringLiteral("14.06.2010"));
        QVERIFY(s.IsRed("txtErgebnis"));
        // An interval of 0 gives the probe a turn as early and as often as the calculation can
        // offer one.
        tab.SetProgressInterval(0);
        QStringList seen;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!tab.IsCalculating()) return;
            for (const char* name : {"txtErgebnis", "txtJahre", "txtHierarchical"}) {
                seen.push_back(s.Field(name) +
                               (s.IsRed(name) ? QStringLiteral(" red") : QString()));
            }
        });
        probe.start(0);
        s.Calculate(QStringLiteral("01.01.1900"), QStringLiteral("31.12.2100"));
        probe.stop();
        QVERIFY(seen.size() >= 3);
        // The first three entries come from a single tick, one for each name. A field still in red
        // would read "0 red" and fail.
        QCOMPARE(seen.mid(0, 3), QStringList({"0", "0", "0"}));
        // 201 years of 365 days make 73365, and 49 leap days bring that to 73414; 1900 and 2100
        // are not leap years.
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("73414"));
    }

    void closingDuringACalculationWaitsForItsEnd() {
        Started s;
        DiffTab& tab = s.tab();
        auto* lblProgress = Find<QLabel>(&tab, "lblProgress");
        // With this box ticked the inputs are stored on closing, which the last check uses to see
        // that the delayed close did its full work.
        Find<QCheckBox>(&tab, "chkSaveValues")->setChecked(true);
        tab.SetProgressInterval(20);  // let the window system in often
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum1"), QStringLiteral("01.01.0100"));
        TypeInto(Find<DateLineEdit>(&tab, "txtDatum2"), QStringLiteral("31.12.9999"));
        bool closedWhileRunning = false;
        QString progressSeen;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!tab.IsCalculating() || closedWhileRunning) return;
            if (lblProgress->isVisible()) progressSeen = lblProgress->text();
            // The flag is set before close(), so that a further tick, even one during the close,
            // does not close the window a second time.
            closedWhileRunning = true;
            s.window->close();
            // Inside the lambda a failed QVERIFY leaves only the lambda. The test function runs
            // on, but the failure is still recorded.
            QVERIFY(s.window->isVisible());
        });
        probe.start(1);
        QTest::mouseClick(Find<QPushButton>(&tab, "cmdCalc"), Qt::LeftButton);
        probe.stop();
        if (!closedWhileRunning) QSKIP("the calculation ended before the window could be closed");
        QVERIFY2(progressSeen.startsWith(QStringLiteral("Berechne ")), qPrintable(progressSeen));
        QCOMPARE(s.Field("txtErgebnis"), QStringLiteral("3615900"));
        // The close that was put off may need the event loop, so the check keeps processing events
        // until the window is gone or the time runs out.
        QTRY_VERIFY(!s.window->isVisible());
        QCOMPARE(ReadSetting("DiffValues", "EndDate"), QStringLiteral("31.12.9999"));
    }

    // Millions of per-day lines cost only a few repaints; the last line is shown at the end.
    void progressRepaintsAreThrottled() {
        QLabel label;
        LabelProgress progress(&label, 200);
        QElapsedTimer clock;
        clock.start();
        for (qw::Day day = 0; day < 2000000; ++day)
            progress.Show(qw::TextId::ProgressWorkdays, day);
        const qint64 elapsed = clock.elapsed();
        // At most one repaint per 200 ms plus the first one is allowed: a loop of 450 ms may
        // repaint 450 / 200 + 1 = 3 times.
        QVERIFY(progress.Repaints() <= elapsed / 200 + 1);
        // Without a day the text ends after the blank. Flush must write it even though the 200 ms
        // since the last repaint may not be over.
        progress.Show(qw::TextId::ProgressHolidays, std::nullopt);
        progress.Flush();
        QCOMPARE(label.text(), QStringLiteral("Berechne Feiertage "));
    }

    void calendarDropDownPutsTheChosenDay() {
        Started s;
        DiffTab& tab = s.tab();
        auto* txtDatum2 = Find<DateLineEdit>(&tab, "txtDatum2");
        txtDatum2->ShowCalendarPopup();
        QCalendarWidget* calendar = txtDatum2->CalendarPopup();
        QVERIFY(calendar->isVisible());
        // Nothing has been typed yet, and the calendar opens on the same day that the reset puts
        // into both date fields.
        QCOMPARE(calendar->selectedDate(), QDate(2010, 6, 15));
        QVERIFY(calendar->window()->grab().save(TestDir() + QStringLiteral("/date_popup.png")));
        calendar->setSelectedDate(QDate(2010, 12, 24));
        // Setting the date only moves the selection; Return confirms it. The key goes to the table
        // inside the calendar, since that is the widget that handles the calendar's keys.
        QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Return);
        QCOMPARE(txtDatum2->text(), QStringLiteral("24.12.2010"));
        QVERIFY(!calendar->isVisible());
        // The long form of the end date follows the chosen day at once, without a click on the
        // calculate button.
        QCOMPARE(Find<ResultLineEdit>(&tab, "txtEndDate")->text(),
                 QStringLiteral("Freitag, 24. Dezember 2010"));
    }

    // An end before the start: the screen shows the counts in red, the dates in black.
    void reversedRangeIsShownInRed() {
        Started s;
        Find<QComboBox>(&s.tab(), "cboHolidayRestriction")
            ->setCurrentText(QStringLiteral("Bayern"));
        s.Calculate(QStringLiteral("24.12.2011"), QStringLiteral("01.06.2010"));
        // The window is grabbed once and the fields are cut out of that picture, so the saved file
        // shows exactly what the pixel counts are based on.
        const QPixmap screenshot = s.window->grab();
        const QString file = TestDir() + QStringLiteral("/diff_tab_red.png");
        QVERIFY(screenshot.save(file));
        qInfo("screenshot: %s", qPrintable(file));
        for (const char* name : {"txtErgebnis", "txtJahre", "txtHierarchical"}) {
            const QImage field =
                PictureOf(screenshot, s.window.get(), Find<ResultLineEdit>(s.window.get(), name));
            QVERIFY2(CountPixels(field, IsRedInk) > 0, name);
        }
        const QImage start =
            PictureOf(screenshot, s.window.get(), Find<ResultLineEdit>(&s.tab(), "txtStartDate"));
        QCOMPARE(CountPixels(start, IsRedInk), 0);
        // Without this check an empty field would pass as well, because it has no red pixels
        // either.
        QVERIFY(CountPixels(start, IsDarkInk) > 0);
    }
};

// The test class is defined in a .cpp file, so the moc output with its meta-object code has to be
// included after it, or the program would not link.
QTEST_MAIN(TestDiffTab)
#include "test_diff_tab.moc"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "gui/app/calendar_tab.h"
#include "gui/app/frm_main.h"
#include "gui/app/range_calendar.h"
#include "gui/app/range_calendar_accessible.h"
#include "gui/common/app_context.h"

using namespace qw::gui;

namespace {

qw::Day D(const char* text) {
    return qw::ParseDateOrThrow(text);
}

struct CalendarWindow {
    FrmMain window;
    RangeCalendar* calendar = nullptr;
    QTextEdit* selected = nullptr;

    CalendarWindow() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("window not exposed");
        window.calendarTab()->InitialiseForToday();
        window.Tabs()->setCurrentIndex(FrmMain::kCalendarTab);
        calendar = window.findChild<RangeCalendar*>(QStringLiteral("MonthView1"));
        selected = window.findChild<QTextEdit*>(QStringLiteral("txtCalendarSelected"));
    }

    QPoint Centre(const char* date) const {
        const QRect cell = calendar->dayRect(D(date));
        if (cell.isEmpty()) qFatal("%s not in view", date);
        return cell.center();
    }
    void Click(const char* date, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(calendar, Qt::LeftButton, modifiers, Centre(date));
    }
    QString SelectionText() const { return selected->toPlainText(); }
};

// Monday to Thursday, a half day on 21.12.2006, closed 27.–29.12.2006, on leave 11.–15.12.2006
// and at home on 06.12.2006.
std::shared_ptr<const qw::WorkingPattern> PatternOfDecember2006() {
    qw::WorkingPatternParts parts;
    parts.week = qw::WeekdaySet::FromBits(0x1E);
    parts.halfDays = {D("21.12.2006")};
    parts.closing = {{D("27.12.2006"), D("29.12.2006")}};
    parts.absences = {{{D("11.12.2006"), D("15.12.2006")}, "Urlaub"}};
    parts.homeOffice = {{{D("06.12.2006"), D("06.12.2006")}, "Homeoffice"}};
    return std::make_shared<const qw::WorkingPattern>(std::move(parts));
}

// What a screen reader hears for a day in view.
QString CellName(RangeCalendar* calendar, qw::Day day) {
    auto* table =
        dynamic_cast<RangeCalendarAccessible*>(QAccessible::queryAccessibleInterface(calendar));
    QAccessibleInterface* cell = table != nullptr ? table->cellOf(day) : nullptr;
    return cell != nullptr ? cell->text(QAccessible::Name) : QString();
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestCalendarTab : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        SetAppLanguage(qw::Language::German);
        SetNowForTesting(QDateTime(QDate(2006, 12, 20), QTime(14, 5, 9)));
    }

    void startsOnTodayWithTheFieldsFilled() {
        CalendarWindow w;
        QCOMPARE(w.calendar->value(), D("20.12.2006"));
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("txtCalendarToday"))->text(),
                 QStringLiteral("Mittwoch, 20. Dezember 2006"));
        QCOMPARE(w.window.findChild<QLabel*>(QStringLiteral("lblTimeCalendar"))->text(),
                 QStringLiteral("14:05:09"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Mittwoch, 20. Dezember 2006 (20.12.2006)"));
        QVERIFY(w.calendar->hasFocus());
    }

    void englishNamesTheDaysInEnglish() {
        SetAppLanguage(qw::Language::English);
        CalendarWindow w;
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("txtCalendarToday"))->text(),
                 QStringLiteral("Wednesday, 20 December 2006"));
        w.Click("24.12.2006");
        QCOMPARE(w.SelectionText(), QStringLiteral("Sunday, 24 December 2006 (24.12.2006)"));
        QVERIFY(CellName(w.calendar, D("24.12.2006"))
                    .startsWith(QStringLiteral("Sunday, 24 December 2006")));
    }

    void clickingOneDayShowsOneDate() {
        CalendarWindow w;
        w.Click("24.12.2006");
        QCOMPARE(w.calendar->value(), D("24.12.2006"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Sonntag, 24. Dezember 2006 (24.12.2006)"));
    }

    void shiftClickSelectsThreeDays() {
        CalendarWindow w;
        w.Click("22.12.2006");
        w.Click("24.12.2006", Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionStart(), D("22.12.2006"));
        QCOMPARE(w.calendar->selectionEnd(), D("24.12.2006"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Freitag, 22. Dezember 2006 (22.12.2006) bis "
                                                   "Sonntag, 24. Dezember 2006 (24.12.2006)"));
        // Shift-clicking before the anchor turns the range round.
        w.Click("21.12.2006", Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionStart(), D("21.12.2006"));
        QCOMPARE(w.calendar->selectionEnd(), D("22.12.2006"));
    }

    void draggingSelectsARange() {
        CalendarWindow w;
        SendMouse(w.calendar, QEvent::MouseButtonPress, w.Centre("04.12.2006"), Qt::LeftButton);
        SendMouse(w.calendar, QEvent::MouseMove, w.Centre("06.12.2006"), Qt::LeftButton);
        SendMouse(w.calendar, QEvent::MouseMove, w.Centre("13.12.2006"), Qt::LeftButton);
        SendMouse(w.calendar, QEvent::MouseButtonRelease, w.Centre("13.12.2006"), Qt::NoButton);
        QCOMPARE(w.calendar->selectionStart(), D("04.12.2006"));
        QCOMPARE(w.calendar->selectionEnd(), D("13.12.2006"));
        // Moving without the button changes nothing.
        SendMouse(w.calendar, QEvent::MouseMove, w.Centre("20.12.2006"), Qt::NoButton);
        QCOMPARE(w.calendar->selectionEnd(), D("13.12.2006"));
    }

    void shiftArrowsSelectAndPlainArrowsCollapse() {
        CalendarWindow w;
        w.Click("22.12.2006");
        QTest::keyClick(w.calendar, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(w.calendar, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w.SelectionText(), QStringLiteral("Freitag, 22. Dezember 2006 (22.12.2006) bis "
                                                   "Sonntag, 24. Dezember 2006 (24.12.2006)"));
        QTest::keyClick(w.calendar, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionEnd(), D("31.12.2006"));
        QTest::keyClick(w.calendar, Qt::Key_Left);
        QCOMPARE(w.calendar->selectionStart(), D("30.12.2006"));
        QCOMPARE(w.calendar->selectionEnd(), D("30.12.2006"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Samstag, 30. Dezember 2006 (30.12.2006)"));
    }

    void keyboardScrollsMonthsIntoView() {
        CalendarWindow w;
        const int first = w.calendar->firstVisibleMonth();
        w.calendar->setValue(D("15.12.2006"));
        for (int i = 0; i < w.calendar->monthCount(); ++i) {
            QTest::keyClick(w.calendar, Qt::Key_PageDown);
        }
        QVERIFY(w.calendar->firstVisibleMonth() > first);
        QVERIFY(!w.calendar->dayRect(w.calendar->value()).isEmpty());
    }

    void theLongestSelectionIsTenYears() {
        CalendarWindow w;
        QVERIFY(w.calendar->setSelection(D("01.01.2000"), D("31.12.2009")));
        QVERIFY(!w.calendar->setSelection(D("01.01.2000"), D("01.01.2010")));
        // Extending by keyboard stops at the limit instead of losing the anchor.
        w.calendar->setValue(D("01.01.2000"));
        QVERIFY(w.calendar->setSelection(D("01.01.2000"), D("31.12.2009")));
        QTest::keyClick(w.calendar, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionStart(), D("02.01.2000"));
        w.calendar->setValue(D("31.12.2009"));
        for (int i = 0; i < 600; ++i)
            QTest::keyClick(w.calendar, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionEnd(), D("31.12.2009"));
        QCOMPARE(w.calendar->selectionEnd() - w.calendar->selectionStart() + 1,
                 RangeCalendar::kMaxSelectionDays);
    }

    void theEndsOfTheDateRangeHold() {
        CalendarWindow w;
        w.calendar->setValue(qw::kMaxDay);
        QTest::keyClick(w.calendar, Qt::Key_Right);
        QTest::keyClick(w.calendar, Qt::Key_PageDown);
        QCOMPARE(w.calendar->value(), qw::kMaxDay);
        w.calendar->setValue(qw::kMinDay);
        QTest::keyClick(w.calendar, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(w.calendar->selectionStart(), qw::kMinDay);
        QVERIFY(!w.calendar->dayRect(qw::kMinDay).isEmpty());
    }

    void doubleClickHandsTheDateToTheDateInformation() {
        CalendarWindow w;
        QApplication::clipboard()->setText(QStringLiteral("old"));
        QTest::mouseDClick(w.calendar, Qt::LeftButton, Qt::NoModifier, w.Centre("24.12.2006"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("24.12.2006"));
        QCOMPARE(w.window.Tabs()->currentIndex(), int(FrmMain::kDateInfoTab));
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("mskDateInfo"))->text(),
                 QStringLiteral("24.12.2006"));
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("txtWeekday"))->text(),
                 QStringLiteral("Sonntag (24.)"));
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("txtDayOfTheYear"))->text(),
                 QStringLiteral("358"));
    }

    void showRangeSelectsFromStartToEnd() {
        CalendarWindow w;
        w.window.Tabs()->setCurrentIndex(FrmMain::kDiffTab);
        QVERIFY(w.window.calendarTab()->ShowRange(D("22.12.2006"), D("26.12.2006")));
        QCOMPARE(w.window.Tabs()->currentIndex(), int(FrmMain::kCalendarTab));
        QCOMPARE(w.calendar->value(), D("22.12.2006"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Freitag, 22. Dezember 2006 (22.12.2006) bis "
                                                   "Dienstag, 26. Dezember 2006 (26.12.2006)"));
        QVERIFY(w.calendar->hasFocus());
    }

    void showRangeRefusesAReversedOrTooLongRange() {
        CalendarWindow w;
        w.window.Tabs()->setCurrentIndex(FrmMain::kDiffTab);
        QVERIFY(!w.window.calendarTab()->ShowRange(D("26.12.2006"), D("22.12.2006")));
        QCOMPARE(w.window.Tabs()->currentIndex(), int(FrmMain::kCalendarTab));
        // The value set before the failing step stays.
        QCOMPARE(w.calendar->value(), D("26.12.2006"));
        QCOMPARE(w.SelectionText(), QStringLiteral("Dienstag, 26. Dezember 2006 (26.12.2006)"));
        QVERIFY(!w.window.calendarTab()->ShowRange(D("01.01.1990"), D("01.01.2006")));
        QCOMPARE(w.calendar->value(), D("01.01.1990"));
    }

    void thePersonsPatternIsMarkedWithItsLegend() {
        CalendarWindow w;
        CalendarTab* tab = w.window.calendarTab();
        HolidayChoice choice{qw::StateId::Bayern, QStringLiteral("Bayern"), nullptr};
        tab->SetHolidayChoice(choice);
        const char* const patternLegend[] = {"lblLegendDayOff", "lblLegendHalfDay",
                                             "lblLegendClosing", "lblLegendAbsence",
                                             "lblLegendHomeOffice"};
        for (const char* name : patternLegend) {
            QVERIFY2(!w.window.findChild<QLabel*>(QLatin1String(name))->isVisible(), name);
        }
        QCOMPARE(w.calendar->markOn(D("22.12.2006")), std::nullopt);

        choice.pattern = PatternOfDecember2006();
        tab->SetHolidayChoice(choice);
        for (const char* name : patternLegend) {
            QVERIFY2(w.window.findChild<QLabel*>(QLatin1String(name))->isVisible(), name);
        }
        QCOMPARE(w.window.findChild<QLabel*>(QStringLiteral("lblLegendClosing"))->text(),
                 QStringLiteral("Betriebsruhe"));
        QCOMPARE(w.calendar->markOn(D("21.12.2006")), CalendarMark::HalfDay);
        QCOMPARE(w.calendar->markOn(D("22.12.2006")), CalendarMark::DayOff);
        QCOMPARE(w.calendar->markOn(D("28.12.2006")), CalendarMark::Closing);
        QCOMPARE(w.calendar->markOn(D("12.12.2006")), CalendarMark::Absence);
        QCOMPARE(w.calendar->markOn(D("06.12.2006")), CalendarMark::HomeOffice);
        QCOMPARE(w.calendar->markOn(D("25.12.2006")), CalendarMark::Holiday);
        QCOMPARE(w.calendar->toolTipFor(D("12.12.2006")), QStringLiteral("Abwesend: Urlaub"));
        QCOMPARE(w.calendar->toolTipFor(D("15.12.2006")),
                 QStringLiteral("Abwesend: Urlaub\nArbeitsfreier Tag"));
        // A screen reader hears the same lines after the date.
        QCOMPARE(CellName(w.calendar, D("28.12.2006")),
                 QStringLiteral("Donnerstag, 28. Dezember 2006, Betriebsruhe"));
        QCOMPARE(CellName(w.calendar, D("22.12.2006")),
                 QStringLiteral("Freitag, 22. Dezember 2006, Arbeitsfreier Tag"));

        // Only what the pattern gives is explained; without it the legend is as before.
        qw::WorkingPatternParts halfDaysOnly;
        halfDaysOnly.recurringHalfDays = {{12, 24}};
        choice.pattern = std::make_shared<const qw::WorkingPattern>(std::move(halfDaysOnly));
        tab->SetHolidayChoice(choice);
        QVERIFY(w.window.findChild<QLabel*>(QStringLiteral("lblLegendHalfDay"))->isVisible());
        QVERIFY(!w.window.findChild<QLabel*>(QStringLiteral("lblLegendDayOff"))->isVisible());
        QCOMPARE(w.calendar->markOn(D("22.12.2006")), std::nullopt);
        choice.pattern = nullptr;
        tab->SetHolidayChoice(choice);
        QVERIFY(!w.window.findChild<QLabel*>(QStringLiteral("lblLegendHalfDay"))->isVisible());
        QCOMPARE(w.calendar->toolTipFor(D("15.12.2006")), QString());
    }

    void theClockTicksEverySecond() {
        CalendarWindow w;
        auto* clock = w.window.findChild<QLabel*>(QStringLiteral("lblTimeCalendar"));
        SetNowForTesting(QDateTime(QDate(2006, 12, 21), QTime(0, 0, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(clock->text(), QStringLiteral("00:00:01"), 2500);
        QCOMPARE(w.window.findChild<QLineEdit*>(QStringLiteral("txtCalendarToday"))->text(),
                 QStringLiteral("Donnerstag, 21. Dezember 2006"));
    }
};

QTEST_MAIN(TestCalendarTab)
#include "test_calendar_tab.moc"

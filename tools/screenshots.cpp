// Starts the main window the way the program does, puts it into the states the README
// shows and saves each as a PNG: difference.png, holidays.png, calendar.png, deadline.png,
// planner.png, under the person's own week difference-workingweek.png, workingweek.png
// (the dialog) and calendar-workingweek.png, and the tax-year window taxyear.png.
// Usage: screenshots OUTPUT_DIR   (German date settings, e.g. LANG=de_DE.UTF-8)

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <optional>

#include "gui/app/calendar_tab.h"
#include "gui/app/check_date_format.h"
#include "gui/app/frm_main.h"
#include "gui/app/startup.h"
#include "gui/common/app_context.h"
#include "gui/common/date_line_edit.h"
#include "gui/common/dialogs.h"
#include "gui/common/unattended_dialogs.h"
#include "gui/deadline/deadline_tab.h"
#include "gui/difference/diff_tab.h"
#include "gui/difference/frm_tax_year.h"
#include "gui/difference/frm_working_week.h"
#include "gui/difference/working_week_choice.h"
#include "gui/planner/frm_leave_planner.h"

namespace {

using qw::gui::Dialogs;
using qw::gui::UnattendedDialogs;

// Lets the window settle (layouts, paints, the X server) before a picture is taken.
void Settle(int ms = 300) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget& window, const QDir& dir, const char* name) {
    Settle();
    const QString file = dir.filePath(QString::fromUtf8(name));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A settings folder of its own: the pictures show a first start, and the user's stored
    // entries stay untouched.
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // Qt warns on stderr without a runtime folder; the private temporary one will do.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    qw::gui::SetApplicationIdentity();
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    UnattendedDialogs dialogs("screenshots");
    // The program itself refuses other date settings; so do its pictures.
    if (!qw::gui::CheckDateFormat(QLocale::system())) return 1;

    // A fixed day keeps the pictures the same from run to run: Ascension Day 2026.
    qw::gui::SetNowForTesting(QDateTime(QDate(2026, 5, 14), QTime(10, 30)));

    qw::gui::FrmMain window;
    if (!qw::gui::RunStartupSequence(window)) return 1;

    // A reversed range: the counts come out negative and red.
    qw::gui::DiffTab& tab = *window.diffTab();
    auto* state = tab.findChild<QComboBox*>(QStringLiteral("cboHolidayRestriction"));
    state->setCurrentIndex(state->findText(QStringLiteral("Bayern")));
    tab.findChild<QLineEdit*>(QStringLiteral("txtDatum1"))->setText(QStringLiteral("31.12.2026"));
    tab.findChild<QLineEdit*>(QStringLiteral("txtDatum2"))->setText(QStringLiteral("01.01.2026"));
    tab.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
    bool ok = Save(window, dir, "difference.png");

    window.Tabs()->setCurrentIndex(qw::gui::FrmMain::kHolidayTab);
    ok = ok && Save(window, dir, "holidays.png");

    // The calendar with the two weeks from Ascension Day selected and read out in words,
    // Bayern's holidays and bridging days marked.
    const qw::Day from = qw::gui::TodayDay();
    ok =
        ok && window.calendarTab()->ShowRange(from, from + 13) && Save(window, dir, "calendar.png");

    // A week from Friday 24.10.2025 in Hamburg: Reformationstag and the weekend move its end.
    qw::gui::DeadlineTab& deadline = *window.deadlineTab();
    qw::gui::DeadlineInputs inputs;
    inputs.start = QStringLiteral("24.10.2025");
    inputs.count = QStringLiteral("1");
    inputs.unit = qw::DeadlineUnit::Weeks;
    inputs.region = qw::law::FindRegion("DE-HH");
    deadline.SetInputs(inputs);
    deadline.Calculate();
    window.Tabs()->setCurrentIndex(qw::gui::FrmMain::kDeadlineTab);
    ok = ok && Save(window, dir, "deadline.png");

    // The leave planner: four days of leave in 2026, the Easter run chosen.
    qw::gui::FrmLeavePlanner* planner = window.calendarTab()->LeavePlannerWindow();
    window.calendarTab()->ShowLeavePlanner();
    planner->findChild<QLineEdit*>(QStringLiteral("txtPlanDays"))->setText(QStringLiteral("4"));
    planner->Calculate();
    auto* runs = planner->findChild<QTreeWidget*>(QStringLiteral("lvwPlanRuns"));
    runs->setCurrentItem(runs->topLevelItem(1));
    ok = ok && Save(*planner, dir, "planner.png");

    planner->close();

    // The person's own week: Monday to Thursday, 24.12. and 31.12. as half days, closed
    // between the years, two weeks of leave from a calendar file; the difference tab counts
    // 2026 in Bayern under it and the calendar marks its days.
    QTemporaryDir files;
    const QString leave = files.filePath(QStringLiteral("urlaub.ics"));
    {
        QFile ics(leave);
        ok = ok && ics.open(QIODevice::WriteOnly);
        ics.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
            "DTSTART;VALUE=DATE:20261207\r\nDTEND;VALUE=DATE:20261212\r\n"
            "SUMMARY:Urlaub\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    qw::gui::WorkingWeekChoice week;
    week.week = qw::WeekdaySet::FromBits(0x1E);  // Monday to Thursday
    week.halfDays.recurring = {{12, 24}, {12, 31}};
    week.closing = {{qw::ParseDateOrThrow("28.12.2026"), qw::ParseDateOrThrow("30.12.2026")}};
    week.absences.path = leave;
    qw::gui::ReloadPatternFile(week.absences);
    tab.SetWorkingWeek(week);
    tab.findChild<QLineEdit*>(QStringLiteral("txtDatum1"))->setText(QStringLiteral("01.01.2026"));
    tab.findChild<QLineEdit*>(QStringLiteral("txtDatum2"))->setText(QStringLiteral("31.12.2026"));
    tab.findChild<QPushButton*>(QStringLiteral("cmdCalc"))->click();
    window.Tabs()->setCurrentIndex(qw::gui::FrmMain::kDiffTab);
    ok = ok && Save(window, dir, "difference-workingweek.png");
    qw::gui::FrmWorkingWeek* dialog = tab.ShowWorkingWeekDialog(&window);
    ok = ok && Save(*dialog, dir, "workingweek.png");
    dialog->reject();
    ok = ok &&
         window.calendarTab()->ShowRange(qw::ParseDateOrThrow("14.12.2026"),
                                         qw::ParseDateOrThrow("17.12.2026")) &&
         Save(window, dir, "calendar-workingweek.png");

    // The tax year: 2026 in Nordrhein-Westfalen, home office on Mondays and Fridays, two
    // weeks of leave in August (the README's example files), 15 km to the office.
    const QString homeOffice = files.filePath(QStringLiteral("ho.ics"));
    const QString summerLeave = files.filePath(QStringLiteral("sommer.ics"));
    {
        QFile ho(homeOffice);
        QFile summer(summerLeave);
        ok = ok && ho.open(QIODevice::WriteOnly) && summer.open(QIODevice::WriteOnly);
        ho.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
            "DTSTART;VALUE=DATE:20260102\r\nDTEND;VALUE=DATE:20260103\r\n"
            "RRULE:FREQ=WEEKLY;BYDAY=MO,FR;UNTIL=20261231\r\n"
            "SUMMARY:Homeoffice\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        summer.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
            "DTSTART;VALUE=DATE:20260810\r\nDTEND;VALUE=DATE:20260822\r\n"
            "SUMMARY:Sommerurlaub\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    qw::gui::WorkingWeekChoice taxWeek;
    taxWeek.absences.path = summerLeave;
    taxWeek.homeOffice.path = homeOffice;
    qw::gui::ReloadPatternFile(taxWeek.absences);
    qw::gui::ReloadPatternFile(taxWeek.homeOffice);
    tab.SetWorkingWeek(taxWeek);
    window.Tabs()->setCurrentIndex(qw::gui::FrmMain::kDiffTab);
    state->setCurrentIndex(state->findText(QStringLiteral("Nordrhein-Westfalen")));
    qw::gui::FrmTaxYear* taxYear = tab.ShowTaxYearWindow();
    taxYear->findChild<QLineEdit*>(QStringLiteral("txtTaxYear"))->setText(QStringLiteral("2026"));
    taxYear->findChild<QLineEdit*>(QStringLiteral("txtTaxKm"))->setText(QStringLiteral("15"));
    taxYear->Calculate();
    ok = ok && Save(*taxYear, dir, "taxyear.png");
    taxYear->close();

    window.close();
    return ok && dialogs.count == 0 ? 0 : 1;
}

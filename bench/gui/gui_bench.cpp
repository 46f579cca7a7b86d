// Times the desktop program the way a user meets it: from launch to the first painted
// window, and a whole-range calculation from the "Berechnen" button to the overview window
// showing its rows. Prints "label|figure|target" lines for bench/run_all.sh.
// Run with QT_QPA_PLATFORM=offscreen; the settings go to a temporary folder.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "gui/app/app_context.h"
#include "gui/app/dialogs.h"
#include "gui/app/frm_main.h"
#include "gui/app/settings_store.h"
#include "gui/app/startup.h"
#include "gui/app/unattended_dialogs.h"
#include "gui/difference/date_line_edit.h"
#include "gui/difference/diff_tab.h"
#include "gui/difference/frm_overview_diff.h"
#include "gui/difference/result_line_edit.h"

namespace {

using qw::gui::Dialogs;
using qw::gui::UnattendedDialogs;

// Notes the milliseconds on a running clock at the first paint of a widget.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* widget, const QElapsedTimer& clock) : clock_(clock) {
        widget->installEventFilter(this);
    }
    std::optional<double> at;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at) at = clock_.nsecsElapsed() / 1e6;
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
};

// Lets pending events run until the condition holds; false after the deadline.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 30000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Every start is a first start: no stored entries, no stored options. The settings live in
// a folder of the bench's own (see main), never in the user's.
void ForgetSettings() {
    QFile::remove(qw::gui::SettingsStore().FileName());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Row(const char* label, const QString& figure, const char* target) {
    std::printf("%s|%s|%s\n", label, qPrintable(figure), target);
}

QString Ms(double ms) {
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 100 ? 1 : 0);
}

struct StartTimes {
    double firstPaint = 0;
    double ready = 0;  // the start-up sequence has returned and the window is painted
};

// One start of the main window timed from `clock`; nullopt when it failed.
std::optional<StartTimes> TimeOneStart(const QElapsedTimer& clock,
                                       std::unique_ptr<qw::gui::FrmMain>& window) {
    window = std::make_unique<qw::gui::FrmMain>();
    FirstPaint paint(window.get(), clock);
    if (!qw::gui::RunStartupSequence(*window)) return std::nullopt;
    if (!WaitFor([&] { return paint.at.has_value(); })) return std::nullopt;
    const double ready = clock.nsecsElapsed() / 1e6;
    return StartTimes{*paint.at, ready};
}

void CloseWindow(std::unique_ptr<qw::gui::FrmMain>& window) {
    window->close();
    window.reset();
    QCoreApplication::processEvents();
}

bool MeasureStarts(const QElapsedTimer& sinceLaunch) {
    std::unique_ptr<qw::gui::FrmMain> window;
    ForgetSettings();
    const std::optional<StartTimes> first = TimeOneStart(sinceLaunch, window);
    if (!first) return false;
    CloseWindow(window);
    Row("gui: start (main) to first paint, first window (offscreen)", Ms(first->firstPaint), "-");

    constexpr int kRuns = 5;
    std::vector<double> paints;
    std::vector<double> readies;
    for (int i = 0; i < kRuns; ++i) {
        ForgetSettings();
        QElapsedTimer clock;
        clock.start();
        const std::optional<StartTimes> again = TimeOneStart(clock, window);
        if (!again) return false;
        paints.push_back(again->firstPaint);
        readies.push_back(again->ready);
        CloseWindow(window);
    }
    Row("gui: new window to first paint, median of 5 (offscreen)", Ms(Median(paints)), "-");
    Row("gui: new window to ready for input, median of 5", Ms(Median(readies)), "-");
    return true;
}

bool MeasureWholeRange() {
    ForgetSettings();
    auto window = std::make_unique<qw::gui::FrmMain>();
    if (!qw::gui::RunStartupSequence(*window)) return false;
    qw::gui::DiffTab& tab = *window->diffTab();

    // The state first: choosing it recalculates whatever range the fields hold now.
    const int bavaria = tab.cboHolidayRestriction->findText(QStringLiteral("Bayern"));
    if (bavaria < 0) return false;
    tab.cboHolidayRestriction->setCurrentIndex(bavaria);
    tab.txtDatum1->setText(QStringLiteral("01.01.0100"));
    tab.txtDatum2->setText(QStringLiteral("31.12.9999"));
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    std::optional<double> finished;
    QObject::connect(&tab, &qw::gui::DiffTab::calculationFinished, &tab,
                     [&] { finished = clock.nsecsElapsed() / 1e6; });
    clock.start();
    tab.cmdCalc->click();
    FirstPaint mainPaint(window.get(), clock);
    if (!finished || tab.txtWorkdays->text().isEmpty()) return false;
    // The results are on screen once the window has painted them.
    window->update();
    if (!WaitFor([&] { return mainPaint.at.has_value(); })) return false;
    const double shown = *mainPaint.at;

    // "Details": the overview opens modally; it is closed again after its first paint.
    qw::gui::FrmOverviewDiff* overview = tab.OverviewWindow();
    const std::size_t workdays = overview->Lists().RowCount(qw::OverviewList::Workdays);
    QTableView* workdayList = overview->ListView(qw::OverviewList::Workdays);
    const int viewRows = workdayList->model()->rowCount();
    // The rows are painted when the list's viewport is, which comes after the frame.
    QElapsedTimer overviewClock;
    FirstPaint overviewPaint(workdayList->viewport(), overviewClock);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, overview, [&] {
        if (overviewPaint.at || overviewClock.elapsed() > 30000) overview->reject();
    });
    closer.start(1);
    overviewClock.start();
    tab.cmdDetails->click();
    closer.stop();
    if (!overviewPaint.at || workdays == 0 || static_cast<std::size_t>(viewRows) != workdays)
        return false;

    Row("gui: whole-range calculation through cmdCalc, Bayern", Ms(*finished), "about 1 s");
    Row("gui: same, until the results are painted", Ms(shown), "-");
    const QString label =
        QStringLiteral("gui: cmdDetails to painted overview (%1 rows)").arg(workdays);
    Row(qPrintable(label), Ms(*overviewPaint.at), "-");
    window->close();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // Qt warns on stderr without a runtime folder; the private temporary one will do.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    qw::gui::SetApplicationIdentity();
    UnattendedDialogs dialogs("gui_bench");

    const bool ok = MeasureStarts(sinceLaunch) && MeasureWholeRange();
    if (!ok || dialogs.count > 0) {
        std::fprintf(stderr, "gui_bench: a measurement did not complete\n");
        return 1;
    }
    return 0;
}

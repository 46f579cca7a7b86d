#include "gui/app/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/date.h"
#include "engine/core/version.h"
#include "engine/holidays/law/law_regions.h"
#include "gui/app/about_tab.h"
#include "gui/app/calendar_tab.h"
#include "gui/app/check_date_format.h"
#include "gui/app/diff_settings.h"
#include "gui/app/frm_main.h"
#include "gui/app/working_week_settings.h"
#include "gui/common/app_context.h"
#include "gui/common/busy_cursor.h"
#include "gui/common/dialogs.h"
#include "gui/common/settings_store.h"
#include "gui/common/state_entry.h"
#include "gui/dateinfo/date_info_tab.h"
#include "gui/deadline/deadline_settings.h"
#include "gui/difference/diff_tab.h"
#include "gui/holidayviews/holiday_tab.h"

namespace qw::gui {
namespace {

void ShowStartupFailure(FrmMain& window, const QString& text) {
    Dialogs::Get().Message(&window, text, T(TextId::WrongDateFormatTitle), Dialogs::Icon::Warning);
}

void Sequence(FrmMain& window) {
    DiffTab& diff = *window.diffTab();
    window.IsLoading = true;
    window.ApplyCaptions();
    window.show();
    window.repaint();

    QList<SettingProblem> problems;
    {
        // The store stays with the window: closing writes back only what changed since.
        auto store = std::make_unique<SettingsStore>();
        RestoreDiffValues(diff, *store, problems);
        RestoreOptions(diff, *store, problems);
        RestoreWorkingWeek(diff, *store, problems);
        // The deadline's holidays default to the place chosen for the difference, whichever
        // selector it is chosen in.
        RestoreDeadlineValues(*window.deadlineTab(), *store,
                              diff.LawRegion().value_or(law::RegionOfFixedEntry(
                                  StateRulesOf(S(diff.FixedStateEntry()), AppLanguage()))));
        window.KeepSettings(std::move(store));
    }
    window.calendarTab()->InitialiseForToday();
    window.dateInfoTab()->InitialiseForToday();
    window.holidayTab()->InitialiseForToday();
    diff.UpdateDiffControls();
    window.IsLoading = false;

    diff.FinishStartup();
    if (!problems.isEmpty()) {
        // After the window is ready, so that the user sees what the defaults replaced.
        Dialogs::Get().Message(&window, SettingProblemsText(problems), T(TextId::AppTitle),
                               Dialogs::Icon::Warning);
    }
}

// English, as the manual page made from it; the window's own texts follow the user's language.
constexpr const char* kHelpText =
    "Usage: qwdatecalc [OPTION]...\n"
    "Date differences, working days and German public holidays in a desktop window.\n"
    "\n"
    "The program needs a graphical display and date settings that read 01.01.2005 as day,\n"
    "month and year (for example LC_TIME=de_DE.UTF-8); otherwise it says so and exits.\n"
    "The menu entry starts it through qwdatecalc-launch, which sets German dates for the\n"
    "program alone. Without a display use qwdatecalc-cli.\n"
    "\n"
    "Options:\n"
    "  -h, --help       show this help and exit\n"
    "  -v, --version    show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, -reverse ...) are accepted as well.\n";

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kHelpText, stdout);
        } else if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("%s %d.%d.%d\n", kAppTitle, kVersionMajor, kVersionMinor, kVersionRevision);
        } else {
            continue;
        }
        // A closed or full standard output is a failure, not a silent success.
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

bool RunStartupSequence(FrmMain& window) {
    QString failure;
    {
        const BusyCursor busy;
        try {
            Sequence(window);
        } catch (const DateRangeError& error) {  // today's date outside the range
            failure = QStringLiteral("0: ") + QString::fromUtf8(error.what());
        } catch (const std::bad_alloc& error) {
            failure = QStringLiteral("0: ") + QString::fromUtf8(error.what());
        }
    }
    if (failure.isEmpty()) return true;
    window.IsLoading = false;
    ShowStartupFailure(window, failure);
    window.close();
    return false;
}

int RunProgram(const QLocale& dateLocale) {
    if (!CheckDateFormat(dateLocale)) return 1;
    FrmMain window;
    if (!RunStartupSequence(window)) return 1;
    return QApplication::exec();
}

}  // namespace qw::gui

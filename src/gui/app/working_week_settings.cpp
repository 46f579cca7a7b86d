#include "gui/app/working_week_settings.h"

#include "engine/stats/working_pattern_text.h"
#include "gui/app/diff_settings.h"
#include "gui/common/app_context.h"
#include "gui/common/settings_store.h"
#include "gui/difference/diff_tab.h"

namespace qw::gui {
namespace {

const QString kSection = QStringLiteral("WorkingWeek");

}  // namespace

void RestoreWorkingWeek(DiffTab& tab, const SettingsStore& store, QList<SettingProblem>& problems) {
    WorkingWeekChoice choice;
    const auto read = [&](const char* key) {
        return store.Read(kSection, QLatin1String(key), QString()).trimmed();
    };
    // Each key on its own: a value that cannot be read is named and left out.
    const auto parse = [&](const char* key, auto parser, auto& into) {
        const QString stored = read(key);
        if (stored.isEmpty()) return;
        auto parsed = parser(S(stored));
        if (const auto* error = std::get_if<PatternTextError>(&parsed)) {
            problems.append({kSection, QLatin1String(key), stored,
                             Q(PatternErrorText(*error, AppLanguage())), QString()});
            return;
        }
        into = std::move(std::get<0>(parsed));
    };
    parse("Week", ParseWeek, choice.week);
    parse("HalfDays", ParseHalfDayList, choice.halfDays);
    parse("Closing", ParseClosingList, choice.closing);
    choice.absences.path = read("AbsencesFile");
    choice.homeOffice.path = read("HomeOfficeFile");
    choice.schoolHolidays.path = read("SchoolHolidaysFile");
    ReloadPatternFile(choice.absences);
    ReloadPatternFile(choice.homeOffice);
    ReloadPatternFile(choice.schoolHolidays);
    tab.SetWorkingWeek(choice);
}

void StoreWorkingWeek(const DiffTab& tab, SettingsStore& store) {
    const WorkingWeekChoice& choice = tab.WorkingWeek();
    const auto write = [&](const char* key, const QString& value) {
        const QString name = QLatin1String(key);
        if (store.Read(kSection, name, QString()) != value) store.Write(kSection, name, value);
    };
    write("Week", choice.week ? Q(FormatWeekDigits(*choice.week)) : QString());
    write("HalfDays", Q(FormatHalfDayList(choice.halfDays)));
    write("Closing", Q(FormatClosingList(choice.closing)));
    write("AbsencesFile", choice.absences.path);
    write("HomeOfficeFile", choice.homeOffice.path);
    write("SchoolHolidaysFile", choice.schoolHolidays.path);
}

}  // namespace qw::gui

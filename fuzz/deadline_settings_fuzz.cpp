// Any bytes as the "Deadline" section of the settings file, under "Werte speichern": the
// deadline tab takes what it can (never crashes or hangs), and what it writes back restores
// to the same values, so a second save writes the same section.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/common/settings_store.h"
#include "gui/deadline/deadline_settings.h"
#include "gui/deadline/deadline_tab.h"
#include "gui_fuzz_world.h"

namespace {

using World = qw::fuzz::GuiWorld;

World& TheWorld() {
    return qw::fuzz::TheGuiWorld();
}

// Restores the section into the tab, writes it back and returns what was written.
QStringList RoundTrip(qw::gui::DeadlineTab& tab) {
    {
        const qw::gui::SettingsStore store;
        qw::gui::RestoreDeadlineValues(tab, store, std::nullopt);
    }
    qw::gui::SettingsStore store;
    qw::gui::StoreDeadlineValues(tab, true, store);
    if (!store.Sync()) std::abort();
    QStringList written;
    const qw::gui::SettingsStore reread;
    for (const char* key : {"StartDate", "Beginning", "Count", "Unit", "Region", "Shift", "Age",
                            "Posted", "SocialLaw", "Before", "YearEnd", "Preset", "ReminderDays"}) {
        written << reread.Read(QStringLiteral("Deadline"), QLatin1String(key), QString());
    }
    return written;
}

}  // namespace

// Font set-up keeps caches for the life of the process; they are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    QFile file(world.settingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write("[Options]\nSaveDiffValues=1\n[Deadline]\n");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    qw::gui::DeadlineTab& tab = *world.window->deadlineTab();
    const QStringList first = RoundTrip(tab);
    if (RoundTrip(tab) != first) std::abort();
    return 0;
}

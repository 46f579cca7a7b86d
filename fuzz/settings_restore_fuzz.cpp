// Any bytes as the user's settings file, through the settings layer and the controls it
// restores into: restoring takes what it can and gives a broken value its default with a
// warning (never crashes or hangs), and what the program writes back always restores
// cleanly. The window is built
// once; each input costs one read, one restore and one write of the file.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "gui/app/diff_settings.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/common/settings_store.h"
#include "gui/difference/diff_tab.h"
#include "gui_fuzz_world.h"

namespace {

using World = qw::fuzz::GuiWorld;

World& TheWorld() {
    return qw::fuzz::TheGuiWorld();
}

void WriteSettingsFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
}

// True when every value was taken; false when a broken one was replaced by its default.
bool Restore(qw::gui::DiffTab& tab) {
    const qw::gui::SettingsStore store;
    QList<qw::gui::SettingProblem> problems;
    qw::gui::RestoreDiffValues(tab, store, problems);
    qw::gui::RestoreOptions(tab, store, problems);
    // The warning is built for every input, control characters and all.
    if (!problems.isEmpty() && qw::gui::SettingProblemsText(problems).isEmpty()) std::abort();
    return problems.isEmpty();
}

void WriteBack(const qw::gui::DiffTab& tab) {
    qw::gui::SettingsStore store;
    qw::gui::StoreDiffValues(tab, store);
    qw::gui::StoreOptions(tab, store);
    if (!store.Sync()) std::abort();
}

}  // namespace

// Font set-up keeps caches for the life of the process; they are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    qw::gui::DiffTab& tab = *world.window->diffTab();
    WriteSettingsFile(world.settingsFile, QByteArray(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size)));
    // The inputs back to their first state, so one input's leftovers do not leak into the
    // next.
    world.dialogs.yes = true;
    tab.ResetValues();
    world.dialogs.yes = false;

    Restore(tab);
    // Whatever the first restore found, the file written back restores cleanly.
    WriteBack(tab);
    if (!Restore(tab)) std::abort();
    return 0;
}

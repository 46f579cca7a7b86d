// Any bytes as the user's settings file: the start-up of the main window restores what it
// can or reports the broken value, never crashes or hangs, and the settings it writes back
// when the window closes always give a clean start the next time.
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

#include "gui/app/app_context.h"
#include "gui/app/dialogs.h"
#include "gui/app/frm_main.h"
#include "gui/app/settings_store.h"
#include "gui/app/startup.h"
#include "gui/app/unattended_dialogs.h"
#include "gui/difference/diff_tab.h"

namespace {

using qw::gui::Dialogs;
using qw::gui::UnattendedDialogs;

struct World {
    QTemporaryDir config;
    UnattendedDialogs dialogs;
    std::unique_ptr<QApplication> app;
    QString settingsFile;
};

World& TheWorld() {
    static World* world = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* w = new World;
        qputenv("XDG_CONFIG_HOME", w->config.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "settings_restore_fuzz";
        static char* argv[] = {name, nullptr};
        w->app = std::make_unique<QApplication>(argc, argv);
        qw::gui::SetAppLanguage(qw::Language::German);
        qw::gui::SetNowForTesting(QDateTime(QDate(2010, 6, 15), QTime(10, 0)));
        w->settingsFile = qw::gui::SettingsStore().FileName();
        QDir().mkpath(QFileInfo(w->settingsFile).path());
        return w;
    }();
    return *world;
}

void WriteSettingsFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(bytes);
}

}  // namespace

// Font set-up keeps caches for the life of the process; they are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& world = TheWorld();
    WriteSettingsFile(world.settingsFile, QByteArray(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size)));

    // One window for the whole run (building it costs far more than a start). The reset
    // puts the inputs back to their first state, so one input's leftovers do not leak into
    // the next; the start-up sequence restores everything else.
    static qw::gui::FrmMain* window = new qw::gui::FrmMain;
    world.dialogs.yes = true;
    window->diffTab()->ResetValues();
    world.dialogs.yes = false;

    if (qw::gui::RunStartupSequence(*window)) window->close();
    // Whatever the first start found, the file it left behind starts cleanly.
    if (!qw::gui::RunStartupSequence(*window)) std::abort();
    window->close();
    return 0;
}

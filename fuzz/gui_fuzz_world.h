#pragma once
// The main window the settings fuzz targets restore into: built once per process, offscreen,
// with its own settings folder, German texts, a fixed clock and dialogs that never block.

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>
#include <memory>

#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/common/settings_store.h"
#include "gui/common/unattended_dialogs.h"

namespace qw::fuzz {

struct GuiWorld {
    QTemporaryDir config;
    qw::gui::UnattendedDialogs dialogs;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<qw::gui::FrmMain> window;
    QString settingsFile;
};

inline GuiWorld& TheGuiWorld() {
    static GuiWorld* world = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* w = new GuiWorld;
        qputenv("XDG_CONFIG_HOME", w->config.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "settings_fuzz";
        static char* argv[] = {name, nullptr};
        w->app = std::make_unique<QApplication>(argc, argv);
        qw::gui::SetAppLanguage(qw::Language::German);
        qw::gui::SetNowForTesting(QDateTime(QDate(2010, 6, 15), QTime(10, 0)));
        w->settingsFile = qw::gui::SettingsStore().FileName();
        QDir().mkpath(QFileInfo(w->settingsFile).path());
        w->window = std::make_unique<qw::gui::FrmMain>();
        w->window->ApplyCaptions();
        // As during start-up: restored tick boxes do not start a calculation.
        w->window->IsLoading = true;
        return w;
    }();
    return *world;
}

}  // namespace qw::fuzz

#pragma once
// Where the update check looks: the root address of the maker's web site is a setting
// (section "AutoUpdate", key "Root"), and the version file, the program file and the
// download page lie under it.

#include <QSettings>
#include <QString>
#include <memory>

namespace qw::gui {

inline constexpr const char* kUpdateSection = "AutoUpdate";
// The maker's site; a reserved .example name until a real one is configured.
inline constexpr const char* kDefaultUpdateRoot = "https://www.quenwick.example/";
inline constexpr const char* kVersionFileName = "Version.inf";
inline constexpr const char* kProgramFileName = "QWDateCalc.exe";
inline constexpr const char* kDownloadPagePath = "html/quenwick_-___download__.html";

// The per-user settings of an application title (INI format, title as organisation and
// application name).
std::unique_ptr<QSettings> OpenAppSettings(const QString& appTitle);

// The stored root address, always ending in "/"; the default when none is stored.
QString UpdateRootAddress();
QString ProgramFileAddress(const QString& root);
QString DownloadPageAddress(const QString& root);

}  // namespace qw::gui

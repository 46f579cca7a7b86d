#pragma once
// The per-user settings file: "QW Date Calculator" as organisation and application, INI
// format in the user's configuration folder (XDG_CONFIG_HOME is honoured). Every value is
// a string addressed by section and key.

#include <QString>
#include <memory>

class QSettings;

namespace qw::gui {

// Where the settings file of an application title lies:
// <configuration folder>/<title>/<title>.ini.
QString SettingsFilePath(const QString& appTitle);

// The settings of an application title. A path that is not a regular file (a pipe, a
// device, a folder) is never opened: reading it could block or never end. The settings
// then start empty and cannot be saved.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& appTitle);

class SettingsStore {
  public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored value, or `fallback` when the key is missing. A value that is stored but
    // cannot be read as text (a broken "@Variant(...)") comes back empty, so it is treated
    // like any other unreadable value rather than as missing.
    QString Read(const QString& section, const QString& key, const QString& fallback) const;
    void Write(const QString& section, const QString& key, const QString& value);
    // Writes everything to disk now, without sections of its own that the program does
    // not know (junk of a damaged file); false when the file could not be written (a
    // folder that cannot be created, no write permission, no regular file).
    bool Sync();

    // Where the file lies (for tests and the about page).
    QString FileName() const;

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace qw::gui

#pragma once
// The per-user settings file: "QW Date Calculator" as organisation and application, INI
// format in the user's configuration folder (XDG_CONFIG_HOME is honoured). Every value is
// a string addressed by section and key.

#include <QString>
#include <memory>

class QSettings;

namespace qw::gui {

class SettingsStore {
  public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored value, or `fallback` when the key is missing.
    QString Read(const QString& section, const QString& key, const QString& fallback) const;
    void Write(const QString& section, const QString& key, const QString& value);
    // Writes everything to disk now; false when the file could not be written (a folder
    // that cannot be created, no write permission).
    bool Sync();

    // Where the file lies (for tests and the about page).
    QString FileName() const;

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace qw::gui

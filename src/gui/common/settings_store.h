#pragma once
// The per-user settings file: "QW Date Calculator" as organisation and application, INI
// format in the user's configuration folder (XDG_CONFIG_HOME is honoured). Every value is
// a string addressed by section and key.

#include <QMap>
#include <QString>
#include <QVariant>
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

// True for a key the program reads and writes; every other key of the file is junk that
// the next save leaves out.
bool IsProgramKey(const QString& section, const QString& key);

// The file as it was read once, plus the values written since. Several instances of the
// program may share the file: saving re-reads it and puts in only the keys this store
// changed, so what another instance saved in between stays.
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
    // A value equal to the one read leaves the key alone, so saving keeps another
    // instance's newer value of it.
    void Write(const QString& section, const QString& key, const QString& value);
    // Writes the changed keys to disk now, on top of the file as it is then, with the
    // program's own keys only (no junk of a damaged file); false when the file could not be
    // written (a folder that cannot be created, no write permission, no regular file).
    bool Sync();

    // Where the file lies (for tests and the about page).
    QString FileName() const;

  private:
    QMap<QString, QVariant> read_;    // "Section/Key" as read from the file
    QMap<QString, QString> changed_;  // written since, and different from what was read
};

}  // namespace qw::gui

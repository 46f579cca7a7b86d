#include "gui/common/settings_store.h"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "engine/core/version.h"

namespace qw::gui {
namespace {

// The sections this program keeps; anything else in the file is dropped when it is written.
const QStringList kKnownSections = {QStringLiteral("DiffValues"), QStringLiteral("Options"),
                                    QStringLiteral("AutoUpdate"), QStringLiteral("Deadline")};

// A place that can never hold a file (a path below a device): reading finds nothing and
// writing fails, so settings there live in memory only and saving them is reported.
const QString kNowhere = QStringLiteral("/dev/null/settings.ini");

bool IsUsable(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return true;  // created later
    return S_ISREG(st.st_mode);
}

}  // namespace

QString SettingsFilePath(const QString& appTitle) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + appTitle + QLatin1Char('/') + appTitle + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> OpenSettingsFile(const QString& appTitle) {
    const QString path = SettingsFilePath(appTitle);
    return std::make_unique<QSettings>(IsUsable(path) ? path : kNowhere, QSettings::IniFormat);
}

SettingsStore::SettingsStore() : settings_(OpenSettingsFile(QString::fromUtf8(kAppTitle))) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::Read(const QString& section, const QString& key,
                            const QString& fallback) const {
    const QString name = section + QLatin1Char('/') + key;
    const QVariant value = settings_->value(name);
    if (!value.isValid()) return settings_->contains(name) ? QString() : fallback;
    // A value with commas comes back as a list; it was written as one string.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::Write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + QLatin1Char('/') + key, value);
}

bool SettingsStore::Sync() {
    // Kept: the program's own sections. A key of the junk may have an empty name, which
    // remove() would take for "everything", so the file is rebuilt instead.
    QList<std::pair<QString, QVariant>> kept;
    for (const QString& key : settings_->allKeys()) {
        if (kKnownSections.contains(key.section(QLatin1Char('/'), 0, 0)) &&
            key.count(QLatin1Char('/')) == 1) {
            kept.append({key, settings_->value(key)});
        }
    }
    settings_->clear();
    for (const auto& [key, value] : kept) settings_->setValue(key, value);
    settings_->sync();
    // A format error of the old file does not stop the write; only an access error does.
    return settings_->status() != QSettings::AccessError;
}

QString SettingsStore::FileName() const {
    return SettingsFilePath(QString::fromUtf8(kAppTitle));
}

}  // namespace qw::gui

#include "gui/app/settings_store.h"

#include <QSettings>

#include "engine/core/version.h"

namespace qw::gui {

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromUtf8(kAppTitle),
                                            QString::fromUtf8(kAppTitle))) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::Read(const QString& section, const QString& key,
                            const QString& fallback) const {
    const QVariant value = settings_->value(section + QLatin1Char('/') + key);
    if (!value.isValid()) return fallback;
    // A value with commas comes back as a list; it was written as one string.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::Write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + QLatin1Char('/') + key, value);
}

bool SettingsStore::Sync() {
    settings_->sync();
    // A format error of the old file does not stop the write; only an access error does.
    return settings_->status() != QSettings::AccessError;
}

QString SettingsStore::FileName() const {
    return settings_->fileName();
}

}  // namespace qw::gui

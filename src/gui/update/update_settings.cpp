#include "gui/update/update_settings.h"

#include "engine/core/version.h"
#include "gui/common/settings_store.h"

namespace qw::gui {

std::unique_ptr<QSettings> OpenAppSettings(const QString& appTitle) {
    return OpenSettingsFile(appTitle);
}

QString UpdateRootAddress() {
    const auto settings = OpenAppSettings(QString::fromUtf8(kAppTitle));
    QString root = settings
                       ->value(QStringLiteral("%1/Root").arg(QLatin1String(kUpdateSection)),
                               QString::fromUtf8(kDefaultUpdateRoot))
                       .toString()
                       .trimmed();
    if (root.isEmpty()) root = QString::fromUtf8(kDefaultUpdateRoot);
    // Every address is formed by appending to the root, so it must end in a slash.
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root;
}

QString ProgramFileAddress(const QString& root) {
    return root + QLatin1String(kProgramFileName);
}

QString DownloadPageAddress(const QString& root) {
    return root + QLatin1String(kDownloadPagePath);
}

}  // namespace qw::gui

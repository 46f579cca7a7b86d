#include "gui/update/ctl_auto_update.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include "engine/core/date.h"
#include "engine/update/ini_reader.h"
#include "engine/update/version_compare.h"
#include "gui/app/app_context.h"
#include "gui/update/update_settings.h"
#include "gui/update/url_opener.h"

namespace qw::gui {
namespace {

QString SettingsKey(const char* key) {
    return QStringLiteral("%1/%2").arg(QLatin1String(kUpdateSection), QLatin1String(key));
}

// The proxy the system is configured with, asked afresh for every request.
class SystemProxyFactory : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

// The busy pointer for as long as a fetch runs.
class BusyCursor {
  public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The temporary file goes away however the check ends.
class FileRemover {
  public:
    explicit FileRemover(const QString& path) : path_(path) {}
    ~FileRemover() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }
    FileRemover(const FileRemover&) = delete;
    FileRemover& operator=(const FileRemover&) = delete;

  private:
    QString path_;
};

// Version files are plain text; UTF-8 when valid, otherwise the Western 8-bit code page.
QString DecodeValue(const std::string& bytes) {
    const QByteArray data = QByteArray::fromStdString(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(data);
}

bool IsReceivedBody(const QNetworkReply& reply) {
    // A page the server answered with, error status or not, is the content; a fetch that
    // was cut off, refused or timed out yields nothing.
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const QNetworkReply::NetworkError error = reply.error();
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

}  // namespace

CtlAutoUpdate::CtlAutoUpdate(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ctlAutoUpdate"));
}

void CtlAutoUpdate::SetCheckForUpdatesEveryDay(const QString& appTitle,
                                               const QString& switchValue) {
    OpenAppSettings(appTitle)->setValue(SettingsKey("AutoCheckForUpdates"), switchValue);
}

QString CtlAutoUpdate::GetCheckForUpdatesEveryDay(const QString& appTitle) const {
    return OpenAppSettings(appTitle)
        ->value(SettingsKey("AutoCheckForUpdates"), QStringLiteral("0"))
        .toString();
}

void CtlAutoUpdate::StoreLastCheck(const QString& appTitle) {
    const auto settings = OpenAppSettings(appTitle);
    settings->setValue(SettingsKey("LastCheck"), Q(ShortDate(TodayDay())));
    settings->setValue(SettingsKey("Time"), Now().time().toString(QStringLiteral("HH:mm:ss")));
}

bool CtlAutoUpdate::AutoCheckForUpdatesEveryDay(const QString& appTitle, const QString& appPath,
                                                const QString& hostSite, const QString& hostFile,
                                                const QString& updateFile,
                                                const QString& currentAppVersion) {
    auto foundNewer = [&] { return !newVersion_.isEmpty() && newVersion_ != currentAppVersion; };
    bool ok = false;
    const int enabled = GetCheckForUpdatesEveryDay(appTitle).trimmed().toInt(&ok);
    if (!ok) {
        StoreLastCheck(appTitle);
        return false;
    }
    if (enabled != 1) return false;

    const QString lastCheckKey = SettingsKey("LastCheck");
    bool found = false;
    if (OpenAppSettings(appTitle)->value(lastCheckKey, QStringLiteral("n/a")).toString() ==
        QLatin1String("n/a")) {
        // The first call after switching the check on checks at once.
        StoreLastCheck(appTitle);
        CheckForNewVersion(appTitle, appPath, hostSite, hostFile, updateFile, currentAppVersion);
        found = foundNewer();
    }

    const QString lastCheckText =
        OpenAppSettings(appTitle)->value(lastCheckKey, Q(ShortDate(TodayDay()))).toString();
    const std::optional<Day> lastCheck = ParseDate(S(lastCheckText.trimmed()));
    if (!lastCheck) {
        // A stored value that is no date: start afresh from today.
        StoreLastCheck(appTitle);
        return false;
    }
    if (*lastCheck >= TodayDay()) return found;

    StoreLastCheck(appTitle);
    CheckForNewVersion(appTitle, appPath, hostSite, hostFile, updateFile, currentAppVersion);
    return foundNewer() || found;
}

int CtlAutoUpdate::HyperLink(const QString& url) {
    return OpenUrlInBrowser(url) ? 1 : 0;
}

void CtlAutoUpdate::CheckForNewVersion(const QString& appTitle, const QString& /*appPath*/,
                                       const QString& hostSite, const QString& hostFile,
                                       const QString& updateFile,
                                       const QString& currentAppVersion) {
    newVersion_.clear();
    releaseDate_.clear();
    fileSize_.clear();
    fileInfo_.clear();
    currentVersion_ = currentAppVersion;
    updateUrl_ = updateFile;

    tempFile_ = CreateTempFile(QStringLiteral("~UP"));
    const FileRemover remover(tempFile_);
    if (tempFile_.isEmpty()) return;  // nowhere to put the version file: no update
    DownloadToFile(hostSite, hostFile, tempFile_);

    const QString announced =
        ReadIniValue(appTitle, QStringLiteral("Version"), QString(), tempFile_);
    // Part by part as numbers: 3.6 is newer than 3.5.167, whatever the number format.
    if (IsNewerVersion(S(announced), S(currentVersion_))) newVersion_ = announced;

    releaseDate_ = ReadIniValue(appTitle, QStringLiteral("Release"), QString(), tempFile_);
    fileSize_ = ReadIniValue(appTitle, QStringLiteral("Size"), QString(), tempFile_);
    fileInfo_ = ReadIniValue(appTitle, QStringLiteral("Info"), QString(), tempFile_);
    tempFile_.clear();
}

void CtlAutoUpdate::Download(const QString& updateUrlManual) {
    HyperLink(updateUrlManual.isEmpty() ? updateUrl_ : updateUrlManual);
}

QString CtlAutoUpdate::CreateTempFile(const QString& prefix) {
    // The prefix is part of a file name, never a path of its own.
    if (prefix.contains(QLatin1Char('/')) || prefix.contains(QLatin1Char('\\'))) return {};
    // Qt answers "" for a temporary folder that does not exist; that must not become the
    // current folder.
    const QString tempPath = QDir::tempPath();
    if (tempPath.isEmpty()) return {};
    const QDir folder(tempPath);
    if (!folder.exists()) return {};
    QTemporaryFile file(folder.filePath(prefix + QStringLiteral("XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) return {};  // opened with O_EXCL, readable by the user only
    return file.fileName();
}

QByteArray CtlAutoUpdate::OpenURL(const QString& url, int openType) {
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative()) return {};

    QNetworkAccessManager manager;
    if (openType == kOpenTypeDirect) {
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    } else {
        manager.setProxyFactory(new SystemProxyFactory);
    }

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAgentName));
    // Always the server's current file, never a copy from a cache on the way.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(static_cast<int>(fetchTimeout_.count()));

    const BusyCursor busy;
    QNetworkReply* reply = manager.get(request);
    if (!reply->isFinished()) {
        // The window repaints meanwhile but takes no input; the deadline bounds the wait
        // even for a server that trickles its answer.
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline.start(fetchTimeout_);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QByteArray body;
    if (IsReceivedBody(*reply)) body = reply->readAll();
    delete reply;
    return body;
}

void CtlAutoUpdate::DownloadToFile(const QString& site, const QString& file, const QString& path) {
    const QByteArray body = OpenURL(site + file, kOpenTypePreconfig);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    out.write(body);
}

QString CtlAutoUpdate::ReadIniValue(const QString& section, const QString& key,
                                    const QString& defaultValue, const QString& path) const {
    if (path.isEmpty()) return defaultValue;
    return DecodeValue(ReadIniFileValue(QFile::encodeName(path).toStdString(), S(section), S(key),
                                        S(defaultValue)));
}

}  // namespace qw::gui

/*
 * Fetches a version file from a web server, reads it as INI text and keeps the announced version
 * if it is newer than the running one. CheckForNewVersion resets the state, creates a temporary
 * file, lets DownloadToFile fill it and reads the values back through ReadIniValue; body_ stands
 * in when there is no temporary file. Errors travel in failure_ instead of return values, and the
 * first cause found is kept. AutoCheckForUpdatesEveryDay wraps the same check and uses the stored
 * date to limit it to one a day.
 */
#include "gui/update/ctl_auto_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QUrl>

#include "engine/core/date.h"
#include "engine/update/ini_reader.h"
#include "engine/update/version_compare.h"
#include "files/interrupt_guard.h"
#include "gui/common/app_context.h"
#include "gui/common/busy_cursor.h"
#include "gui/update/update_settings.h"
#include "gui/update/url_opener.h"

namespace qw::gui {
namespace {

// Builds "section/key", which QSettings reads as a key inside a group.
QString SettingsKey(const char* key) {
    return QStringLiteral("%1/%2").arg(QLatin1String(kUpdateSection), QLatin1String(key));
}

// The temporary file goes away however the check ends.
class FileRemover {
  public:
    explicit FileRemover(const QString& path) : path_(path) {}
    ~FileRemover() {
        // CreateTempFile returned no path, so there is nothing to remove.
        if (path_.isEmpty()) return;
        // Removed first and forgotten second: in the other order, an interruption between the two
        // would leave a file that nobody remembers.
        QFile::remove(path_);
        files::ForgetTemporaryFile(QFile::encodeName(path_).toStdString());
    }
    // A copy would remove the same path a second time.
    FileRemover(const FileRemover&) = delete;
    FileRemover& operator=(const FileRemover&) = delete;

  private:
    // A copy of its own, because CheckForNewVersion clears tempFile_ before the destructor runs.
    QString path_;
};

// Version files are plain text; UTF-8 when valid, otherwise the Western 8-bit code page.
QString DecodeValue(const std::string& bytes) {
    const QByteArray data = QByteArray::fromStdString(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoding happens on conversion to QString, so hasError can be asked only after this
    // line. The single byte 0xFC in a Latin-1 "für" is an error in UTF-8 and leads to the
    // fallback.
    QString text = utf8.decode(data);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(data);
}

}  // namespace

CtlAutoUpdate::CtlAutoUpdate(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ctlAutoUpdate"));
}

void CtlAutoUpdate::SetCheckForUpdatesEveryDay(const QString& appTitle,
                                               const QString& switchValue) {
    OpenAppSettings(appTitle)->setValue(SettingsKey("AutoCheckForUpdates"), switchValue);
}

// A missing entry reads as "0", so the daily check is off until it is switched on.
QString CtlAutoUpdate::GetCheckForUpdatesEveryDay(const QString& appTitle) const {
    return OpenAppSettings(appTitle)
        ->value(SettingsKey("AutoCheckForUpdates"), QStringLiteral("0"))
        .toString();
}

// Stores the date as text that AutoCheckForUpdatesEveryDay parses again, so ShortDate and
// ParseDate have to agree. The time is stored beside it and plays no part in that decision.
void CtlAutoUpdate::StoreLastCheck(const QString& appTitle) {
    const auto settings = OpenAppSettings(appTitle);
    settings->setValue(SettingsKey("LastCheck"), Q(ShortDate(TodayDay())));
    settings->setValue(SettingsKey("Time"), Now().time().toString(QStringLiteral("HH:mm:ss")));
}

bool CtlAutoUpdate::AutoCheckForUpdatesEveryDay(const QString& appTitle, const QString& appPath,
                                                const QString& hostSite, const QString& hostFile,
                                                const QString& updateFile,
                                                const QString& currentAppVersion) {
    // Meaningful only after a check in this call, since newVersion_ may still hold the result of
    // an earlier one.
    auto foundNewer = [&] { return !newVersion_.isEmpty() && newVersion_ != currentAppVersion; };
    bool ok = false;
    const int enabled = GetCheckForUpdatesEveryDay(appTitle).trimmed().toInt(&ok);
    // A switch value that is no number counts as off, and today's date is stored. " 1 " is fine,
    // as it was trimmed.
    if (!ok) {
        StoreLastCheck(appTitle);
        return false;
    }
    // Exactly 1 means on; 0, 2 or -1 do not.
    if (enabled != 1) return false;

    const QString lastCheckKey = SettingsKey("LastCheck");
    bool found = false;
    if (OpenAppSettings(appTitle)->value(lastCheckKey, QStringLiteral("n/a")).toString() ==
        QLatin1String("n/a")) {
        // The first call after switching the check on checks at once.
        StoreLastCheck(appTitle);
        // The date was stored before the check, so a failed check uses up the day too. Control
        // then goes on below, where today's date normally ends the call with this result.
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
    // Equal means that today's check is done. A later date, as after the clock was set back, waits
    // as well: with the 10th stored and the 8th today, the next check comes on the 11th.
    if (*lastCheck >= TodayDay()) return found;

    StoreLastCheck(appTitle);
    CheckForNewVersion(appTitle, appPath, hostSite, hostFile, updateFile, currentAppVersion);
    // The earlier result still counts if midnight passed during the first check and a second one
    // ran.
    return foundNewer() || found;
}

int CtlAutoUpdate::HyperLink(const QString& url) {
    return OpenUrlInBrowser(url) ? 1 : 0;
}

void CtlAutoUpdate::CheckForNewVersion(const QString& appTitle, const QString& /*appPath*/,
                                       const QString& hostSite, const QString& hostFile,
                                       const QString& updateFile,
                                       const QString& currentAppVersion) {
    // All results are emptied first, so the getters never mix two checks. DownloadToFile also
    // relies on failure_ being None when it starts.
    newVersion_.clear();
    releaseDate_.clear();
    fileSize_.clear();
    fileInfo_.clear();
    currentVersion_ = currentAppVersion;
    updateUrl_ = updateFile;

    failure_ = CheckFailure::None;
    failureDetail_.clear();
    httpStatus_ = 0;
    body_.clear();

    tempFile_ = CreateTempFile(QStringLiteral("~UP"));
    const FileRemover remover(tempFile_);
    DownloadToFile(hostSite, hostFile, tempFile_);

    const QString announced =
        ReadIniValue(appTitle, QStringLiteral("Version"), QString(), tempFile_);
    // Tested only after a good fetch, so that a 404, for example, stays HttpStatus and does not
    // turn into NoVersion.
    if (failure_ == CheckFailure::None && !ParseVersion(S(announced))) {
        failure_ = CheckFailure::NoVersion;
    }
    // Part by part as numbers: 3.6 is newer than 3.5.167, whatever the number format.
    if (failure_ == CheckFailure::None && IsNewerVersion(S(announced), S(currentVersion_))) {
        // Otherwise newVersion_ stays empty, which callers read as nothing newer.
        newVersion_ = announced;
    }

    // Read whether or not the version is newer; after a failed fetch the source is empty and so
    // are these.
    releaseDate_ = ReadIniValue(appTitle, QStringLiteral("Release"), QString(), tempFile_);
    fileSize_ = ReadIniValue(appTitle, QStringLiteral("Size"), QString(), tempFile_);
    fileInfo_ = ReadIniValue(appTitle, QStringLiteral("Info"), QString(), tempFile_);
    tempFile_.clear();
    body_.clear();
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
    // The process id in the name tells a later check which files a killed one left.
    files::RemoveStaleFilesNamed(QFile::encodeName(tempPath).toStdString(),
                                 QFile::encodeName(prefix).toStdString());
    // With prefix "~UP" and process id 4711 the name is "~UP4711-" and six characters, which
    // QTemporaryFile chooses so that the name is unused.
    QTemporaryFile file(folder.filePath(
        prefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
    // The QTemporaryFile object ends with this function and would take the file with it; from here
    // on the caller has to remove it.
    file.setAutoRemove(false);
    if (!file.open()) return {};  // opened with O_EXCL, readable by the user only
    // Ctrl-C or a kill during the check removes it too.
    files::RememberTemporaryFile(QFile::encodeName(file.fileName()).toStdString());
    // Asked after open, because only then is the real name in place of the pattern.
    return file.fileName();
}

FetchResult CtlAutoUpdate::Fetch(const QString& url, int openType) {
    const QUrl address(url, QUrl::StrictMode);
    // An address without a scheme is relative and cannot be fetched; it comes back as the detail,
    // so that a message can show it.
    if (!address.isValid() || address.isRelative()) {
        FetchResult invalid;
        invalid.detail = url;
        return invalid;
    }
    FetchOptions options;
    options.agent = QByteArray(kAgentName);
    // Any access type other than direct uses the system's proxy settings.
    options.systemProxy = openType != kOpenTypeDirect;
    options.timeout = fetchTimeout_;
    const BusyCursor busy;  // for as long as the fetch runs
    return HttpGet(address, options);
}

// Returns the content alone and leaves failure_, httpStatus_ and body_ as the last check set them.
QByteArray CtlAutoUpdate::OpenURL(const QString& url, int openType) {
    const FetchResult result = Fetch(url, openType);
    // A page the server answered with, error status or not, is the content.
    return result.outcome == FetchResult::Outcome::Received ? result.body : QByteArray();
}

void CtlAutoUpdate::DownloadToFile(const QString& site, const QString& file, const QString& path) {
    // The two parts are joined as they are, so a slash needed between them must already be in one
    // of them.
    const FetchResult result = Fetch(site + file, kOpenTypePreconfig);
    using Outcome = FetchResult::Outcome;
    switch (result.outcome) {
        case Outcome::Received:
            // Kept for error answers too, so that GetHttpStatus can tell a 404 from a 500.
            httpStatus_ = result.status;
            // An error page is no version file, whatever it holds.
            if (result.status < 200 || result.status > 299) failure_ = CheckFailure::HttpStatus;
            break;
        case Outcome::Unreachable:
            failure_ = CheckFailure::Unreachable;
            failureDetail_ = result.detail;
            break;
        case Outcome::TimedOut:
            failure_ = CheckFailure::TimedOut;
            break;
        case Outcome::TooLong:
            failure_ = CheckFailure::TooLong;
            break;
        case Outcome::Incomplete:
            failure_ = CheckFailure::Incomplete;
            break;
        case Outcome::Cancelled:
            failure_ = CheckFailure::Cancelled;
            break;
        case Outcome::RedirectLoop:
            failure_ = CheckFailure::RedirectLoop;
            failureDetail_ = result.detail;
            break;
        case Outcome::TooManyRedirects:
            failure_ = CheckFailure::TooManyRedirects;
            failureDetail_ = result.detail;
            break;
    }
    if (failure_ != CheckFailure::None) return;
    // Set before the file is tried, since ReadIniValue reads body_ when there is no path.
    body_ = result.body;
    if (path.isEmpty()) return;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    // The file is closed and its buffer written out when this function returns, before
    // CheckForNewVersion reads it by path.
    out.write(body_);
}

QString CtlAutoUpdate::ReadIniValue(const QString& section, const QString& key,
                                    const QString& defaultValue, const QString& path) const {
    // Without a temporary file the fetched text is read as it is.
    if (path.isEmpty()) {
        // The qw:: is needed, as this method hides the free function of the same name. The view
        // into body_ lasts for the call, during which body_ does not change.
        return DecodeValue(qw::ReadIniValue(
            std::string_view(body_.constData(), static_cast<std::size_t>(body_.size())), S(section),
            S(key), S(defaultValue)));
    }
    return DecodeValue(ReadIniFileValue(QFile::encodeName(path).toStdString(), S(section), S(key),
                                        S(defaultValue)));
}

}  // namespace qw::gui

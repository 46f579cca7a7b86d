#pragma once
// ctlAutoUpdate: asks the maker's web server for a newer version. It fetches the version
// file into a temporary file, reads it as INI and keeps what it found for the getters;
// it never shows anything itself. It also offers a once-a-day check kept in the settings.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>

#include "gui/update/http_fetch.h"

namespace qw::gui {

class CtlAutoUpdate : public QObject {
    Q_OBJECT
  public:
    // The agent name the web server sees.
    static constexpr const char* kAgentName = "Quadrel:INET";
    // OpenURL access types: the system's proxy settings, or a direct connection.
    static constexpr int kOpenTypePreconfig = 0;
    static constexpr int kOpenTypeDirect = 1;

    // Why the last check found no version to compare: None when it read one.
    enum class CheckFailure {
        None,
        Unreachable,  // see GetFailureDetail
        TimedOut,
        TooLong,
        Incomplete,
        HttpStatus,  // see GetHttpStatus
        NoVersion,   // the answer is no version file, or its version is no version
        Cancelled,
        RedirectLoop,      // see GetFailureDetail
        TooManyRedirects,  // see GetFailureDetail
    };

    explicit CtlAutoUpdate(QObject* parent = nullptr);

    // State of the last check.
    QString GetNewVersion() const { return newVersion_; }
    QString GetReleaseDate() const { return releaseDate_; }
    QString GetFileSize() const { return fileSize_; }
    QString GetFileInfo() const { return fileInfo_; }
    QString GetCurrentVersion() const { return currentVersion_; }
    QString GetUpdateURL() const { return updateUrl_; }
    CheckFailure GetFailure() const { return failure_; }
    QString GetFailureDetail() const { return failureDetail_; }
    int GetHttpStatus() const { return httpStatus_; }

    // The "AutoCheckForUpdates" switch of the daily check.
    void SetCheckForUpdatesEveryDay(const QString& appTitle, const QString& switchValue);
    QString GetCheckForUpdatesEveryDay(const QString& appTitle) const;

    // At most one check per calendar day while the daily check is switched on; true when
    // that check found a newer version.
    bool AutoCheckForUpdatesEveryDay(const QString& appTitle, const QString& appPath,
                                     const QString& hostSite, const QString& hostFile,
                                     const QString& updateFile, const QString& currentAppVersion);

    // Opens the address with the system's default handler; 1 when it was accepted, else 0.
    int HyperLink(const QString& url);

    // Fetches hostSite + hostFile and keeps the announced version when it is newer than
    // currentAppVersion (compared part by part). A check that read no version says why in
    // GetFailure. appPath is accepted and not used.
    void CheckForNewVersion(const QString& appTitle, const QString& appPath,
                            const QString& hostSite, const QString& hostFile,
                            const QString& updateFile, const QString& currentAppVersion);

    // Opens the download page, or the stored update address when none is given.
    void Download(const QString& updateUrlManual);

    // A new, empty file with a unique name starting with prefix in the temporary folder
    // (prefix, the process id, "-" and six characters), created exclusively; its path, or ""
    // when it cannot be had. Such files of processes that are gone are removed first.
    QString CreateTempFile(const QString& prefix);

    // The whole body the server sends for url, whatever its status code; empty when the
    // address cannot be reached, the answer is longer than kMaxFetchBody or the fetch takes
    // longer than the timeout.
    QByteArray OpenURL(const QString& url, int openType);

    // However the server answers, the whole fetch (connection, head and body) ends after this.
    void SetFetchTimeout(std::chrono::milliseconds timeout) { fetchTimeout_ = timeout; }
    std::chrono::milliseconds FetchTimeout() const { return fetchTimeout_; }

  private:
    FetchResult Fetch(const QString& url, int openType);
    void DownloadToFile(const QString& site, const QString& file, const QString& path);
    QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                         const QString& path) const;
    void StoreLastCheck(const QString& appTitle);

    QString newVersion_;
    QString releaseDate_;
    QString fileSize_;
    QString fileInfo_;
    QString currentVersion_;
    QString updateUrl_;
    QString tempFile_;
    QByteArray body_;  // the version file as fetched, for when no temporary file can be had
    CheckFailure failure_ = CheckFailure::None;
    QString failureDetail_;
    int httpStatus_ = 0;
    std::chrono::milliseconds fetchTimeout_{10000};
};

}  // namespace qw::gui

#pragma once
// One HTTP GET with hard bounds, on the calling thread: at most a few kilobytes of head and
// kMaxBody bytes of body are read, and one deadline covers connecting, the head and the
// body. When either bound is hit the connection is closed at once; nothing keeps reading
// afterwards. While it runs the window repaints and can be closed, but takes no clicks or
// keys. http and https, through the system's proxy when asked; up to three redirects.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>

namespace qw::gui {

struct FetchOptions {
    QByteArray agent;
    bool systemProxy = true;
    std::chrono::milliseconds timeout{10000};
};

struct FetchResult {
    enum class Outcome {
        Received,     // a complete answer, whatever its status
        Unreachable,  // no connection (refused, unknown host, TLS failed …); see detail
        TimedOut,
        TooLong,
        Incomplete,        // cut off, or no HTTP answer at all
        Cancelled,         // CancelAllFetches, for instance because the window closed
        RedirectLoop,      // a redirect back to an address already asked; see detail
        TooManyRedirects,  // more redirects than followed; see detail
    };
    Outcome outcome = Outcome::Unreachable;
    int status = 0;
    QByteArray body;
    QString detail;  // the system's words for an unreachable server
};

inline constexpr qsizetype kMaxFetchBody = qsizetype{64} * 1024;

FetchResult HttpGet(const QUrl& url, const FetchOptions& options);

// Ends every fetch that is running now, as cancelled. Safe to call when none runs.
void CancelAllFetches();
bool IsFetching();

}  // namespace qw::gui

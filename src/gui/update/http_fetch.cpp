#include "gui/update/http_fetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <memory>

#include "engine/update/http_response_reader.h"

namespace qw::gui {
namespace {

constexpr std::size_t kMaxHead = std::size_t{16} * 1024;
constexpr qint64 kReadPiece = qint64{16} * 1024;
constexpr int kMaxRedirects = 3;

// Clicks and keys are swallowed while a fetch runs (the window is busy), but a request to
// close the window goes through.
class InputBlocker : public QObject {
  public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

class Fetch;
QList<Fetch*>& Running() {
    static QList<Fetch*> running;
    return running;
}

struct Attempt {
    FetchResult result;
    QString location;  // of a redirect
};

// One request and its answer.
class Fetch {
  public:
    Fetch(const QUrl& url, const FetchOptions& options, std::chrono::milliseconds timeout)
        : reader_(kMaxHead, static_cast<std::size_t>(kMaxFetchBody)) {
        Running().append(this);
        const bool tls = url.scheme() == QLatin1String("https");
        socket_ = tls ? new QSslSocket : new QTcpSocket;
        QNetworkProxy proxy(QNetworkProxy::NoProxy);
        if (options.systemProxy) {
            const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
            if (!proxies.isEmpty()) proxy = proxies.front();
        }
        // A web proxy takes a plain request with the whole address; https goes through it
        // as a tunnel.
        const bool viaWebProxy = proxy.type() == QNetworkProxy::HttpProxy && !tls;
        socket_->setProxy(viaWebProxy ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy);

        QByteArray target =
            url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (target.isEmpty()) target = "/";
        if (viaWebProxy) target = url.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo);
        QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
        if (url.port() != -1) host += ':' + QByteArray::number(url.port());
        request_ = "GET " + target + " HTTP/1.1\r\nHost: " + host +
                   "\r\nUser-Agent: " + options.agent +
                   "\r\nAccept: */*\r\nCache-Control: no-cache\r\nPragma: no-cache\r\n"
                   "Connection: close\r\n\r\n";

        QObject::connect(socket_, &QAbstractSocket::readyRead, &loop_, [this] { Read(); });
        QObject::connect(socket_, &QAbstractSocket::disconnected, &loop_, [this] { Closed(); });
        QObject::connect(socket_, &QAbstractSocket::errorOccurred, &loop_,
                         [this](QAbstractSocket::SocketError error) { Failed(error); });
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, &loop_,
                         [this] { Finish(FetchResult::Outcome::TimedOut); });

        const quint16 port = static_cast<quint16>(url.port(tls ? 443 : 80));
        if (tls) {
            auto* ssl = static_cast<QSslSocket*>(socket_);
            QObject::connect(ssl, &QSslSocket::encrypted, &loop_, [this] { Send(); });
            if (!QSslSocket::supportsSsl()) {
                Unreachable(QStringLiteral("TLS is not available"));
                return;
            }
            ssl->connectToHostEncrypted(url.host(), port);
        } else {
            QObject::connect(socket_, &QAbstractSocket::connected, &loop_, [this] { Send(); });
            if (viaWebProxy) {
                socket_->connectToHost(proxy.hostName(), proxy.port());
            } else {
                socket_->connectToHost(url.host(), port);
            }
        }
        deadline_.start(timeout);
    }

    ~Fetch() {
        Running().removeAll(this);
        socket_->abort();
        delete socket_;
    }

    Attempt Run() {
        if (!done_) {
            loop_.exec();
            // The application is quitting (the window was closed): the fetch ends with it.
            if (!done_) Finish(FetchResult::Outcome::Cancelled);
        }
        Attempt attempt{result_, {}};
        if (result_.outcome == FetchResult::Outcome::Received) {
            attempt.location = QString::fromLatin1(reader_.Header("Location"));
        }
        return attempt;
    }

    void Finish(FetchResult::Outcome outcome) {
        if (done_) return;
        done_ = true;
        deadline_.stop();
        result_.outcome = outcome;
        if (outcome == FetchResult::Outcome::Received) {
            result_.status = reader_.Status();
            result_.body = QByteArray::fromStdString(reader_.Body());
        }
        // Not another byte is read: the connection goes now, whatever the server still sends.
        socket_->abort();
        loop_.quit();
    }

  private:
    void Send() {
        sent_ = true;
        socket_->write(request_);
    }

    void Unreachable(const QString& detail) {
        result_.detail = detail;
        Finish(FetchResult::Outcome::Unreachable);
    }

    void Read() {
        while (!done_ && socket_->bytesAvailable() > 0) {
            const QByteArray piece = socket_->read(kReadPiece);
            Handle(reader_.Feed(
                std::string_view(piece.constData(), static_cast<std::size_t>(piece.size()))));
        }
    }

    void Closed() {
        Read();
        if (!done_) Handle(reader_.Close());
    }

    void Handle(HttpResponseReader::State state) {
        switch (state) {
            case HttpResponseReader::State::More:
                return;
            case HttpResponseReader::State::Done:
                Finish(FetchResult::Outcome::Received);
                return;
            case HttpResponseReader::State::TooLong:
                Finish(FetchResult::Outcome::TooLong);
                return;
            case HttpResponseReader::State::Malformed:
                Finish(FetchResult::Outcome::Incomplete);
                return;
        }
    }

    void Failed(QAbstractSocket::SocketError error) {
        if (done_) return;
        if (error == QAbstractSocket::RemoteHostClosedError) {
            Closed();
            return;
        }
        if (sent_) {
            Finish(FetchResult::Outcome::Incomplete);
        } else {
            Unreachable(socket_->errorString());
        }
    }

    QTcpSocket* socket_ = nullptr;
    QEventLoop loop_;
    QTimer deadline_;
    QByteArray request_;
    HttpResponseReader reader_;
    FetchResult result_;
    bool done_ = false;
    bool sent_ = false;
};

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

FetchResult HttpGet(const QUrl& url, const FetchOptions& options) {
    QElapsedTimer clock;
    clock.start();
    const InputBlocker blocker;
    QUrl current = url;
    QList<QUrl> asked;
    for (int hop = 0;; ++hop) {
        const bool web =
            current.scheme() == QLatin1String("http") || current.scheme() == QLatin1String("https");
        if (!current.isValid() || !web || current.host().isEmpty()) {
            FetchResult invalid;
            invalid.detail = current.toString();
            return invalid;
        }
        const auto left = options.timeout - std::chrono::milliseconds(clock.elapsed());
        if (left <= std::chrono::milliseconds(0)) {
            FetchResult late;
            late.outcome = FetchResult::Outcome::TimedOut;
            return late;
        }
        Attempt attempt = Fetch(current, options, left).Run();
        const FetchResult& r = attempt.result;
        if (r.outcome != FetchResult::Outcome::Received || !IsRedirect(r.status) ||
            attempt.location.isEmpty()) {
            return attempt.result;
        }
        asked.append(current);
        const QUrl next = current.resolved(QUrl(attempt.location));
        // A redirect status is no answer to show: say why the redirects were not followed.
        if (asked.contains(next) || hop == kMaxRedirects) {
            FetchResult stopped;
            stopped.outcome = asked.contains(next) ? FetchResult::Outcome::RedirectLoop
                                                   : FetchResult::Outcome::TooManyRedirects;
            stopped.status = r.status;
            stopped.detail = next.toString();
            return stopped;
        }
        // Never from an encrypted address to a plain one.
        if (current.scheme() == QLatin1String("https") && next.scheme() != current.scheme()) {
            return attempt.result;
        }
        current = next;
    }
}

void CancelAllFetches() {
    for (Fetch* fetch : Running()) fetch->Finish(FetchResult::Outcome::Cancelled);
}

bool IsFetching() {
    return !Running().isEmpty();
}

}  // namespace qw::gui

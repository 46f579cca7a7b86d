// The update check against a real HTTP server on 127.0.0.1 that the test runs itself; no
// other address is ever contacted.

#include <sys/wait.h>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "gui/app/about_tab.h"
#include "gui/app/frm_main.h"
#include "gui/app/startup.h"
#include "gui/common/app_context.h"
#include "gui/update/check_for_update.h"
#include "gui/update/ctl_auto_update.h"
#include "gui/update/http_fetch.h"
#include "gui/update/update_settings.h"
#include "gui/update/url_opener.h"
#include "support/scripted_dialogs.h"

using namespace qw::gui;
using qw::gui::test::ScriptedDialogs;

namespace {

// A small web server: it answers every request in the way it is told and records what
// it was asked.
class LocalWebServer : public QObject {
  public:
    // What the server does once a complete request head has arrived. Answer and ContinueFirst send
    // the body set through Answer(); the other modes bring their own bytes or none. The test table
    // passes the values as int and uses -1 for "no server listening", so no mode may get that
    // number.
    enum class Mode {
        Answer,
        Silent,
        CloseAtOnce,
        Trickle,
        HalfBody,
        EndlessBody,
        EndlessHead,
        ContinueFirst,   // "100 Continue", then the answer
        RedirectToSelf,  // 302 back to the address asked
        RedirectOnward,  // 302 to a new address every time
    };

    // Port 0 lets the system choose a free port, so parallel test runs do not collide, and
    // LocalHost keeps the server off the network. It runs in the test's own thread and can
    // therefore answer only while an event loop turns, which the fetch under test has to provide.
    LocalWebServer() {
        connect(&server_, &QTcpServer::newConnection, this, &LocalWebServer::Accept);
        QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
    }

    // The result ends with a slash by default because callers append a file name directly. With
    // port 40000 it ends in ":40000/qw/".
    QString Root(const QString& folder = QStringLiteral("/qw/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(folder);
    }

    // Also resets the mode to Answer. A test that wants another mode with this body must set the
    // mode after this call, as interimAnswersAndRedirectLoops() does.
    void Answer(const QByteArray& body, int status = 200,
                const QByteArray& type = "text/plain; charset=utf-8") {
        mode = Mode::Answer;
        body_ = body;
        status_ = status;
        type_ = type;
    }

    // Read when a request is complete, not when the connection is made, so a test can change it
    // between two fetches on the same server.
    Mode mode = Mode::Answer;
    QList<QByteArray> requests;  // the request head of every request, as received

  private:
    void Accept() {
        // One signal may stand for several waiting connections, so they are fetched until none is
        // left.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // The socket now belongs to this object and lives until the server is destroyed;
            // nothing deletes it when the connection ends.
            socket->setParent(this);
            // One buffer per connection, shared with the lambda because that outlives this call. A
            // local array would be gone at the first readyRead.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // TCP may deliver the head in pieces. Nothing is recorded or answered until the
                // blank line that ends it has arrived.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                // Stored before Respond() runs, which relies on requests.back() being the request
                // it is answering. The blank line itself is left out.
                requests.append(buffer->left(end));
                buffer->clear();
                Respond(socket);
            });
        }
    }

    void Respond(QTcpSocket* socket) {
        // The connection stays open without a byte, so the other side can end the wait only
        // through its own time limit or by being cancelled.
        if (mode == Mode::Silent) return;
        if (mode == Mode::CloseAtOnce) {
            // abort() drops the connection at once, where disconnectFromHost() would first send
            // what is still queued.
            socket->abort();
            return;
        }
        if (mode == Mode::Trickle) {
            // A newer version at once, then one byte every 50 ms of a body that never ends
            // in time: only a deadline on the whole fetch ends this.
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Length: 60000\r\n\r\n"
                "[QW Date Calculator]\r\nVersion=3.6\r\n");
            // At 20 bytes a second the announced 60000 bytes would take about 50 minutes. The
            // announced length lies below 64 KiB, so the size limit cannot end the fetch before
            // the time limit does.
            Drip(socket, " ", 50);
            return;
        }
        if (mode == Mode::HalfBody) {
            // Announces 200 bytes but sends 35 and closes. Those 35 already hold a complete
            // version entry, so a reader that ignored the length would report 3.6.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 200\r\n\r\n" + VersionBody());
            socket->disconnectFromHost();
            return;
        }
        if (mode == Mode::EndlessBody) {
            // One endless line, as fast as the connection takes it.
            socket->write("HTTP/1.1 200 OK\r\n\r\n[QW Date Calculator]\r\nVersion=3.6");
            // Without a Content-Length the body lasts until the connection closes, so the reader
            // has no announced size to refuse and has to count for itself.
            Drip(socket, QByteArray(qsizetype{64} * 1024, 'x'), 1);
            return;
        }
        if (mode == Mode::EndlessHead) {
            socket->write("HTTP/1.1 200 OK\r\nX-Endless: ");
            // The header line gets no line end, so neither the line nor the head is ever complete.
            // A limit that covered the body alone would not stop this.
            Drip(socket, QByteArray(qsizetype{64} * 1024, 'x'), 1);
            return;
        }
        if (mode == Mode::RedirectToSelf || mode == Mode::RedirectOnward) {
            // The second word of the request line is the path. value(1) gives an empty array when
            // the line has no such word, where operator[] would assert.
            const QByteArray path = requests.back().split(' ').value(1);
            // Appending the number of requests makes each target new: "Version.inf" leads to
            // "Version.inf1", then "Version.inf12", then "Version.inf123". No address comes twice,
            // so a loop check cannot end the chain and a limit on the count must.
            const QByteArray target =
                mode == Mode::RedirectToSelf ? path : path + QByteArray::number(requests.size());
            // The target is a path without a host, so the client has to resolve it against the
            // address it asked.
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + target +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // No return here: the interim answer is followed on the same connection by the ordinary
        // one below.
        if (mode == Mode::ContinueFirst) socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        // The words distinguish just 200 from the rest, so status 500 also says "Not Found". The
        // tests compare the number in the program's message.
        const QByteArray reason = status_ == 200 ? "OK" : "Not Found";
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\n";
        answer += "Content-Type: " + type_ + "\r\n";
        // Taken from the real body, so an empty one is a complete answer of length 0 and not a
        // broken transfer.
        answer += "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
        answer += "Connection: close\r\n\r\n";
        answer += body_;
        socket->write(answer);
        // Closes after the queued bytes have gone out, so the answer is not cut off.
        socket->disconnectFromHost();
    }

    // Sends `piece` every `ms` milliseconds for as long as the connection stands, and counts
    // what the other side did not refuse.
    void Drip(QTcpSocket* socket, const QByteArray& piece, int ms) {
        // A child of the socket, so the timer cannot outlive the connection object it writes to.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, piece] {
            if (socket->state() != QAbstractSocket::ConnectedState) return;
            // Queues a new piece only while fewer than four wait. With 64 KiB pieces the queue
            // stays at or below about 320 KiB even if the other side stops reading, instead of
            // growing with each tick.
            if (socket->bytesToWrite() < 4 * piece.size()) socket->write(piece);
            // Grows by one piece a tick while the connection stands, also on ticks that queued
            // nothing. When it stops growing, the connection is gone.
            sent += piece.size();
        });
        // The dripping modes do not close the connection themselves, so a disconnect during the
        // test comes from the program under test.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closedByClient; });
        timer->start(ms);
    }

    // Announces a version newer than the running one on purpose: if an incomplete answer were used
    // after all, it would show up as a found update.
    static QByteArray VersionBody() { return "[QW Date Calculator]\r\nVersion=3.6\r\n"; }

  public:
    qint64 sent = 0;
    int closedByClient = 0;

  private:
    QTcpServer server_;
    QByteArray body_;
    int status_ = 200;
    QByteArray type_;
};

// A complete version file as the program reads it, with the section named like kTitle. The version
// goes in unchecked, so rows can also pass texts such as "abc".
QByteArray VersionFile(const QByteArray& version) {
    return "[QW Date Calculator]\r\nVersion=" + version +
           "\r\nRelease=01.02.2011\r\nSize=1,2 MB\r\nInfo=Kleinere Fehler behoben\r\n";
}

// Looks a header up without regard to case, as HTTP requires. The line is cut at its first colon,
// so a host value with a port keeps the port, and trimming removes the "\r" left by splitting at
// "\n". Returns a null string when the header is missing.
QString HeaderOf(const QByteArray& request, const QByteArray& name) {
    for (const QByteArray& line : request.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(line.mid(colon + 1).trimmed());
        }
    }
    return {};
}

// What the checks left behind. QDir::tempPath() follows TMPDIR, so after initTestCase() this sees
// the folder of this test and not the files of other programs.
QStringList UpdateTempFiles() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("~UP*")}, QDir::Files | QDir::Hidden);
}

// Serves as organisation and application name of the settings and as the program name handed to
// the checks, which is also the section they look for in the version file.
const QString kTitle = QStringLiteral("QW Date Calculator");

}  // namespace

// Drives the update check at two levels: through the button of AboutTab, where dialogs and opened
// pages count, and through CtlAutoUpdate directly, where its getters count. The settings file, the
// fixed clock, the temporary folder and the list of opened addresses are shared; init() resets the
// settings, the clock and the list before each row, while the folder lasts for the whole run.
class TestUpdate : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> tempFolder_;
    // Addresses the program asked to open, in order. The test opener fills it in place of a
    // browser.
    QStringList opened_;

    // Makes a fresh object on the same INI file with each call. QSettings objects for one file
    // share their data within a process, so a value set here is visible at once to program code
    // that opens the same file.
    QSettings Settings() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, kTitle, kTitle);
    }

  private slots:
    void initTestCase() {
        // Every temporary file of the checks lands in a folder of this test alone.
        tempFolder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tempFolder_->isValid());
        // QDir::tempPath() reads this variable on each call, which lets a later test redirect it
        // again.
        qputenv("TMPDIR", QFile::encodeName(tempFolder_->path()));
        // Canonical paths are compared because a temporary folder can be reached through a
        // symbolic link, and then the plain texts would differ.
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(tempFolder_->path()).canonicalPath());
        // The local server must be reached directly, never through a proxy of the machine.
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        qunsetenv("all_proxy");
        // Records the address and reports success, so no browser starts. The lambda holds this
        // object, which is why cleanupTestCase() takes it out again.
        SetUrlOpenerForTesting([this](const QString& url) {
            opened_.append(url);
            return true;
        });
    }

    void init() {
        SetAppLanguage(qw::Language::German);
        // The daily check compares with this day and stores this time, so the expected values in
        // dailyCheck_data() depend on it.
        SetNowForTesting(QDateTime(QDate(2011, 2, 15), QTime(9, 30, 0)));
        Settings().clear();
        opened_.clear();
    }

    void cleanupTestCase() { SetUrlOpenerForTesting({}); }

    // The button's answer for each thing the server can do.
    // The button's answer for each thing the server can do: the question, "up to date"
    // (only when a version was read), or the failure and its reason.
    void buttonTellsWhatTheServerAnnounced_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");  // "question", "up to date" or the reason
        const QString noVersion =
            QString::fromUtf8("Die Antwort des Servers enthält keine gültige Versionsangabe.");
        QTest::newRow("newer revision") << VersionFile("3.5.170") << 200 << "question";
        // Compared part by part: 6 beats 5 in the second place, and the missing third part does
        // not matter any more.
        QTest::newRow("3.6 beats 3.5.167") << VersionFile("3.6") << 200 << "question";
        QTest::newRow("same version") << VersionFile("3.5.167") << 200 << "up to date";
        // 99 is less than 167 as a number, though as text "3.5.99" would sort after "3.5.167". The
        // row fails if versions are compared as strings.
        QTest::newRow("older version") << VersionFile("3.5.99") << 200 << "up to date";
        QTest::newRow("no Version key")
            << QByteArray("[QW Date Calculator]\r\nRelease=01.02.2011\r\n") << 200 << noVersion;
        // A higher version under a foreign section must not count, so the section name has to be
        // checked as well as the key.
        QTest::newRow("version under another section")
            << QByteArray("[Other Program]\r\nVersion=9.0\r\n") << 200 << noVersion;
        QTest::newRow("html page")
            << QByteArray("<html><body><h1>Willkommen</h1></body></html>") << 200 << noVersion;
        QTest::newRow("html error page")
            << QByteArray("<html><body><h1>404 Not Found</h1></body></html>") << 404
            << "Der Server meldet einen Fehler: HTTP-Status 404";
        // The body is a valid announcement of 3.6, yet the error status decides: the content of a
        // failed request is not used.
        QTest::newRow("version file with an error status")
            << VersionFile("3.6") << 500 << "Der Server meldet einen Fehler: HTTP-Status 500";
        QTest::newRow("version that is no number") << VersionFile("abc") << 200 << noVersion;
        // Words after the number make the whole entry invalid; it is not shortened to 3.6.
        QTest::newRow("version with words") << VersionFile("3.6 beta") << 200 << noVersion;
        QTest::newRow("empty body") << QByteArray() << 200 << noVersion;
    }
    void buttonTellsWhatTheServerAnnounced() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        LocalWebServer server;
        server.Answer(body, status);
        // Has to be stored before the click, as the button takes the server's address from the
        // settings.
        Settings().setValue(QStringLiteral("AutoUpdate/Root"), server.Root());
        ScriptedDialogs dialogs;
        AboutTab tab(nullptr);

        // click() returns after the whole check has run, including the dialog, so the results can
        // be compared without waiting.
        tab.findChild<QPushButton*>(QStringLiteral("cmdCheckForUpdate"))->click();

        QCOMPARE(dialogs.shown.size(), size_t{1});
        const auto& shown = dialogs.shown.front();
        QCOMPARE(shown.title, QStringLiteral("Update"));
        if (expected == QLatin1String("question")) {
            QCOMPARE(shown.icon, Dialogs::Icon::Information);
            QCOMPARE(shown.kind, QStringLiteral("question"));
            // The version in the question is taken from the tab's updater, so the text is tied to
            // what was really read from the server.
            const QString version = tab.updater()->GetNewVersion();
            QCOMPARE(shown.text,
                     QStringLiteral("Eine neue Version (") + version +
                         QString::fromUtf8(") ist verfügbar.\r\n\r\n") +
                         QString::fromUtf8("Möchten Sie die Downloadseite jetzt besuchen?"));
        } else if (expected == QLatin1String("up to date")) {
            QCOMPARE(shown.icon, Dialogs::Icon::Information);
            QCOMPARE(shown.kind, QStringLiteral("message"));
            QCOMPARE(shown.text,
                     QString::fromUtf8(
                         "Die Anwendung ist auf dem aktuellsten Stand, kein Update verfügbar."));
        } else {
            QCOMPARE(shown.icon, Dialogs::Icon::Warning);
            QCOMPARE(shown.text,
                     QStringLiteral("Die Suche nach einem Update ist fehlgeschlagen.\r\n\r\n") +
                         expected);
        }
        // No answer scripted means No: nothing is opened.
        QVERIFY(opened_.isEmpty());
        // One click makes one request, also when the answer is an error: there is no silent second
        // attempt.
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.front().startsWith("GET /qw/Version.inf HTTP/1.1\r\n"));
        // Holds for all rows, so the temporary file has to be removed after failures as well as
        // after a successful check.
        QVERIFY(UpdateTempFiles().isEmpty());
    }

    void failedCheckSpeaksTheInterfaceLanguage() {
        SetAppLanguage(qw::Language::English);
        LocalWebServer server;
        server.Answer("<html>gone</html>", 404, "text/html");
        Settings().setValue(QStringLiteral("AutoUpdate/Root"), server.Root());
        ScriptedDialogs dialogs;
        AboutTab tab(nullptr);
        tab.findChild<QPushButton*>(QStringLiteral("cmdCheckForUpdate"))->click();
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(dialogs.shown[0].text,
                 QStringLiteral("The update check failed.\r\n\r\nThe server reported an error: "
                                "HTTP status 404"));
    }

    void yesOpensTheDownloadPage() {
        LocalWebServer server;
        server.Answer(VersionFile("3.5.170"));
        Settings().setValue(QStringLiteral("AutoUpdate/Root"), server.Root());
        ScriptedDialogs dialogs;
        // The scripted reply to the first question. Without it the answer would be No, as in the
        // table test above.
        dialogs.yesNoAnswers = {true};
        AboutTab tab(nullptr);

        tab.findChild<QPushButton*>(QStringLiteral("cmdCheckForUpdate"))->click();

        QCOMPARE(dialogs.Count(QStringLiteral("question")), 1);
        // Compares the whole list, so a second opened page would fail as well as a wrong one.
        QCOMPARE(opened_,
                 QStringList{server.Root() + QStringLiteral("html/quenwick_-___download__.html")});
        QVERIFY(server.requests.front().startsWith("GET /qw/Version.inf "));
    }

    // Whatever the server does, the check ends within its limit, says why it failed, and
    // leaves nothing reading: the connection is closed when the check returns.
    void serverFailuresAreReported_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("failure");
        using F = CtlAutoUpdate::CheckFailure;
        using M = LocalWebServer::Mode;
        // -1 is no mode of the server: the test then points the check at a port where nobody
        // listens.
        QTest::newRow("connection refused") << -1 << int(F::Unreachable);
        QTest::newRow("closed without an answer") << int(M::CloseAtOnce) << int(F::Incomplete);
        QTest::newRow("half a body") << int(M::HalfBody) << int(F::Incomplete);
        QTest::newRow("silent server, timeout") << int(M::Silent) << int(F::TimedOut);
        // The version line arrives at once in this mode, but a body that is not complete in time
        // still counts as a timeout.
        QTest::newRow("answer that trickles, timeout") << int(M::Trickle) << int(F::TimedOut);
        QTest::newRow("endless body") << int(M::EndlessBody) << int(F::TooLong);
        QTest::newRow("endless header") << int(M::EndlessHead) << int(F::TooLong);
        // Returning to an address already asked and following ever new ones are separate failures,
        // so the message can tell the user which it was.
        QTest::newRow("redirect loop") << int(M::RedirectToSelf) << int(F::RedirectLoop);
        QTest::newRow("redirects without end")
            << int(M::RedirectOnward) << int(F::TooManyRedirects);
    }
    void serverFailuresAreReported() {
        QFETCH(int, mode);
        QFETCH(int, failure);
        LocalWebServer server;
        QString root = server.Root();
        if (mode < 0) {
            // A port that was just free again: nobody listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            root = QStringLiteral("http://127.0.0.1:%1/qw/").arg(probe.serverPort());
            // Closed before the check starts, so the connection is refused; the port number was
            // remembered while it was still bound.
            probe.close();
        } else {
            server.mode = LocalWebServer::Mode(mode);
        }
        ScriptedDialogs dialogs;
        CtlAutoUpdate updater;
        // Shortens the default of ten seconds so that the timeout rows stay quick. The bound of
        // 2000 ms below leaves slack for a slow machine and is still far under the default.
        updater.SetFetchTimeout(std::chrono::milliseconds(400));

        QElapsedTimer clock;
        clock.start();
        updater.CheckForNewVersion(kTitle, QString(), root, QStringLiteral("Version.inf"),
                                   root + QStringLiteral("QWDateCalc.exe"),
                                   QStringLiteral("3.5.167"));
        QVERIFY2(clock.elapsed() < 2000, "the fetch must give up within its limit");

        QCOMPARE(int(updater.GetFailure()), failure);
        // Must be empty also for the half body and the trickle, which both delivered "Version=3.6"
        // before they failed.
        QCOMPARE(updater.GetNewVersion(), QString());
        QCOMPARE(updater.GetCurrentVersion(), QStringLiteral("3.5.167"));
        // The download address and the running version come from the caller, so they stay
        // available after a failed check.
        QCOMPARE(updater.GetUpdateURL(), root + QStringLiteral("QWDateCalc.exe"));
        QVERIFY(UpdateTempFiles().isEmpty());
        // CtlAutoUpdate reports through GetFailure() and shows nothing itself; the message belongs
        // to the button in AboutTab.
        QVERIFY(dialogs.shown.empty());
        if (mode == int(LocalWebServer::Mode::EndlessBody) ||
            mode == int(LocalWebServer::Mode::EndlessHead)) {
            // The program stopped at its limit, not at what the server offered.
            QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 2000);
            const qint64 sentWhenClosed = server.sent;
            QTest::qWait(300);
            // In 300 ms a connection still standing could count up to about 300 pieces of 64 KiB.
            // Fewer than 8 shows that the reading has really ended.
            QVERIFY(server.sent - sentWhenClosed < qint64{64} * 1024 * 8);
        }
    }

    // An interim "100 Continue" is no answer: the version that follows it is read. A
    // redirect loop is named as one, with the address it returns to.
    void interimAnswersAndRedirectLoops() {
        LocalWebServer server;
        server.Answer(VersionFile("3.6"));
        // Set after Answer(), which would otherwise put the mode back to Answer.
        server.mode = LocalWebServer::Mode::ContinueFirst;
        CtlAutoUpdate updater;
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   server.Root(), QStringLiteral("3.5.167"));
        QCOMPARE(int(updater.GetFailure()), int(CtlAutoUpdate::CheckFailure::None));
        QCOMPARE(updater.GetNewVersion(), QStringLiteral("3.6"));

        server.mode = LocalWebServer::Mode::RedirectToSelf;
        Settings().setValue(QStringLiteral("AutoUpdate/Root"), server.Root());
        ScriptedDialogs dialogs;
        AboutTab tab(nullptr);
        tab.findChild<QPushButton*>(QStringLiteral("cmdCheckForUpdate"))->click();
        QCOMPARE(dialogs.shown.size(), size_t{1});
        // The address in the message is the one asked first, since that is where this redirect
        // leads back to.
        QVERIFY2(
            dialogs.shown[0].text.endsWith(QStringLiteral("Die Adresse leitet im Kreis weiter: ") +
                                           server.Root() + QStringLiteral("Version.inf")),
            qPrintable(dialogs.shown[0].text));
    }

    // The ten-second limit holds for the whole answer, also for a head that never ends.
    void endlessHeaderTrickleEndsAtTheLimit() {
        LocalWebServer server;
        server.mode = LocalWebServer::Mode::Silent;
        CtlAutoUpdate updater;
        updater.SetFetchTimeout(std::chrono::milliseconds(500));
        QTcpServer slowHead;
        QVERIFY(slowHead.listen(QHostAddress::LocalHost, 0));
        connect(&slowHead, &QTcpServer::newConnection, &slowHead, [&slowHead] {
            QTcpSocket* socket = slowHead.nextPendingConnection();
            socket->write("HTTP/1.1 200 OK\r\n");
            auto* timer = new QTimer(socket);
            // Each tick sends a complete header line but not the blank line that would end the
            // head. A limit that restarts with arriving data would never run out here. 6 bytes
            // every 20 ms make about 150 bytes in the 500 ms allowed, so the size limit plays no
            // part and the result must be TimedOut.
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("X: y\r\n"); });
            timer->start(20);
        });
        const QString root = QStringLiteral("http://127.0.0.1:%1/").arg(slowHead.serverPort());
        QElapsedTimer clock;
        clock.start();
        updater.CheckForNewVersion(kTitle, QString(), root, QStringLiteral("Version.inf"),
                                   QString(), QStringLiteral("3.5.167"));
        // Three times the limit set above, and far below the ten-second default.
        QVERIFY(clock.elapsed() < 1500);
        QCOMPARE(updater.GetFailure(), CtlAutoUpdate::CheckFailure::TimedOut);
    }

    // Closing the window while the server keeps it waiting ends the check and the program
    // at once, without a message.
    void closingTheWindowEndsARunningCheck() {
        LocalWebServer server;
        server.mode = LocalWebServer::Mode::Silent;
        Settings().setValue(QStringLiteral("AutoUpdate/Root"), server.Root());
        ScriptedDialogs dialogs;
        SetNowForTesting(QDateTime(QDate(2011, 2, 15), QTime(9, 30, 0)));
        FrmMain window;
        QVERIFY(RunStartupSequence(window));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdCheckForUpdate"));
        // click() below does not return while the check runs, so the closing has to be planned
        // beforehand. The timer fires inside the event loop of the waiting fetch.
        QTimer::singleShot(300, &window, [&window] {
            // Makes sure the window is closed in the middle of a fetch; otherwise the test could
            // pass without having tested that.
            QVERIFY(IsFetching());
            window.close();
        });
        QElapsedTimer clock;
        clock.start();
        button->click();
        // Stays well below the default limit of ten seconds, so the check must have ended through
        // the closing and not through its timeout.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!window.isVisible());
        QVERIFY(!IsFetching());
        QCOMPARE(dialogs.Count(QStringLiteral("message")), 0);
    }

    void theSilentServerReleasesTheWindowAfterTenSecondsByDefault() {
        CtlAutoUpdate updater;
        // Compares the setting instead of waiting ten seconds for it. The other tests shorten the
        // limit and would not notice a changed default.
        QCOMPARE(updater.FetchTimeout(), std::chrono::milliseconds(10000));
    }

    void serverSeesTheAgentNameAndNoCache() {
        LocalWebServer server;
        server.Answer(VersionFile("3.5.170"));
        CtlAutoUpdate updater;
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   QString(), QStringLiteral("3.5.167"));
        QCOMPARE(server.requests.size(), 1);
        const QByteArray request = server.requests.front();
        QCOMPARE(HeaderOf(request, "User-Agent"), QStringLiteral("Quadrel:INET"));
        QCOMPARE(HeaderOf(request, "Cache-Control"), QStringLiteral("no-cache"));
        QCOMPARE(HeaderOf(request, "Pragma"), QStringLiteral("no-cache"));
        // Cuts the port out of the address: section(':', 2) leaves "40000/qw/" after the second
        // colon, and section('/', 0, 0) keeps "40000".
        QCOMPARE(
            HeaderOf(request, "Host"),
            QStringLiteral("127.0.0.1:%1").arg(server.Root().section(':', 2).section('/', 0, 0)));
    }

    void gettersHoldTheVersionFile() {
        LocalWebServer server;
        server.Answer(VersionFile("3.5.170"));
        CtlAutoUpdate updater;
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   QStringLiteral("http://127.0.0.1/QWDateCalc.exe"),
                                   QStringLiteral("3.5.167"));
        QCOMPARE(updater.GetNewVersion(), QStringLiteral("3.5.170"));
        QCOMPARE(updater.GetReleaseDate(), QStringLiteral("01.02.2011"));
        QCOMPARE(updater.GetFileSize(), QStringLiteral("1,2 MB"));
        QCOMPARE(updater.GetFileInfo(), QStringLiteral("Kleinere Fehler behoben"));

        // The next check starts from nothing: a failing one leaves no old state behind.
        server.mode = LocalWebServer::Mode::CloseAtOnce;
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   QString(), QStringLiteral("3.5.167"));
        QCOMPARE(updater.GetNewVersion(), QString());
        QCOMPARE(updater.GetReleaseDate(), QString());
        QCOMPARE(updater.GetFileInfo(), QString());

        // Download without an address opens the stored program-file address.
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   QStringLiteral("http://127.0.0.1/QWDateCalc.exe"),
                                   QStringLiteral("3.5.167"));
        // The server still closes every connection, so the check before this failed. The
        // program-file address it was given is opened nevertheless, because it does not depend on
        // the answer.
        updater.Download(QString());
        updater.Download(QStringLiteral("http://127.0.0.1/page.html"));
        // The extra parentheses are needed: the macro would take the commas between the braces as
        // separators of its arguments.
        QCOMPARE(opened_, (QStringList{QStringLiteral("http://127.0.0.1/QWDateCalc.exe"),
                                       QStringLiteral("http://127.0.0.1/page.html")}));
    }

    void openUrlReadsTheWholeBodyWhateverTheStatus() {
        LocalWebServer server;
        QByteArray big;
        // Stops at the first size of 60000 or more, which stays below the limit of 65536 bytes
        // while still being too large to count on a single read.
        for (int i = 0; big.size() < 60000; ++i) big += "Zeile " + QByteArray::number(i) + "\r\n";
        server.Answer(big);
        CtlAutoUpdate updater;
        QCOMPARE(updater.OpenURL(server.Root() + QStringLiteral("big"),
                                 CtlAutoUpdate::kOpenTypePreconfig),
                 big);
        // More than 64 KiB is no version file: nothing is kept.
        server.Answer(QByteArray(64 * 1024 + 1, 'x'));
        // The body has 65537 bytes, one more than allowed. The result is empty and not the first
        // 64 KiB, so a cut text cannot pass for a whole one.
        QCOMPARE(updater.OpenURL(server.Root() + QStringLiteral("huge"),
                                 CtlAutoUpdate::kOpenTypePreconfig),
                 QByteArray());

        server.Answer("<html>gone</html>", 404, "text/html");
        // OpenURL() hands the error page over as it came. Judging the status is left to the
        // version check, which refuses a 404.
        QCOMPARE(
            updater.OpenURL(server.Root() + QStringLiteral("x"), CtlAutoUpdate::kOpenTypeDirect),
            QByteArray("<html>gone</html>"));
        QCOMPARE(updater.OpenURL(QStringLiteral("not an address"), 0), QByteArray());
    }

    // A check that was killed leaves its file; the next one removes it, never a file of a
    // check still running.
    void aKilledChecksTemporaryFileIsRemovedByTheNext() {
        // Yields a process number that belonged to a real process and is free again. The wait
        // below is needed because a child that ended but was not collected still counts as
        // existing.
        const pid_t gone = ::fork();
        // _exit() leaves without running exit handlers and destructors, which the child shares
        // with the test program.
        if (gone == 0) ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        const QDir folder(tempFolder_->path());
        const QString stale = QStringLiteral("~UP%1-AbCdEf").arg(gone);
        // The parent process is certain to be running and is not this one, so its file stands for
        // another check still at work.
        const QString running = QStringLiteral("~UP%1-AbCdEf").arg(::getppid());
        // Starts with the same prefix but holds no process number, so it must not be taken for a
        // leftover.
        const QString other = QStringLiteral("~UPnotes.txt");
        for (const QString& name : {stale, running, other}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        CtlAutoUpdate updater;
        // Creating a file is also the moment when leftovers are cleared; the three checks on the
        // folder below depend on this call.
        const QString created = updater.CreateTempFile(QStringLiteral("~UP"));
        // The own process number in the name is what lets a later run find out whether the owner
        // still exists.
        QVERIFY(QFileInfo(created).fileName().startsWith(
            QStringLiteral("~UP%1-").arg(QCoreApplication::applicationPid())));
        QVERIFY(!folder.exists(stale));
        QVERIFY(folder.exists(running));
        QVERIFY(folder.exists(other));
        // Removed by hand because other tests demand that no file with this prefix is left in the
        // folder.
        for (const QString& name : {running, other}) QFile::remove(folder.filePath(name));
        QFile::remove(created);
    }

    void createTempFileMakesANewPrivateFile() {
        CtlAutoUpdate updater;
        const QString first = updater.CreateTempFile(QStringLiteral("~UP"));
        const QString second = updater.CreateTempFile(QStringLiteral("~UP"));
        QVERIFY(!first.isEmpty());
        // Two calls with the same prefix must not return the same file, or two checks would
        // overwrite each other.
        QVERIFY(first != second);
        const QFileInfo info(first);
        QVERIFY(info.fileName().startsWith(QStringLiteral("~UP")));
        QCOMPARE(info.absoluteDir().canonicalPath(), QDir(tempFolder_->path()).canonicalPath());
        QCOMPARE(info.size(), 0);
        // Masks out the bits that would let others read or write and the group read. The result
        // has to be empty.
        QCOMPARE(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFile::Permissions());
        QFile::remove(first);
        QFile::remove(second);
        // A prefix that leads out of the temporary folder is refused with an empty name.
        QCOMPARE(updater.CreateTempFile(QStringLiteral("../~UP")), QString());

        // No temporary folder: no file, and the check reads the fetched text as it is.
        qputenv("TMPDIR", QFile::encodeName(tempFolder_->filePath(QStringLiteral("missing"))));
        QCOMPARE(updater.CreateTempFile(QStringLiteral("~UP")), QString());
        LocalWebServer server;
        server.Answer(VersionFile("3.5.170"));
        updater.CheckForNewVersion(kTitle, QString(), server.Root(), QStringLiteral("Version.inf"),
                                   QString(), QStringLiteral("3.5.167"));
        // The version is still found, so the temporary file is a help for reading and not a
        // condition for the check.
        QCOMPARE(updater.GetNewVersion(), QStringLiteral("3.5.170"));
        // The variable is valid for the whole process, so the later tests need the real folder
        // back.
        qputenv("TMPDIR", QFile::encodeName(tempFolder_->path()));
    }

    // The daily check: at most one fetch per calendar day while it is switched on.
    void dailyCheck_data() {
        QTest::addColumn<QString>("enabled");    // "" leaves the key out
        QTest::addColumn<QString>("lastCheck");  // "" leaves the key out ("n/a")
        QTest::addColumn<int>("expectedFetches");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<QString>("expectedLastCheck");
        QTest::newRow("switched off") << ""
                                      << "" << 0 << false << "";
        // 2 is what a greyed box would store. Here it counts as off; the switch is on with 1.
        QTest::newRow("switch 2 is off") << "2"
                                         << "" << 0 << false << "";
        QTest::newRow("never checked") << "1"
                                       << "" << 1 << true << "15.02.2011";
        QTest::newRow("n/a stored") << "1"
                                    << "n/a" << 1 << true << "15.02.2011";
        QTest::newRow("checked today") << "1"
                                       << "15.02.2011" << 0 << false << "15.02.2011";
        QTest::newRow("checked yesterday") << "1"
                                           << "14.02.2011" << 1 << true << "15.02.2011";
        // A last check that lies ahead is neither repeated nor corrected: there is no fetch, and
        // the stored date stays.
        QTest::newRow("date in the future") << "1"
                                            << "01.01.2030" << 0 << false << "01.01.2030";
        // An unreadable date prevents the fetch but is replaced by the current day, so the
        // following day can be compared normally again.
        QTest::newRow("broken date") << "1"
                                     << "gestern" << 0 << false << "15.02.2011";
        // A switch that is no number behaves like a broken date: no fetch, and the date is set to
        // the current day.
        QTest::newRow("switch no number") << "ja"
                                          << "14.02.2011" << 0 << false << "15.02.2011";
    }
    void dailyCheck() {
        QFETCH(QString, enabled);
        QFETCH(QString, lastCheck);
        QFETCH(int, expectedFetches);
        QFETCH(bool, expectedResult);
        QFETCH(QString, expectedLastCheck);
        LocalWebServer server;
        server.Answer(VersionFile("3.5.170"));
        CtlAutoUpdate updater;
        // The switch goes through the updater's own setter, while the date is written straight
        // into the file, since the rows also need texts the program would not store itself.
        if (!enabled.isEmpty()) updater.SetCheckForUpdatesEveryDay(kTitle, enabled);
        if (!lastCheck.isEmpty())
            Settings().setValue(QStringLiteral("AutoUpdate/LastCheck"), lastCheck);

        const bool found = updater.AutoCheckForUpdatesEveryDay(
            kTitle, QString(), server.Root(), QStringLiteral("Version.inf"), QString(),
            QStringLiteral("3.5.167"));

        QCOMPARE(found, expectedResult);
        // Counted at the server, so the row sees real requests and not just the returned value.
        QCOMPARE(server.requests.size(), expectedFetches);
        QCOMPARE(Settings().value(QStringLiteral("AutoUpdate/LastCheck")).toString(),
                 expectedLastCheck);
        // "Time" goes with every "LastCheck" written, and only then.
        const bool written = expectedLastCheck != lastCheck;
        // A changed date in the row means that the check wrote it, and then the fixed time must
        // stand beside it. In the row "checked today" the date is the same, so the time has to be
        // missing.
        QCOMPARE(Settings().value(QStringLiteral("AutoUpdate/Time")).toString(),
                 written ? QStringLiteral("09:30:00") : QString());
        QVERIFY(UpdateTempFiles().isEmpty());
    }

    void dailyCheckRunsOncePerDay() {
        LocalWebServer server;
        server.Answer(VersionFile("3.5.167"));
        CtlAutoUpdate updater;
        updater.SetCheckForUpdatesEveryDay(kTitle, QStringLiteral("1"));
        QCOMPARE(updater.GetCheckForUpdatesEveryDay(kTitle), QStringLiteral("1"));
        auto check = [&] {
            return updater.AutoCheckForUpdatesEveryDay(kTitle, QString(), server.Root(),
                                                       QStringLiteral("Version.inf"), QString(),
                                                       QStringLiteral("3.5.167"));
        };
        QVERIFY(!check());  // first call fetches; the server has nothing newer
        // The same call on the same day is stopped by the stored date; the request counter below
        // confirms that it was not simply another answer without news.
        QVERIFY(!check());
        QCOMPARE(server.requests.size(), 1);
        // Moves the clock to the next day. Together with the newer version offered now, the first
        // call finds something and the second is stopped again.
        SetNowForTesting(QDateTime(QDate(2011, 2, 16), QTime(8, 0, 0)));
        server.Answer(VersionFile("3.5.170"));
        QVERIFY(check());
        QVERIFY(!check());
        QCOMPARE(server.requests.size(), 2);
    }

    void rootSettingDefaultsToTheMakersPlaceholder() {
        QCOMPARE(UpdateRootAddress(), QStringLiteral("https://www.quenwick.example/"));
        Settings().setValue(QStringLiteral("AutoUpdate/Root"),
                            QStringLiteral("http://127.0.0.1:9/x"));
        // The stored address has no slash at the end and gets one here, because page and file
        // names are appended to it directly.
        QCOMPARE(UpdateRootAddress(), QStringLiteral("http://127.0.0.1:9/x/"));
        QCOMPARE(DownloadPageAddress(UpdateRootAddress()),
                 QStringLiteral("http://127.0.0.1:9/x/html/quenwick_-___download__.html"));
        QCOMPARE(ProgramFileAddress(UpdateRootAddress()),
                 QStringLiteral("http://127.0.0.1:9/x/QWDateCalc.exe"));
        QCOMPARE(CurrentVersionText(), QStringLiteral("3.5.167"));
    }
};

// Supplies main() with a QApplication, which AboutTab and the window need. The .moc include has to
// follow because TestUpdate carries Q_OBJECT in a .cpp file.
QTEST_MAIN(TestUpdate)
#include "test_update.moc"

// The menu entry's command line starts the window for a user whose date settings are not
// German, while the program started by hand still checks the date settings.
//
// The command of the installed entry is run as it stands, through its start script, with
// this test program standing in for "qwdatecalc" beside the script: started with
// --as-program it does what the program's main() does and reports the window it ended up
// showing.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/app/frm_main.h"
#include "gui/app/startup.h"
#include "gui/common/app_context.h"
#include "gui/common/unattended_dialogs.h"

using namespace qw::gui;

namespace {

constexpr char kAsProgram[] = "--as-program";

// The program's start with every dialog answered at once: prints "window: TITLE, FIRST TAB"
// once the main window is shown, or "dialog" when the start met a dialog.
int RunAsProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    SetApplicationIdentity();
    UnattendedDialogs dialogs;
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<FrmMain*>(widget) != nullptr && widget->isVisible()) {
                const auto* tabs = widget->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
                std::printf("window: %s, %s\n", qPrintable(widget->windowTitle()),
                            qPrintable(tabs->tabText(0)));
            }
        }
        QApplication::exit(0);
    });
    const int status = RunProgram();
    if (dialogs.count > 0) std::printf("dialog\n");
    return status;
}

// The Exec line of the desktop entry, split into its arguments (the entry uses no quoting).
QStringList EntryCommand() {
    QFile file(QStringLiteral(QW_SOURCE_DIR "/data/org.example.QWDateCalc.desktop"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Exec=")) {
            return QString::fromUtf8(line.mid(5)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    return {};
}

}  // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT
  private slots:
    void startsUnderEnglishSettings_data() {
        QTest::addColumn<bool>("fromEntry");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        // The texts still follow the user's language; only the dates are German. A user's
        // LC_ALL overrides every other setting, so the entry must not lean on LC_TIME alone.
        const QString english = QStringLiteral("window: QW Date Calculator v3.5, Date difference");
        QTest::newRow("menu entry, LANG English") << true << "LANG"
                                                  << "en_US.UTF-8" << 0 << english;
        QTest::newRow("menu entry, LC_ALL English") << true << "LC_ALL"
                                                    << "en_US.UTF-8" << 0 << english;
        QTest::newRow("menu entry, LC_ALL German") << true << "LC_ALL"
                                                   << "de_DE.UTF-8" << 0
                                                   << "window: QW Date Calculator v3.5, "
                                                      "Datums-Differenz";
        QTest::newRow("by hand, LANG English") << false << "LANG"
                                               << "en_US.UTF-8" << 1 << "dialog";
        QTest::newRow("by hand, LC_ALL English") << false << "LC_ALL"
                                                 << "en_US.UTF-8" << 1 << "dialog";
    }
    void startsUnderEnglishSettings() {
        QFETCH(bool, fromEntry);
        QFETCH(QString, variable);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QString, shown);

        QStringList command = fromEntry ? EntryCommand() : QStringList{"qwdatecalc"};
        QVERIFY(!command.isEmpty());
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (command.last() == QStringLiteral("qwdatecalc-launch")) {
            // The script and the stand-in side by side, as they are installed.
            const QString script = dir.filePath(QStringLiteral("qwdatecalc-launch"));
            QVERIFY(QFile::copy(QStringLiteral(QW_SOURCE_DIR "/data/qwdatecalc-launch"), script));
            QVERIFY(QFile::link(QApplication::applicationFilePath(),
                                dir.filePath(QStringLiteral("qwdatecalc"))));
            command.last() = script;
            command.insert(command.size() - 1, QStringLiteral("sh"));
        } else {
            QCOMPARE(command.last(), QStringLiteral("qwdatecalc"));
            command.last() = QApplication::applicationFilePath();
        }
        command << QString::fromLatin1(kAsProgram);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        environment.insert(variable, locale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(command.takeFirst(), command);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), shown);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[argc - 1], kAsProgram) == 0) return RunAsProgram(argc, argv);
    QApplication app(argc, argv);
    TestDesktopEntry test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_entry.moc"

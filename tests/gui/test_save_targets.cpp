// The desktop program's save dialogs against every kind of place a user can pick: the
// same table the command line is tested with.

#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <QWidget>

#include "common/write_target_cases.h"
#include "gui/common/app_context.h"
#include "gui/common/text_file_saver.h"
#include "support/scripted_dialogs.h"

using namespace qw::gui;
using qw::gui::test::ScriptedDialogs;

// Both tests run SaveTextWithDialog with a ScriptedDialogs that answers the file question and
// records the messages, then compare the return value, the messages and the folder on disk.
class TestSaveTargets : public QObject {
    Q_OBJECT
  private slots:
    void everyKindOfTargetIsWrittenOrRefusedSafely() {
        SetAppLanguage(qw::Language::English);
        const std::string bytes = "Feiertage\r\n\r\n";
        for (const auto& c : qw::test::WriteTargetCases()) {
            const QByteArray name(c.name);
            std::string pattern =
                (std::filesystem::temp_directory_path() / "qw_gui_save_XXXXXX").string();
            // mkdtemp replaces the six X in place, so pattern must be a writable string, and
            // folder may be built from it only afterwards.
            QVERIFY(::mkdtemp(pattern.data()) != nullptr);
            const std::filesystem::path folder(pattern);
            const std::string path = c.make(folder);
            // An empty path from make means there is nothing to try for this row. Its folder is
            // removed before the loop moves on.
            if (path.empty()) {
                std::filesystem::remove_all(folder);
                continue;
            }
            // Taken after make has set up the target and before the save runs, so that
            // CheckWriteTarget can compare the folder with its state just before the save.
            const auto before = qw::test::Entries(folder);
            // New for each row, so the message counts below start at zero.
            ScriptedDialogs dialogs;
            dialogs.saveAnswers = {QString::fromStdString(path)};
            SaveDialogMemory memory;
            QWidget parent;

            const bool saved =
                SaveTextWithDialog(&parent, memory, T(qw::TextId::TextFileFilter), bytes);

            QVERIFY2(saved == c.written, name);
            // Stands before the branch on purpose: the chosen path is remembered whether the save
            // was written or refused.
            QCOMPARE(memory.lastFileName, QString::fromStdString(path));
            if (c.written) {
                QVERIFY2(dialogs.Count(QStringLiteral("message")) == 0, name);
            } else {
                // A refusal gives exactly one warning, which begins with the path and contains the
                // reason from the table. A successful save stays silent.
                QVERIFY2(dialogs.Count(QStringLiteral("message")) == 1, name);
                const auto& shown = dialogs.shown.back();
                QCOMPARE(shown.icon, Dialogs::Icon::Warning);
                QVERIFY2(shown.text.startsWith(QString::fromStdString(path)), name);
                QVERIFY2(shown.text.contains(QLatin1String(c.reason)), qPrintable(shown.text));
            }
            // Returns a description of what is wrong on disk, or an empty string. It needs the
            // folder, so it runs before remove_all.
            const std::string fault = qw::test::CheckWriteTarget(c, folder, path, before, bytes);
            QVERIFY2(fault.empty(), (name + ": " + QByteArray::fromStdString(fault)).constData());
            std::filesystem::remove_all(folder);
        }
    }

    // A save into a folder where a killed save left the old content of a file says where
    // that backup lies, and leaves it; the German interface gives the system's reasons in
    // German.
    void aBackupOfAKilledSaveIsNamedAndKept() {
        SetAppLanguage(qw::Language::German);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qw_gui_save_XXXXXX").string();
        QVERIFY(::mkdtemp(pattern.data()) != nullptr);
        const std::filesystem::path folder(pattern);
        // The child ends at once and the parent waits for it, so gone is a process number that was
        // real but no longer runs. _exit leaves without running the exit handlers or flushing the
        // buffers copied from the parent.
        const pid_t gone = ::fork();
        if (gone == 0) ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        // The process number is part of the name: for process 4711 it is
        // .qwdatecalc-4711-abcdef.bak.
        const std::filesystem::path backup =
            folder / (".qwdatecalc-" + std::to_string(gone) + "-abcdef.bak");
        qw::test::WriteOld(backup, 0600);
        ScriptedDialogs dialogs;
        // One answer for each of the two saves below: first a file that can be written, then one
        // in a folder that does not exist.
        dialogs.saveAnswers = {QString::fromStdString((folder / "list.txt").string()),
                               QString::fromStdString((folder / "missing" / "x.txt").string())};
        SaveDialogMemory memory;
        QWidget parent;

        // This save succeeds and still shows one message, so a message alone does not mean
        // failure.
        QVERIFY(SaveTextWithDialog(&parent, memory, T(qw::TextId::TextFileFilter), "text"));
        QCOMPARE(dialogs.Count(QStringLiteral("message")), 1);
        QCOMPARE(dialogs.shown.back().text,
                 QStringLiteral("Ein abgebrochenes Überschreiben hat den alten Inhalt einer Datei "
                                "hier gesichert:\n\n") +
                     QString::fromStdString(backup.string()));
        QVERIFY(std::filesystem::exists(backup));

        QVERIFY(!SaveTextWithDialog(&parent, memory, T(qw::TextId::TextFileFilter), "text"));
        QVERIFY2(dialogs.shown.back().text.endsWith(
                     QStringLiteral("Datei oder Verzeichnis nicht gefunden")),
                 qPrintable(dialogs.shown.back().text));
        std::filesystem::remove_all(folder);
    }
};

QTEST_MAIN(TestSaveTargets)
#include "test_save_targets.moc"

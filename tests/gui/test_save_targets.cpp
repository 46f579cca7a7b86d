// The desktop program's save dialogs against every kind of place a user can pick: the
// same table the command line is tested with.

#include <QTest>
#include <QWidget>

#include "common/write_target_cases.h"
#include "gui/common/app_context.h"
#include "gui/common/text_file_saver.h"
#include "support/scripted_dialogs.h"

using namespace qw::gui;
using qw::gui::test::ScriptedDialogs;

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
            QVERIFY(::mkdtemp(pattern.data()) != nullptr);
            const std::filesystem::path folder(pattern);
            const std::string path = c.make(folder);
            if (path.empty()) {
                std::filesystem::remove_all(folder);
                continue;
            }
            const auto before = qw::test::Entries(folder);
            ScriptedDialogs dialogs;
            dialogs.saveAnswers = {QString::fromStdString(path)};
            SaveDialogMemory memory;
            QWidget parent;

            const bool saved =
                SaveTextWithDialog(&parent, memory, T(qw::TextId::TextFileFilter), bytes);

            QVERIFY2(saved == c.written, name);
            QCOMPARE(memory.lastFileName, QString::fromStdString(path));
            if (c.written) {
                QVERIFY2(dialogs.Count(QStringLiteral("message")) == 0, name);
            } else {
                QVERIFY2(dialogs.Count(QStringLiteral("message")) == 1, name);
                const auto& shown = dialogs.shown.back();
                QCOMPARE(shown.icon, Dialogs::Icon::Warning);
                QVERIFY2(shown.text.startsWith(QString::fromStdString(path)), name);
                QVERIFY2(shown.text.contains(QLatin1String(c.reason)), qPrintable(shown.text));
            }
            const std::string fault = qw::test::CheckWriteTarget(c, folder, path, before, bytes);
            QVERIFY2(fault.empty(), (name + ": " + QByteArray::fromStdString(fault)).constData());
            std::filesystem::remove_all(folder);
        }
    }
};

QTEST_MAIN(TestSaveTargets)
#include "test_save_targets.moc"

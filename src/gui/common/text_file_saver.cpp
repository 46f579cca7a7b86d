#include "gui/common/text_file_saver.h"

#include <QFile>

#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"
#include "gui/common/app_context.h"
#include "gui/common/dialogs.h"

namespace qw::gui {

bool WriteUserFile(const QString& fileName, const std::string& bytes, QString* error,
                   QStringList* staleBackups) {
    files::FileWriter writer(QFile::encodeName(fileName).toStdString());
    const bool written = writer.Open() && writer.Write(bytes) && writer.Finish() && writer.Commit();
    if (staleBackups != nullptr) {
        for (const std::string& backup : writer.StaleBackups())
            staleBackups->append(QFile::decodeName(QByteArray::fromStdString(backup)));
    }
    if (!written && error != nullptr) {
        *error = Q(files::WriteFailureReason(writer.Failure(), AppLanguage()));
    }
    return written;
}

namespace {

// Writes the bytes to the chosen file and reports what went wrong.
bool WriteChosenFile(QWidget* parent, const QString& fileName, const std::string& bytes) {
    QString error;
    QStringList backups;
    const bool written = WriteUserFile(fileName, bytes, &error, &backups);
    // A backup of a killed save is the only copy of a file's old content: name it.
    for (const QString& backup : backups) {
        Dialogs::Get().Message(parent,
                               T(TextId::StaleBackupFound) + QStringLiteral("\n\n") + backup,
                               T(TextId::AppTitle), Dialogs::Icon::Warning);
    }
    if (!written) {
        Dialogs::Get().Message(parent, fileName + QStringLiteral("\n\n") + error,
                               T(TextId::AppTitle), Dialogs::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace

bool SaveTextWithDialog(QWidget* parent, SaveDialogMemory& memory, const QString& filter,
                        const std::string& bytes) {
    const auto fileName = Dialogs::Get().SaveFileName(parent, filter, memory.lastFileName);
    if (!fileName || fileName->isEmpty()) return false;
    memory.lastFileName = *fileName;
    return WriteChosenFile(parent, *fileName, bytes);
}

QStringList TextFileFilters() {
    return {T(TextId::TextFileFilter), T(TextId::TextFileUtf8Filter)};
}

TextFileEncoding TextFileEncodingOfFilter(int filter) {
    return filter == 1 ? TextFileEncoding::Utf8 : TextFileEncoding::Windows1252;
}

bool SaveTextWithEncodingChoice(QWidget* parent, SaveDialogMemory& memory,
                                const std::function<std::string(TextFileEncoding)>& bytes) {
    int filter = 0;
    const auto fileName =
        Dialogs::Get().SaveFileNameOf(parent, TextFileFilters(), memory.lastFileName, &filter);
    if (!fileName || fileName->isEmpty()) return false;
    memory.lastFileName = *fileName;
    return WriteChosenFile(parent, *fileName, bytes(TextFileEncodingOfFilter(filter)));
}

}  // namespace qw::gui

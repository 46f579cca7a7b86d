#include "gui/common/text_file_saver.h"

#include <QFile>

#include "files/safe_file_writer.h"
#include "files/write_failure_text.h"
#include "gui/common/app_context.h"
#include "gui/common/dialogs.h"

namespace qw::gui {

bool WriteUserFile(const QString& fileName, const std::string& bytes, QString* error) {
    const auto failure = files::WriteFile(QFile::encodeName(fileName).toStdString(), bytes);
    if (failure && error != nullptr) *error = Q(files::WriteFailureReason(*failure, AppLanguage()));
    return !failure;
}

bool SaveTextWithDialog(QWidget* parent, SaveDialogMemory& memory, const QString& filter,
                        const std::string& bytes) {
    const auto fileName = Dialogs::Get().SaveFileName(parent, filter, memory.lastFileName);
    if (!fileName || fileName->isEmpty()) return false;
    memory.lastFileName = *fileName;
    QString error;
    if (!WriteUserFile(*fileName, bytes, &error)) {
        Dialogs::Get().Message(parent, *fileName + QStringLiteral("\n\n") + error,
                               T(TextId::AppTitle), Dialogs::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace qw::gui

#include "gui/app/text_file_saver.h"

#include <QSaveFile>

#include "gui/app/app_context.h"
#include "gui/app/dialogs.h"

namespace qw::gui {

bool WriteFileAtomically(const QString& fileName, const std::string& bytes, QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        if (error != nullptr) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveTextWithDialog(QWidget* parent, SaveDialogMemory& memory, const QString& filter,
                        const std::string& bytes) {
    const auto fileName = Dialogs::Get().SaveFileName(parent, filter, memory.lastFileName);
    if (!fileName || fileName->isEmpty()) return false;
    memory.lastFileName = *fileName;
    QString error;
    if (!WriteFileAtomically(*fileName, bytes, &error)) {
        Dialogs::Get().Message(parent, *fileName + QStringLiteral("\n\n") + error, T(101),
                               Dialogs::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace qw::gui

#pragma once
// Saving a text export: the save dialog (with the file name last chosen), then the program's
// one file writer (links, modes and owners kept; see files/safe_file_writer.h). A file that
// cannot be written is reported; a half-written file is never left.

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace qw::gui {

// The file name last chosen in one save dialog; the main window shares one for all tabs.
struct SaveDialogMemory {
    QString lastFileName;
};

// Writes bytes to a file. On failure returns false and sets error to the reason. Backups
// that a killed in-place save left beside the file are added to `staleBackups`.
bool WriteUserFile(const QString& fileName, const std::string& bytes, QString* error,
                   QStringList* staleBackups = nullptr);

// Asks for the file (filter "description|pattern"), writes the bytes and reports a failure
// to the user. Returns true when a file was written; false when cancelled or failed.
bool SaveTextWithDialog(QWidget* parent, SaveDialogMemory& memory, const QString& filter,
                        const std::string& bytes);

}  // namespace qw::gui

#pragma once
// Saving a text export: the save dialog (with the file name last chosen), then the program's
// one file writer (links, modes and owners kept; see files/safe_file_writer.h). A file that
// cannot be written is reported; a half-written file is never left.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "engine/core/text_file_encoding.h"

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

// The same with the choice of the program's own text file (Windows-1252, CRLF) and UTF-8
// with LF in the dialog's filters; `bytes` makes the file in the encoding picked.
bool SaveTextWithEncodingChoice(QWidget* parent, SaveDialogMemory& memory,
                                const std::function<std::string(TextFileEncoding)>& bytes);
// The filters of that choice, the program's own first, and the encoding of each.
QStringList TextFileFilters();
TextFileEncoding TextFileEncodingOfFilter(int filter);

}  // namespace qw::gui

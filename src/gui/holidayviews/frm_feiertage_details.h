#pragma once
// frmFeiertageDetails: one row of the holiday list on its own, with the full description
// that the list often cuts off. Modal; a new window for every opening.

#include <QDialog>

#include "gui/common/text_file_saver.h"

class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QPushButton;

namespace qw::gui {

class FrmFeiertageDetails : public QDialog {
    Q_OBJECT
  public:
    explicit FrmFeiertageDetails(QWidget* parent = nullptr);

    // Fills the fields from one list row (date "dd.mm.yyyy", name, description) and sets
    // the caption.
    void ShowRow(const QString& date, const QString& name, const QString& description);

    // The four values joined by tabs, as the clipboard and the file receive them.
    QString DetailsText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CopyToClipboard();
    void SaveToFile();

    QLabel* lblDate = nullptr;
    QLineEdit* txtDate = nullptr;
    QLineEdit* txtDateText = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdToClipboard = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    // Kept as given: the text field would turn CR LF line breaks into bare line feeds.
    QString description_;
    // The window's own save dialog memory; every opening starts without a file name.
    SaveDialogMemory saveMemory_;
};

}  // namespace qw::gui

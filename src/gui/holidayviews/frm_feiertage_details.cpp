#include "gui/holidayviews/frm_feiertage_details.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/date.h"
#include "engine/core/windows1252.h"
#include "gui/common/app_context.h"
#include "gui/common/clipboard.h"
#include "gui/common/picture_icons.h"

namespace qw::gui {
namespace {

const QColor kWindowBlue(47, 118, 249);
const QColor kReadOnlyGrey(192, 192, 192);

QLabel* MakeHeading(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setFamilies({QStringLiteral("MS Sans Serif"), font.family()});
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

QFrame* MakeWhiteLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::white);
    line->setPalette(pal);
    return line;
}

template <typename Field>
void MakeGrey(Field* field) {
    field->setReadOnly(true);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, kReadOnlyGrey);
    field->setPalette(pal);
}

}  // namespace

FrmFeiertageDetails::FrmFeiertageDetails(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFeiertageDetails"));
    // Fixed frame, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBlue);
    setPalette(pal);

    lblDate = MakeHeading(this, QStringLiteral("lblDate"));
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setFixedWidth(90);
    txtDateText = new QLineEdit(this);
    txtDateText->setObjectName(QStringLiteral("txtDateText"));
    lblName = MakeHeading(this, QStringLiteral("lblName"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblDescription = MakeHeading(this, QStringLiteral("lblDescription"));
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescription->setTabChangesFocus(true);
    txtDescription->setFixedHeight(90);
    MakeGrey(txtDate);
    MakeGrey(txtDateText);
    MakeGrey(txtName);
    MakeGrey(txtDescription);

    cmdToClipboard = MakePictureButton(this, "cmdToClipboard", PictureIcon::Clipboard);
    cmdSave = MakePictureButton(this, "cmdSave", PictureIcon::Save);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdClose->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    layout->addWidget(MakeWhiteLine(this));
    layout->addWidget(lblDate);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(txtDate);
    dateRow->addWidget(txtDateText, 1);
    layout->addLayout(dateRow);
    layout->addSpacing(6);
    layout->addWidget(MakeWhiteLine(this));
    layout->addWidget(lblName);
    layout->addWidget(txtName);
    layout->addSpacing(6);
    layout->addWidget(MakeWhiteLine(this));
    layout->addWidget(lblDescription);
    layout->addWidget(txtDescription);
    layout->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdToClipboard);
    buttons->addWidget(cmdSave);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(cmdToClipboard, &QPushButton::clicked, this, &FrmFeiertageDetails::CopyToClipboard);
    connect(cmdSave, &QPushButton::clicked, this, &FrmFeiertageDetails::SaveToFile);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // Load step: captions and tool tips.
    setWindowTitle(T(TextId::DetailsTo));
    lblDate->setText(T(TextId::DateColumn));
    lblName->setText(QStringLiteral("Name"));
    lblDescription->setText(T(TextId::DescriptionColumn));
    cmdToClipboard->setToolTip(T(TextId::ToClipboard));
    cmdSave->setToolTip(T(TextId::SaveToFile));
    cmdClose->setText(T(TextId::CloseDetails));

    setFixedWidth(440);
    setFixedHeight(sizeHint().height());
}

void FrmFeiertageDetails::ShowRow(const QString& date, const QString& name,
                                  const QString& description) {
    setWindowTitle(T(TextId::DetailsTo) + QStringLiteral(" \"") + name + QStringLiteral("\""));
    txtName->setText(name);
    txtDate->setText(date);
    txtDescription->setPlainText(description);
    description_ = description;
    try {
        txtDateText->setText(Q(FormatLongDate(S(date), AppLanguage())));
    } catch (const DateRangeError&) {
        // A cell that is no date has no long form; the field stays empty.
        txtDateText->clear();
    }
    txtDate->setCursorPosition(0);
    txtDateText->setCursorPosition(0);
    txtName->setCursorPosition(0);
    cmdClose->setFocus();
}

QString FrmFeiertageDetails::DetailsText() const {
    const QChar tab(u'\t');
    return txtDate->text() + tab + txtDateText->text() + tab + txtName->text() + tab + description_;
}

void FrmFeiertageDetails::CopyToClipboard() {
    PutOnClipboard(DetailsText());
    cmdClose->setFocus();
}

void FrmFeiertageDetails::SaveToFile() {
    const std::string bytes = ToWindows1252(S(DetailsText() + QStringLiteral("\r\n")));
    SaveTextWithDialog(this, saveMemory_, T(TextId::TextFileFilter), bytes);
    cmdClose->setFocus();
}

void FrmFeiertageDetails::keyPressEvent(QKeyEvent* event) {
    const bool altF4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
    if (event->key() == Qt::Key_Escape || altF4) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qw::gui

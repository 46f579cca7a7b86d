#include "gui/common/dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace qw::gui {
namespace {

Dialogs* g_installed = nullptr;

QMessageBox::Icon ToQt(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::Information:
            return QMessageBox::Information;
        case Dialogs::Icon::Warning:
            return QMessageBox::Warning;
        case Dialogs::Icon::Question:
            return QMessageBox::Question;
        case Dialogs::Icon::Critical:
            return QMessageBox::Critical;
        case Dialogs::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A short text makes a narrow box, and the window manager then cuts its title short
// ("QW Date Calc..."). The box is made as wide as the title and the frame's buttons need.
void KeepTitleWhole(QMessageBox& box) {
    constexpr int kFrameButtons = 120;
    const int wanted = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kFrameButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace

Dialogs& Dialogs::Get() {
    static QtDialogs real;
    return g_installed != nullptr ? *g_installed : real;
}

void Dialogs::Install(Dialogs* dialogs) {
    g_installed = dialogs;
}

void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    QMessageBox box(ToQt(icon), title, text, QMessageBox::Ok, parent);
    KeepTitleWhole(box);
    box.exec();
}

bool QtDialogs::AskYesNo(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    QMessageBox box(ToQt(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    KeepTitleWhole(box);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& filter,
                                               const QString& startName) {
    // The catalogue writes filters as "description|pattern"; Qt wants "description (pattern)".
    const QString description = filter.section('|', 0, 0);
    const QString name = QFileDialog::getSaveFileName(parent, QString(), startName, description);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::SaveFileNameOf(QWidget* parent, const QStringList& filters,
                                                 const QString& startName, int* chosen) {
    QStringList descriptions;
    for (const QString& filter : filters) descriptions.append(filter.section('|', 0, 0));
    QString selected = descriptions.value(0);
    const QString name = QFileDialog::getSaveFileName(
        parent, QString(), startName, descriptions.join(QStringLiteral(";;")), &selected);
    if (name.isEmpty()) return std::nullopt;
    *chosen = std::max(0, static_cast<int>(descriptions.indexOf(selected)));
    return name;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& filter,
                                               const QString& startName) {
    const QString description = filter.section('|', 0, 0);
    const QString name = QFileDialog::getOpenFileName(parent, QString(), startName, description);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::InputText(QWidget* parent, const QString& prompt,
                                            const QString& title, const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace qw::gui

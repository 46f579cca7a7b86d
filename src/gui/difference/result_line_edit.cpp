#include "gui/difference/result_line_edit.h"

#include <QFocusEvent>
#include <QTimer>

namespace qw::gui {

ResultLineEdit::ResultLineEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    // A click or Tab selects the value for copying.
    setFocusPolicy(Qt::StrongFocus);
    setText(QStringLiteral("0"));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    setPalette(pal);
    SetRed(false);
}

void ResultLineEdit::SetRed(bool red) {
    red_ = red;
    QPalette pal = palette();
    const QColor text = red ? QColor(255, 0, 0) : palette().color(QPalette::WindowText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
    }
    setPalette(pal);
}

void ResultLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A mouse press after the focus would undo the selection, so select once it is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void ResultLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

}  // namespace qw::gui

#include "gui/common/filtered_line_edit.h"

#include <QApplication>
#include <QKeyEvent>

namespace qw::gui {

bool IsTypedCharacter(const QKeyEvent* event) {
    // Shortcuts such as Ctrl+V carry a control character or a modifier; they are not typed.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c == QChar('\b')) return true;  // backspace is a typed key in the filters
    return c.isPrint();
}

FilteredLineEdit::FilteredLineEdit(QString extraChars, QWidget* parent)
    : QLineEdit(parent), extraChars_(std::move(extraChars)) {}

bool FilteredLineEdit::Accepts(const QString& text) const {
    if (text.size() != 1) return false;
    const QChar c = text.at(0);
    if (c == QChar('\b')) return true;
    if (c >= QChar('0') && c <= QChar('9')) return true;
    return extraChars_.contains(c);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (handlesEnter_) {
            event->accept();
            emit enterPressed();
        } else {
            event->ignore();  // on to the window's default button
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool full = maxTypedLength_ > 0 && event->text() != QStringLiteral("\b") &&
                      text().size() - selectedText().size() >= maxTypedLength_;
    if (IsTypedCharacter(event) && (!Accepts(event->text()) || full)) {
        QApplication::beep();
        emit keyRejected();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace qw::gui

#pragma once
// A text field that only takes the characters it is meant for: digits, backspace and a few
// extra characters. Any other typed character beeps and is dropped. Navigation keys,
// Enter and shortcuts (Ctrl+C, Ctrl+V …) are not typed characters and pass.

#include <QLineEdit>
#include <QString>

namespace qw::gui {

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    // extraChars: characters accepted besides the digits ("./" for dates, "" for counts).
    explicit FilteredLineEdit(QString extraChars, QWidget* parent = nullptr);

    // True when `text` is a typed character this field accepts.
    bool Accepts(const QString& text) const;
    // When set, Enter belongs to the field (enterPressed); otherwise it goes on to the
    // window's default button.
    void SetHandlesEnter(bool handles) { handlesEnter_ = handles; }
    // Typing stops at this many characters (a selection being replaced makes room); a pasted
    // text is kept whole so that it is judged whole. 0: no limit.
    void SetMaxTypedLength(int length) { maxTypedLength_ = length; }

  signals:
    // Enter or Return was pressed in the field.
    void enterPressed();
    // A typed character was refused (the user heard a beep).
    void keyRejected();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString extraChars_;
    bool handlesEnter_ = false;
    int maxTypedLength_ = 0;
};

// A key that types a character (printable or backspace), not a shortcut or navigation key.
bool IsTypedCharacter(const QKeyEvent* event);

}  // namespace qw::gui

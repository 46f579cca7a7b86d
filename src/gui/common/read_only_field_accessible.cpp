/*
 * Registers a factory that gives read-only QLineEdits their own accessibility interface. Qt asks
 * the factory for an object's interface; the resulting object keeps no copy of the text or
 * selection but forwards each request to the field.
 */
#include "gui/common/read_only_field_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace qw::gui {
namespace {

class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    // The cast matters: with two base classes, the text interface lies at a different address than
    // the object's first base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return field()->text();
        QString text = QAccessibleWidget::text(kind);
        // Like Qt's own field: without a name of its own, the field is named by its label.
        if (kind == QAccessible::Name && text.isEmpty()) text = LabelText();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Read at each request, so a field that becomes editable later is reported as such.
        state.readOnly = field()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // The text interface: reading, the cursor and the selection (for copying).
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, number 0; without it both ends stay 0.
        if (index != 0 || !field()->hasSelectedText()) return;
        *start = field()->selectionStart();
        *end = *start + static_cast<int>(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // The interface gives an end position, QLineEdit wants a length: 2 to 5 selects 3
        // characters.
        if (index == 0) field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        // The point comes in screen coordinates, the field expects its own.
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // Moving the cursor makes the field scroll to it; there is no separate scroll call.
    void scrollToSubstring(int start, int /*end*/) override { field()->setCursorPosition(start); }
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // Searches all labels below the field's parent, nested ones too, and takes the first whose
    // buddy is this field. Shortcut marks are dropped: "&Name" gives "Name". Without a parent or
    // match the name stays empty.
    QString LabelText() const {
        if (QWidget* parent = field()->parentWidget()) {
            for (const QLabel* label : parent->findChildren<QLabel*>()) {
                if (label->buddy() == field()) return label->text().remove(QLatin1Char('&'));
            }
        }
        return {};
    }
};

QAccessibleInterface* ReadOnlyFieldFactory(const QString& /*className*/, QObject* object) {
    // Asked once per class of the object's ancestry; answers for the field itself only.
    auto* field = qobject_cast<QLineEdit*>(object);
    // Null leaves the object to other factories and Qt's own interfaces. This check happens only
    // when an interface is created.
    if (field == nullptr || !field->isReadOnly()) return nullptr;
    return new ReadOnlyFieldAccessible(field);
}

}  // namespace

void InstallReadOnlyFieldAccessibility() {
    QAccessible::installFactory(&ReadOnlyFieldFactory);
}

}  // namespace qw::gui

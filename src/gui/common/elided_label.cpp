#include "gui/common/elided_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace qw::gui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // The layout gives it the row's width; a long text never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setWordWrap(false);
}

void ElidedLabel::SetFullText(const QString& text) {
    fullText_ = text;
    setToolTip(text);
    setAccessibleName(text);
    Elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::Elide() {
    setText(fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width()));
}

}  // namespace qw::gui

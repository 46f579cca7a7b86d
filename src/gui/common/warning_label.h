#pragma once
// A short red note beside a field that refused its input ("Kein gültiges Datum"); hidden
// until there is something to say.

#include <QLabel>

namespace qw::gui {

inline QLabel* MakeWarningLabel(QWidget* parent, const char* objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QPalette warning = label->palette();
    warning.setColor(QPalette::WindowText, QColor(200, 0, 0));
    label->setPalette(warning);
    label->hide();
    return label;
}

}  // namespace qw::gui

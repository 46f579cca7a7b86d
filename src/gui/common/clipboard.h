#pragma once
// Every Copy button replaces what the clipboard held with plain text.

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace qw::gui {

inline void PutOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

}  // namespace qw::gui

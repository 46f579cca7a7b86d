#pragma once
// Tab order as the controls stand on the screen, not as they happened to be created.

#include <QWidget>
#include <initializer_list>

namespace qw::gui {

// Tab moves from each control to the next one in the list.
inline void SetTabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous != nullptr) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace qw::gui

#include "gui/support/scripted_dialogs.h"

namespace qw::gui::test {

std::optional<QString> ScriptedDialogs::Take(std::deque<std::optional<QString>>& queue) {
    if (queue.empty()) return std::nullopt;
    const bool cancelled = !queue.front().has_value();
    // Copy the text out rather than the optional: GCC 12 warns falsely on moving an
    // optional<QString> at -O3.
    const QString text = cancelled ? QString() : *queue.front();
    queue.pop_front();
    if (cancelled) return std::nullopt;
    return std::optional<QString>(std::in_place, text);
}

}  // namespace qw::gui::test

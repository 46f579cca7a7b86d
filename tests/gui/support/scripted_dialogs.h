#pragma once
// Dialogs for GUI tests: answers come from queues, everything shown is recorded.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "gui/common/dialogs.h"

namespace qw::gui::test {

class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString kind;  // "message", "question", "save", "open", "input"
        QString text;
        QString title;
        Icon icon = Icon::None;
    };

    ScriptedDialogs() { Dialogs::Install(this); }
    ~ScriptedDialogs() override { Dialogs::Install(nullptr); }

    void Message(QWidget*, const QString& text, const QString& title, Icon icon) override {
        shown.push_back({QStringLiteral("message"), text, title, icon});
    }
    bool AskYesNo(QWidget*, const QString& text, const QString& title, Icon icon) override {
        shown.push_back({QStringLiteral("question"), text, title, icon});
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString& filter,
                                        const QString& startName) override {
        shown.push_back({QStringLiteral("save"), filter, startName, Icon::None});
        return Take(saveAnswers);
    }
    std::optional<QString> SaveFileNameOf(QWidget*, const QStringList& filters,
                                          const QString& startName, int* chosen) override {
        shown.push_back({QStringLiteral("save"), filters.value(0), startName, Icon::None});
        lastSaveFilters = filters;
        *chosen = 0;
        if (!saveFilterAnswers.empty()) {
            *chosen = saveFilterAnswers.front();
            saveFilterAnswers.pop_front();
        }
        return Take(saveAnswers);
    }
    std::optional<QString> OpenFileName(QWidget*, const QString& filter,
                                        const QString& startName) override {
        shown.push_back({QStringLiteral("open"), filter, startName, Icon::None});
        return Take(openAnswers);
    }
    std::optional<QString> InputText(QWidget*, const QString& prompt, const QString& title,
                                     const QString&) override {
        shown.push_back({QStringLiteral("input"), prompt, title, Icon::None});
        return Take(inputAnswers);
    }

    // Out of line: GCC 12 warns falsely about optional<QString> when this is inlined.
    static std::optional<QString> Take(std::deque<std::optional<QString>>& queue);

    int Count(const QString& kind) const {
        int n = 0;
        for (const auto& s : shown) n += s.kind == kind ? 1 : 0;
        return n;
    }

    std::deque<bool> yesNoAnswers;
    // An empty queue answers "cancelled".
    std::deque<std::optional<QString>> saveAnswers;
    // The filter picked in a save dialog with a choice; an empty queue picks the first.
    std::deque<int> saveFilterAnswers;
    QStringList lastSaveFilters;  // what the last save dialog with a choice offered
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<Shown> shown;
};

}  // namespace qw::gui::test

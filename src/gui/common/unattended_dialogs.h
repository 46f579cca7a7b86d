#pragma once
// Dialogs for runs without a user (benchmarks, screenshots, fuzzing): every dialog answers
// at once — "cancelled", or the yes/no answer set — and is counted, and optionally named on
// standard error, so the caller can tell a run that met one.

#include <cstdio>
#include <string>

#include "gui/common/dialogs.h"

namespace qw::gui {

class UnattendedDialogs : public Dialogs {
  public:
    // report: a program name to print unexpected dialogs under; empty prints nothing.
    explicit UnattendedDialogs(std::string report = {}) : report_(std::move(report)) {
        Dialogs::Install(this);
    }
    ~UnattendedDialogs() override { Dialogs::Install(nullptr); }
    UnattendedDialogs(const UnattendedDialogs&) = delete;
    UnattendedDialogs& operator=(const UnattendedDialogs&) = delete;

    void Message(QWidget*, const QString& text, const QString&, Icon) override { Note(text); }
    bool AskYesNo(QWidget*, const QString& text, const QString&, Icon) override {
        Note(text);
        return yes;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override {
        Note(QStringLiteral("save dialog"));
        return std::nullopt;
    }
    std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override {
        Note(QStringLiteral("open dialog"));
        return std::nullopt;
    }
    std::optional<QString> InputText(QWidget*, const QString& prompt, const QString&,
                                     const QString&) override {
        Note(prompt);
        return std::nullopt;
    }

    bool yes = false;  // the answer to yes/no questions
    int count = 0;     // dialogs met so far

  private:
    void Note(const QString& text) {
        ++count;
        if (!report_.empty()) {
            std::fprintf(stderr, "%s: unexpected dialog: %s\n", report_.c_str(), qPrintable(text));
        }
    }

    std::string report_;
};

}  // namespace qw::gui

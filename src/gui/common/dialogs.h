#pragma once
// Every modal interaction of the program goes through this seam, so tests can script the
// answers and read what was shown.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace qw::gui {

class Dialogs {
  public:
    enum class Icon { None, Information, Warning, Question, Critical };

    virtual ~Dialogs() = default;
    virtual void Message(QWidget* parent, const QString& text, const QString& title, Icon icon) = 0;
    // Yes: true.
    virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& title,
                          Icon icon) = 0;
    // filter in the catalogue's form "description|pattern"; nullopt when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& filter,
                                                const QString& startName) = 0;
    // The same with a choice of filters (at least one); `chosen` gets the index of the one
    // picked. Dialogs that offer no choice answer with the first.
    virtual std::optional<QString> SaveFileNameOf(QWidget* parent, const QStringList& filters,
                                                  const QString& startName, int* chosen) {
        *chosen = 0;
        return SaveFileName(parent, filters.value(0), startName);
    }
    // A file to read; filter as for SaveFileName; nullopt when cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& filter,
                                                const QString& startName) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> InputText(QWidget* parent, const QString& prompt,
                                             const QString& title, const QString& initial) = 0;

    // The dialogs in use: the real ones unless a test installed its own.
    static Dialogs& Get();
    static void Install(Dialogs* dialogs);  // nullptr restores the real dialogs
};

// The real, modal Qt dialogs.
class QtDialogs : public Dialogs {
  public:
    void Message(QWidget* parent, const QString& text, const QString& title, Icon icon) override;
    bool AskYesNo(QWidget* parent, const QString& text, const QString& title, Icon icon) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& filter,
                                        const QString& startName) override;
    std::optional<QString> SaveFileNameOf(QWidget* parent, const QStringList& filters,
                                          const QString& startName, int* chosen) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& filter,
                                        const QString& startName) override;
    std::optional<QString> InputText(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& initial) override;
};

}  // namespace qw::gui

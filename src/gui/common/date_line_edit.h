#pragma once
// A date field that holds free text ("TT.MM.JJJJ"), accepts only the characters a date is
// typed with, and offers a calendar that drops down from a button at its right end.

#include <optional>

#include "engine/core/date.h"
#include "gui/common/filtered_line_edit.h"

class QAction;
class QCalendarWidget;
class QFrame;

namespace qw::gui {

class DateLineEdit : public FilteredLineEdit {
    Q_OBJECT
  public:
    explicit DateLineEdit(QWidget* parent = nullptr);

    // The date the field holds, or nullopt when its text is no date.
    std::optional<Day> DateValue() const { return DateOf(text()); }
    // The date a field holding this text would hold.
    static std::optional<Day> DateOf(const QString& text);
    bool HoldsDate() const { return DateValue().has_value(); }
    // Puts a date into the field in the short form "dd.mm.yyyy".
    void SetDate(Day day);

    // Opens the calendar under the field (the drop-down button does the same).
    void ShowCalendarPopup();
    QCalendarWidget* CalendarPopup() const { return calendar_; }

    // The longest date typed: "TT.MM.JJJJ".
    static constexpr int kTypedLength = 10;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnCalendarChosen();

    QAction* dropDown_ = nullptr;
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace qw::gui

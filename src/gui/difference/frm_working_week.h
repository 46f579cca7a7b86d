#pragma once
// "Arbeitswoche …": the person's own working week, edited as a whole. OK takes everything or
// nothing: a field it cannot read keeps the dialog open with the fault named, and the
// pattern in force stays as it was.

#include <QDialog>
#include <array>
#include <optional>

#include "engine/stats/working_pattern.h"
#include "gui/difference/working_week_choice.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qw::gui {

class DateLineEdit;

class FrmWorkingWeek : public QDialog {
    Q_OBJECT
  public:
    // `tabWeek`: the week the difference tab counts without a week of the person's own
    // (Monday to Friday, or to Saturday with the six-day week).
    FrmWorkingWeek(const WorkingWeekChoice& current, WeekdaySet tabWeek, QWidget* parent = nullptr);

    // What OK took; the choice the dialog opened with until then.
    const WorkingWeekChoice& Choice() const { return choice_; }

    // OK: reads every field; a fault is shown and the dialog stays open.
    void accept() override;

  private:
    struct FileRow {
        PatternFile file;
        QLineEdit* path = nullptr;
        QPushButton* choose = nullptr;
        QPushButton* reload = nullptr;
        QPushButton* clear = nullptr;
        QLabel* status = nullptr;
        QLabel* caption = nullptr;
    };

    void BuildControls();
    void BuildLayout();
    void ApplyCaptions();
    void Show(const WorkingWeekChoice& choice);
    // The range typed into the two closing fields into the list; false (fault shown) when
    // they hold no range. Empty fields add nothing.
    bool AddClosingRange();
    void RemoveClosingRange();
    void ChooseFile(FileRow& row);
    void ReloadFile(FileRow& row);
    void ClearFile(FileRow& row);
    void ShowFileStatus(const FileRow& row);
    // Everything the fields say, or nullopt with the fault shown and the focus on its field.
    std::optional<WorkingWeekChoice> ReadFields();
    void ShowFault(QWidget* field, const QString& caption, const QString& text);
    void ClearFault();
    bool eventFilter(QObject* watched, QEvent* event) override;

    WorkingWeekChoice choice_;
    WeekdaySet tabWeek_;
    QWidget* faultField_ = nullptr;

    QLabel* lblWeekDays = nullptr;
    std::array<QCheckBox*, 7> weekBoxes_{};  // Monday first
    QLabel* lblHalfDays = nullptr;
    QLineEdit* txtHalfDays = nullptr;
    QLabel* lblClosing = nullptr;
    QLabel* lblClosingFrom = nullptr;
    DateLineEdit* txtClosingFrom = nullptr;
    QLabel* lblClosingTo = nullptr;
    DateLineEdit* txtClosingTo = nullptr;
    QPushButton* cmdClosingAdd = nullptr;
    QListWidget* lvwClosing = nullptr;
    QPushButton* cmdClosingRemove = nullptr;
    FileRow absences_;
    FileRow homeOffice_;
    FileRow schoolHolidays_;
    QLabel* lblWorkingWeekFault = nullptr;
    QPushButton* cmdWorkingWeekReset = nullptr;
    QPushButton* cmdWorkingWeekOk = nullptr;
    QPushButton* cmdWorkingWeekCancel = nullptr;
};

}  // namespace qw::gui

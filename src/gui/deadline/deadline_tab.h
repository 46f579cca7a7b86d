#pragma once
// The deadline tab: the end of a legal period under §§ 187-193 BGB and § 222 ZPO, with
// the days it was moved over and the explanation, copied or saved as text.

#include <QWidget>
#include <optional>
#include <variant>

#include "engine/deadline/deadline.h"
#include "engine/holidays/law/law_regions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qw::gui {

class DateLineEdit;
class FilteredLineEdit;
struct SaveDialogMemory;

// What the tab's controls hold, for the settings: every field as the user left it.
struct DeadlineInputs {
    QString start;  // the text of the date field
    DeadlineStart kind = DeadlineStart::Event;
    QString count;
    DeadlineUnit unit = DeadlineUnit::Days;
    std::optional<law::RegionId> region;  // none: Saturdays and Sundays only
    bool shift = true;
    bool posted = false;
    bool socialLaw = false;
    bool before = false;
    bool yearEnd = false;
    QString preset;        // the key of a preset, empty for none
    QString reminderDays;  // empty: the usual week, dropped for shorter periods
};

class DeadlineTab : public QWidget {
    Q_OBJECT
  public:
    DeadlineTab(SaveDialogMemory& saveMemory, QWidget* parent = nullptr);

    void ApplyCaptions();
    void OnTabActivated(bool active);

    DeadlineInputs Inputs() const;
    void SetInputs(const DeadlineInputs& inputs);

    // Reads the controls and shows the result; bad input gets a message box and clears
    // the result, so nothing stale can be copied, saved or put in a calendar.
    void Calculate();

  signals:
    // The calendar picture button: show this date on the calendar tab.
    void showInCalendarRequested(qw::Day day);

  protected:
    // Enter anywhere on the tab (a selector, a tick box) calculates.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FillRegionSelector();
    void FillPresetSelector();
    void ShowResult();
    void ClearResult();
    void CopyToClipboard();
    void SaveToFile();
    void SaveCalendarEntry();
    // The request the controls describe, or a message for the user and the field to fix.
    struct Refusal {
        QString message;
        QWidget* field;
    };
    std::variant<DeadlineRequest, Refusal> ReadRequest(const DeadlineInputs& inputs);

    SaveDialogMemory& saveMemory_;
    QLabel* lblDeadlineStart = nullptr;
    DateLineEdit* txtDeadlineStart = nullptr;
    QPushButton* imgDeadlineStart = nullptr;
    QRadioButton* optEventDay = nullptr;
    QRadioButton* optDayBegins = nullptr;
    QRadioButton* optAge = nullptr;
    QCheckBox* chkPosted = nullptr;
    QCheckBox* chkSocialLaw = nullptr;
    QCheckBox* chkBefore = nullptr;
    QCheckBox* chkYearEnd = nullptr;
    QLabel* lblDeadlinePreset = nullptr;
    QComboBox* cboDeadlinePreset = nullptr;
    QLabel* lblReminderDays = nullptr;
    FilteredLineEdit* txtReminderDays = nullptr;
    QPushButton* cmdDeadlineIcs = nullptr;
    QLabel* lblDeadlineLength = nullptr;
    FilteredLineEdit* txtDeadlineCount = nullptr;
    QComboBox* cboDeadlineUnit = nullptr;
    QLabel* lblDeadlineRegion = nullptr;
    QComboBox* cboDeadlineRegion = nullptr;
    QCheckBox* chkShiftToWorkday = nullptr;
    QPushButton* cmdCalcDeadline = nullptr;
    QPushButton* cmdSaveDeadline = nullptr;
    QPushButton* cmdDeadlineToClipboard = nullptr;
    QGroupBox* fraDeadlineResult = nullptr;
    QLabel* lblDeadlineEnd = nullptr;
    QLineEdit* txtDeadlineEnd = nullptr;
    QLabel* lblDeadlineMoved = nullptr;
    QLabel* lblDeadlineReceived = nullptr;
    QLineEdit* txtDeadlineReceived = nullptr;
    QLabel* lblDeadlineReminder = nullptr;
    QLineEdit* txtDeadlineReminder = nullptr;
    QLabel* lblDeadlineExplanation = nullptr;
    QPlainTextEdit* txtDeadlineSteps = nullptr;

    // The last calculation: what the result shows and copy and save write.
    struct Shown {
        DeadlineRequest request;
        DeadlineResult result;
    };
    std::optional<Shown> shown_;
};

}  // namespace qw::gui

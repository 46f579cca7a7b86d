#pragma once
// The date-information tab: one date in mskDateInfo and its sheet of thirteen fields,
// copied or saved as text.

#include <QWidget>
#include <array>
#include <optional>

#include "engine/core/date.h"
#include "engine/dateinfo/date_info_sheet.h"
#include "gui/common/text_file_saver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qw::gui {

class DateInfoTab : public QWidget {
    Q_OBJECT
  public:
    explicit DateInfoTab(SaveDialogMemory& saveMemory, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the date to today and the sheet computed.
    void InitialiseForToday();
    // Puts a date into mskDateInfo; the sheet is recomputed.
    void SetDate(qw::Day day);

    // Recomputes the thirteen fields from mskDateInfo; leaves them as they are while
    // mskDateInfo holds no date.
    void ShowDateInformation();

  signals:
    // A typed character was refused by mskDateInfo's key filter (and the beep sounded).
    void keyRejected();
    void showInCalendarRequested(qw::Day day);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Greys the sheet and says so when the picker holds no date: at once once the text is
    // as long as a date or the user is done with it (`finished`), not while a date is typed.
    void MarkStaleSheet(bool finished);
    std::optional<Day> PickerDate() const;
    void CopyToClipboard();
    void SaveToFile();
    void Refresh();
    void ShowInCalendar();

    SaveDialogMemory& saveMemory_;
    QLabel* lblDateInfos = nullptr;
    QLabel* lblDatum = nullptr;
    QLineEdit* mskDateInfo = nullptr;
    QPushButton* imgDateInfo = nullptr;
    QLabel* lblDateInfoInvalid = nullptr;
    QPushButton* cmdSaveDateInfo = nullptr;
    QPushButton* cmdDateInfoToClipboard = nullptr;
    QPushButton* cmdRefreshInfos = nullptr;
    QGroupBox* fraResultInfos = nullptr;
    std::array<QLabel*, 13> labels_{};
    std::array<QLineEdit*, 13> fields_{};

    // The last computed sheet and its date: what copy and save write.
    std::optional<Day> shownDay_;
    // The sheet belongs to an earlier date than the picker's text, which is no date.
    bool sheetStale_ = false;
    DateInfoSheet sheet_;
};

}  // namespace qw::gui

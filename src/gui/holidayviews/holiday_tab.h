#pragma once
// The holiday tab: the holiday list of one year with its exports, search and navigation.

#include <QWidget>

#include "engine/core/date.h"
#include "engine/holidayviews/holiday_list_sort.h"
#include "gui/common/text_file_saver.h"

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTimer;
class QTreeView;

namespace qw::gui {

class HolidayListModel;

class HolidayTab : public QWidget {
    Q_OBJECT
  public:
    explicit HolidayTab(SaveDialogMemory& saveMemory, QWidget* parent = nullptr);

    void ApplyCaptions();
    // Called by the main window when this tab becomes current (true) or stops being it:
    // focus and the tab-bound timers.
    void OnTabActivated(bool active);
    // Start-up: the year field to the current year and the list filled.
    void InitialiseForToday();

    // Rebuilds the list for the year in txtFeiertage. A text that is no year from 100 to
    // 9999 leaves the list as it is and beeps.
    void FillHolidayList();
    // The whole list to the clipboard, in the order shown.
    void CopyHolidayList();
    void SaveHolidayList();
    void WriteCalendarImportFile();
    // The list as an iCalendar file, in the order shown.
    void WriteICalendarFile();
    void SearchHolidayList();
    void ShowNearestHoliday(bool next);
    // The details window of the selected row; nothing without a selected row.
    void ShowHolidayDetails();

    // The note on today's entry (or the count) that the count label alternates with.
    const QString& AltHolidayCaption() const { return AltHolidayCaption_; }
    bool ShowAltCaption() const { return ShowAltCaption_; }

  signals:
    void showDateInfoRequested(qw::Day day);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void OnHeaderClicked(int column);
    void OnHolidayShowTimer();
    void OnYearFieldEdited();
    // Says so beside the year field while it holds no year the list can show: once the text
    // is four characters long or the user is done with it (`finished`).
    void MarkRefusedYear(bool finished);
    void OnListRightButton(const QPoint& viewportPos);
    // The context menu from the keyboard (Menu key, Shift+F10).
    void OpenContextMenuAtSelection();
    void ShowDateInfoOfSelection();
    void CopySelectedDate();
    void CopySelectedRow(bool withLineEnd);
    // The selected row (0-based), or -1.
    int SelectedRow() const;
    void SelectRow(int row);

    SaveDialogMemory& saveMemory_;

    QLabel* lblForTheYear = nullptr;
    QLineEdit* txtFeiertage = nullptr;
    QLabel* lblWithoutWarranty = nullptr;
    QLabel* lblYearRefused = nullptr;
    QPushButton* cmdCreatOutlookImportFile = nullptr;
    QPushButton* cmdCreateICalendarFile = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdCalendarToClipboard = nullptr;
    QPushButton* cmdSaveHolidays = nullptr;
    QPushButton* cmdRefreshFeiertage = nullptr;
    QTreeView* lvwFeiertage = nullptr;
    HolidayListModel* model_ = nullptr;
    QLabel* lblSchaltjahr = nullptr;
    QLabel* lblNationalCalendar = nullptr;

    QMenu* mnuFileFeiertag = nullptr;
    QAction* mnuShowDateInfo = nullptr;
    QAction* mnuCopySingleFeiertagToClipboard = nullptr;
    QAction* mnuCopyWholeLineFeiertagToClipboard = nullptr;
    QAction* mnuFeiertageToClipboard = nullptr;
    QAction* mnuShowNextHoliday = nullptr;
    QAction* mnuShowPreviousHolidays = nullptr;
    QAction* mnuSearchItem = nullptr;

    QTimer* tmrHolidayShow = nullptr;

    // The year field's text when the list was last built.
    QString shownYearText_;
    QString AltHolidayCaption_;
    bool ShowAltCaption_ = false;
    // The one direction every header click reverses; a rebuild sets it to ascending.
    SortOrder sortOrder_ = SortOrder::Ascending;
};

}  // namespace qw::gui

#pragma once
// The main window: six tabs on a blue background, fixed size.

#include <QWidget>
#include <memory>

#include "gui/common/settings_store.h"
#include "gui/common/text_file_saver.h"

class QTabWidget;

namespace qw::gui {

class DiffTab;
class HolidayTab;
class CalendarTab;
class DateInfoTab;
class DeadlineTab;
class AboutTab;

class FrmMain : public QWidget {
    Q_OBJECT
  public:
    enum TabIndex {
        kDiffTab = 0,
        kHolidayTab = 1,
        kCalendarTab = 2,
        kDateInfoTab = 3,
        kDeadlineTab = 4,
        kAboutTab = 5
    };

    explicit FrmMain(QWidget* parent = nullptr);

    void ApplyCaptions();

    QTabWidget* Tabs() const { return SSTab1; }
    DiffTab* diffTab() const { return diffTab_; }
    HolidayTab* holidayTab() const { return holidayTab_; }
    CalendarTab* calendarTab() const { return calendarTab_; }
    DateInfoTab* dateInfoTab() const { return dateInfoTab_; }
    DeadlineTab* deadlineTab() const { return deadlineTab_; }
    AboutTab* aboutTab() const { return aboutTab_; }

    // The one save dialog memory shared by every export of the main window.
    SaveDialogMemory& saveMemory() { return saveMemory_; }

    bool IsLoading = false;

    // The settings as the start read them; closing writes the changed keys back into them.
    // A window without them (its start failed before they were restored) writes nothing,
    // so no section is replaced by the defaults of its controls.
    void KeepSettings(std::unique_ptr<SettingsStore> store);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Shutdown: the settings are stored and every other window is closed.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void OnCurrentTabChanged(int index);
    void RouteHolidayChoice();
    bool IsClosingKey(const QKeyEvent* event) const;

    QTabWidget* SSTab1 = nullptr;
    DiffTab* diffTab_ = nullptr;
    HolidayTab* holidayTab_ = nullptr;
    CalendarTab* calendarTab_ = nullptr;
    DateInfoTab* dateInfoTab_ = nullptr;
    DeadlineTab* deadlineTab_ = nullptr;
    AboutTab* aboutTab_ = nullptr;
    SaveDialogMemory saveMemory_;
    std::unique_ptr<SettingsStore> settings_;
    bool closePending_ = false;  // a close asked for while a calculation ran
    bool centred_ = false;
};

}  // namespace qw::gui

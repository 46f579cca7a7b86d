#include "gui/app/frm_main.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/core/version.h"
#include "gui/app/about_tab.h"
#include "gui/app/calendar_tab.h"
#include "gui/app/diff_settings.h"
#include "gui/app/working_week_settings.h"
#include "gui/common/app_context.h"
#include "gui/common/dialogs.h"
#include "gui/common/read_only_field_accessible.h"
#include "gui/common/settings_store.h"
#include "gui/common/twips.h"
#include "gui/common/window_placement.h"
#include "gui/dateinfo/date_info_tab.h"
#include "gui/deadline/deadline_settings.h"
#include "gui/deadline/deadline_tab.h"
#include "gui/difference/diff_tab.h"
#include "gui/holidayviews/frm_holidays.h"
#include "gui/holidayviews/holiday_tab.h"
#include "gui/update/http_fetch.h"

namespace qw::gui {
namespace {

constexpr int kOuterWidth = TwipsToPixels(8655);
constexpr int kOuterHeight = TwipsToPixels(8415);

// A plain top-level widget reaches a screen reader as an anonymous filler; the main window
// is announced as the window it is, with its title.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(FrmMain::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    InstallReadOnlyFieldAccessibility();
    QAccessible::installFactory(&MainWindowAccessible);
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(47, 118, 249));
    setPalette(pal);
    // The designed size is the default; on a small or highly scaled screen the window may be
    // smaller and its tabs scroll, so that its title bar and borders stay on the screen.
    resize(kOuterWidth, kOuterHeight);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The blue belongs to the window around the tabs, not to the pages.
    SSTab1->setPalette(QApplication::palette());
    SSTab1->setAutoFillBackground(true);
    diffTab_ = new DiffTab(saveMemory_, IsLoading);
    holidayTab_ = new HolidayTab(saveMemory_);
    calendarTab_ = new CalendarTab(saveMemory_);
    dateInfoTab_ = new DateInfoTab(saveMemory_);
    deadlineTab_ = new DeadlineTab(saveMemory_);
    aboutTab_ = new AboutTab(this);
    SSTab1->addTab(diffTab_, QString());
    SSTab1->addTab(holidayTab_, QString());
    SSTab1->addTab(calendarTab_, QString());
    SSTab1->addTab(dateInfoTab_, QString());
    SSTab1->addTab(deadlineTab_, QString());
    SSTab1->addTab(aboutTab_, QString());

    constexpr int kMargin = 6;
    SSTab1->setMinimumSize(kOuterWidth - 2 * kMargin, kOuterHeight - 2 * kMargin);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrMain"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(SSTab1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(scroll);

    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmMain::OnCurrentTabChanged);
    connect(diffTab_, &DiffTab::showAllSelectedHolidaysRequested, this,
            [this](const QString& entry) {
                ShowSelectedStateHolidays(this, entry, diffTab_->LawRegion());
            });
    // The tabs ask for another tab; the window shows it and hands it the date.
    const auto showInCalendar = [this](Day day) {
        SSTab1->setCurrentIndex(kCalendarTab);
        calendarTab_->SetCalendarDate(day);
    };
    const auto showDateInfo = [this](Day day) {
        SSTab1->setCurrentIndex(kDateInfoTab);
        dateInfoTab_->SetDate(day);
    };
    connect(diffTab_, &DiffTab::showInCalendarRequested, this, showInCalendar);
    connect(dateInfoTab_, &DateInfoTab::showInCalendarRequested, this, showInCalendar);
    connect(deadlineTab_, &DeadlineTab::showInCalendarRequested, this, showInCalendar);
    connect(calendarTab_, &CalendarTab::showDateInfoRequested, this, showDateInfo);
    connect(calendarTab_, &CalendarTab::workingWeekRequested, diffTab_,
            [this](QWidget* from) { diffTab_->ShowWorkingWeekDialog(from); });
    connect(holidayTab_, &HolidayTab::showDateInfoRequested, this, showDateInfo);
    connect(calendarTab_, &CalendarTab::showMeRequested, this,
            [this] { SSTab1->setCurrentIndex(kCalendarTab); });
    connect(diffTab_, &DiffTab::showRangeInCalendarRequested, calendarTab_,
            &CalendarTab::ShowRangeOrWarn);
    connect(diffTab_, &DiffTab::calculationRunning, SSTab1,
            [this](bool running) { SSTab1->setEnabled(!running); });
    // The calendar marks the holidays the difference tab's selector stands for.
    connect(diffTab_, &DiffTab::holidayChoiceChanged, this, &FrmMain::RouteHolidayChoice);
    connect(diffTab_, &DiffTab::calculationFinished, this, [this] {
        if (closePending_) QTimer::singleShot(0, this, &QWidget::close);
    });

    // Closing keys work in every control: the window sees their keys first.
    qApp->installEventFilter(this);
    ApplyCaptions();
}

void FrmMain::ApplyCaptions() {
    setWindowTitle(T(TextId::AppTitle) +
                   QStringLiteral(" v%1.%2").arg(kVersionMajor).arg(kVersionMinor));
    SSTab1->setTabText(kDiffTab, T(TextId::TabDifference));
    SSTab1->setTabText(kHolidayTab, T(TextId::TabHolidays));
    SSTab1->setTabText(kCalendarTab, T(TextId::TabCalendar));
    SSTab1->setTabText(kDateInfoTab, T(TextId::TabDateInfo));
    SSTab1->setTabText(kDeadlineTab, T(TextId::TabDeadlines));
    SSTab1->setTabText(kAboutTab, T(TextId::TabAbout));
    diffTab_->ApplyCaptions();
    holidayTab_->ApplyCaptions();
    calendarTab_->ApplyCaptions();
    dateInfoTab_->ApplyCaptions();
    deadlineTab_->ApplyCaptions();
    aboutTab_->ApplyCaptions();
    // The captions refill the selector without telling anyone.
    RouteHolidayChoice();
}

void FrmMain::RouteHolidayChoice() {
    calendarTab_->SetHolidayChoice(diffTab_->CurrentHolidayChoice());
}

void FrmMain::OnCurrentTabChanged(int index) {
    // Every tab learns whether it is current: focus and tab-bound timers follow.
    diffTab_->OnTabActivated(index == kDiffTab);
    holidayTab_->OnTabActivated(index == kHolidayTab);
    calendarTab_->OnTabActivated(index == kCalendarTab);
    dateInfoTab_->OnTabActivated(index == kDateInfoTab);
    deadlineTab_->OnTabActivated(index == kDeadlineTab);
    aboutTab_->OnTabActivated(index == kAboutTab);
}

bool FrmMain::IsClosingKey(const QKeyEvent* event) const {
    if (event->key() == Qt::Key_Escape) return true;
    return event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only keys meant for this window close it; side windows handle their own Esc.
        if (widget != nullptr && widget->window() == this &&
            IsClosingKey(static_cast<QKeyEvent*>(event))) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::KeepSettings(std::unique_ptr<SettingsStore> store) {
    settings_ = std::move(store);
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (diffTab_->IsCalculating()) {
        // The calculation finishes first (it takes about a second at most); then the window closes.
        closePending_ = true;
        event->ignore();
        return;
    }
    closePending_ = false;
    // An update check that is still waiting for the server ends now, without an answer.
    CancelAllFetches();
    if (settings_) {
        SettingsStore& store = *settings_;
        StoreDiffValues(*diffTab_, store);
        StoreOptions(*diffTab_, store);
        StoreWorkingWeek(*diffTab_, store);
        StoreDeadlineValues(*deadlineTab_, diffTab_->KeepsValues(), store);
        if (!store.Sync()) {
            // The entries would be lost without a word: say where they could not be written.
            Dialogs::Get().Message(
                this, T(TextId::SettingsNotSaved) + QStringLiteral("\n\n") + store.FileName(),
                T(TextId::AppTitle), Dialogs::Icon::Warning);
        }
    }
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != this && other->isVisible()) other->close();
    }
    event->accept();
}

void FrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(this, QSize(kOuterWidth, kOuterHeight));
    }
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    if (IsClosingKey(event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace qw::gui

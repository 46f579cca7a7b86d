#include "gui/holidayviews/frm_holidays.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/core/date.h"
#include "engine/holidays/state_holidays_of_current_year.h"
#include "gui/common/app_context.h"
#include "gui/common/clipboard.h"
#include "gui/common/dialogs.h"
#include "gui/common/state_entry.h"
#include "gui/common/twips.h"
#include "gui/common/window_placement.h"
#include "gui/holidayviews/auto_size_column.h"

namespace qw::gui {
namespace {

constexpr int kInitialColumnWidth = TwipsToPixels(1000);

}  // namespace

FrmHolidays::FrmHolidays(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHolidays"));
    // Fixed frame without minimise, maximise and close boxes; cmdQuit closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Feiertage"));

    lvwHolidays = new QTreeWidget(this);
    lvwHolidays->setObjectName(QStringLiteral("lvwHolidays"));
    lvwHolidays->setRootIsDecorated(false);
    lvwHolidays->setUniformRowHeights(true);
    lvwHolidays->setAllColumnsShowFocus(true);
    lvwHolidays->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwHolidays->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwHolidays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwHolidays->setColumnCount(0);
    lvwHolidays->header()->setStretchLastSection(true);
    lvwHolidays->header()->setSectionsClickable(false);
    lvwHolidays->installEventFilter(this);

    lblTotalCount = new QLabel(QStringLiteral("[ 0 ]"), this);
    lblTotalCount->setObjectName(QStringLiteral("lblTotalCount"));
    cmdQuit = new QPushButton(T(TextId::Close), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdQuit->setDefault(true);
    cmdQuit->setAutoDefault(true);
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblTotalCount);
    bottom->addStretch(1);
    bottom->addWidget(cmdQuit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lvwHolidays, 1);
    layout->addLayout(bottom);
    FitToRows();
}

void FrmHolidays::FitToRows() {
    // The window shows every row (at most 15) without scrolling, and no more.
    const int rows = std::max(lvwHolidays->topLevelItemCount(), 9);
    const int sampleRow =
        lvwHolidays->topLevelItemCount() > 0 ? lvwHolidays->sizeHintForRow(0) : -1;
    const int rowHeight = sampleRow > 0 ? sampleRow : lvwHolidays->fontMetrics().height() + 4;
    const int listHeight = lvwHolidays->header()->sizeHint().height() + rows * rowHeight +
                           2 * lvwHolidays->frameWidth() + 6;
    const int listWidth = std::max(lvwHolidays->columnWidth(0) +
                                       lvwHolidays->fontMetrics().horizontalAdvance(
                                           QStringLiteral("Maifeiertag / Tag der Arbeit")) +
                                       30,
                                   240);
    lvwHolidays->setMinimumSize(listWidth, listHeight);
    FitOnScreenWhenShown(this, layout()->totalSizeHint().expandedTo(QSize(listWidth + 16, 0)));
}

bool FrmHolidays::Fill(
    const std::function<void(std::string&, std::vector<ListedStateHoliday>&)>& make) {
    try {
        lvwHolidays->clear();
        // The second column holds the holiday's name, so its header says so.
        lvwHolidays->setHeaderLabels({T(TextId::DateColumn), QStringLiteral("Name")});
        lvwHolidays->setColumnWidth(0, kInitialColumnWidth);
        lvwHolidays->setColumnWidth(1, kInitialColumnWidth);
        std::string caption;
        std::vector<ListedStateHoliday> rows;
        make(caption, rows);
        setWindowTitle(Q(caption));
        for (const ListedStateHoliday& holiday : rows) {
            auto* item = new QTreeWidgetItem(lvwHolidays);
            item->setText(0, Q(holiday.dayMonth));
            item->setText(1, Q(holiday.name));
        }
        AutoSizeColumn(lvwHolidays);
        FitToRows();
        lblTotalCount->setText(QStringLiteral("[ %1 ]").arg(lvwHolidays->topLevelItemCount()));
        return true;
    } catch (const DateRangeError& failure) {
        Dialogs::Get().Message(parentWidget(), Q(failure.what()), T(TextId::AppTitle),
                               Dialogs::Icon::Critical);
        return false;
    }
}

bool FrmHolidays::FillFor(const QString& sLand) {
    return Fill([&](std::string& caption, std::vector<ListedStateHoliday>& rows) {
        rows = ListedStateHolidays(
            StateHolidaysOfCurrentYear(StateRulesOf(S(sLand), AppLanguage()), TodayDay()));
        caption = StateHolidaysCaption(S(sLand), AppLanguage());
    });
}

bool FrmHolidays::FillForLaw(law::RegionId region) {
    return Fill([&](std::string& caption, std::vector<ListedStateHoliday>& rows) {
        rows = ListedLawHolidays(YearOf(TodayDay()), region);
        caption = StateHolidaysCaption(law::RegionName(law::RegionOf(region), AppLanguage()),
                                       AppLanguage());
    });
}

void FrmHolidays::ShowForLaw(law::RegionId region) {
    if (!FillForLaw(region)) return;
    exec();
}

void FrmHolidays::ShowMe(const QString& sLand) {
    if (!FillFor(sLand)) return;
    exec();
}

bool FrmHolidays::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwHolidays && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier) {
            // Without a selected row the clipboard stays as it is.
            const QList<QTreeWidgetItem*> selected = lvwHolidays->selectedItems();
            if (!selected.isEmpty()) {
                PutOnClipboard(selected.front()->text(0) + QLatin1Char('\t') +
                               selected.front()->text(1) + QStringLiteral("\r\n"));
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowSelectedStateHolidays(QWidget* owner, const QString& entry,
                               std::optional<law::RegionId> lawRegion) {
    FrmHolidays window(owner);
    if (lawRegion) {
        window.ShowForLaw(*lawRegion);
    } else {
        window.ShowMe(entry);
    }
}

}  // namespace qw::gui

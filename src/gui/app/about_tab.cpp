#include "gui/app/about_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "engine/core/version.h"
#include "gui/app/about_banner.h"
#include "gui/app/frm_main.h"
#include "gui/common/app_context.h"
#include "gui/common/twips.h"
#include "gui/extras/frm_secret.h"
#include "gui/update/check_for_update.h"
#include "gui/update/ctl_auto_update.h"
#include "gui/update/update_settings.h"

namespace qw::gui {
namespace {

constexpr int kFadeIntervalMs = 10;
constexpr int kFirstPoolEntry = 6;
// Where the first text stands: the upper left of the panel.
constexpr QPoint kFindDesignedPlace(10, 8);

// The maker's notice; it stays as designed in every language.
constexpr const char* kMakerNotice = "\xC2\xA9 Quenwick Software \xE2\x80\x93 Freeware";

QString HomePageText(const QString& root) {
    const QUrl url(root);
    QString text = url.host() + url.path();
    if (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text.isEmpty() ? root : text;
}

QLabel* NewNote(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 0, 16, 0);
    return label;
}

}  // namespace

AboutTab::AboutTab(FrmMain* main, QWidget* parent) : QWidget(parent), main_(main) {
    setObjectName(QStringLiteral("tabAbout"));

    auto* banner = new AboutBanner(this);
    lblVersion = new QLabel(banner);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = lblVersion->font();
    bold.setBold(true);
    QFont versionFont = bold;
    versionFont.setPointSizeF(bold.pointSizeF() * 1.4);
    lblVersion->setFont(versionFont);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBuild = new QLabel(banner);
    lblBuild->setObjectName(QStringLiteral("lblBuild"));
    lblBuild->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBuild->setEnabled(false);  // drawn disabled, as a quieter second line
    QPalette onBanner = lblVersion->palette();
    onBanner.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    onBanner.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    onBanner.setColor(QPalette::Disabled, QPalette::WindowText, QColor(196, 214, 246));
    lblVersion->setPalette(onBanner);
    lblBuild->setPalette(onBanner);
    auto* bannerLayout = new QVBoxLayout(banner);
    bannerLayout->setContentsMargins(0, 10, 16, 10);
    bannerLayout->setSpacing(0);
    bannerLayout->addStretch();
    bannerLayout->addWidget(lblVersion);
    bannerLayout->addWidget(lblBuild);
    bannerLayout->addStretch();
    lblVersion->setText(QStringLiteral("v%1.%2").arg(kVersionMajor).arg(kVersionMinor));
    lblBuild->setText(QStringLiteral("build %1").arg(kVersionRevision));

    // A tiny picture without an image: only a double click on it opens frmSecret.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(TwipsToPixels(135), TwipsToPixels(135));
    Image2->installEventFilter(this);

    lblMaker = new QLabel(QString::fromUtf8(kMakerNotice), this);
    lblMaker->setObjectName(QStringLiteral("lblMaker"));
    lblMaker->setFont(bold);
    lblMaker->setAlignment(Qt::AlignCenter);

    lblAbout1 = NewNote(QStringLiteral("lblAbout1"), this);
    lblAbout2 = NewNote(QStringLiteral("lblAbout2"), this);
    lblAbout3 = NewNote(QStringLiteral("lblAbout3"), this);

    // The black panel and the label that fades on it share one container, so that the
    // label's place is measured from the panel's own corner.
    const QSize panelSize(TwipsToPixels(7575), TwipsToPixels(2535));
    fraAboutText = new QWidget(this);
    fraAboutText->setObjectName(QStringLiteral("fraAboutText"));
    fraAboutText->setFixedSize(panelSize);
    lblBlack = new QLabel(fraAboutText);
    lblBlack->setObjectName(QStringLiteral("lblBlack"));
    lblBlack->setGeometry(QRect(QPoint(0, 0), panelSize));
    lblBlack->setFrameShape(QFrame::Box);
    lblBlack->setAutoFillBackground(true);
    QPalette black = lblBlack->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, QColor(90, 90, 90));  // the border
    lblBlack->setPalette(black);
    lblBlack->setCursor(Qt::PointingHandCursor);
    lblBlack->installEventFilter(this);

    lblFind = new QLabel(fraAboutText);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    QFont findFont(QStringLiteral("Arial"));
    findFont.setPointSizeF(8.25);
    findFont.setBold(true);
    lblFind->setFont(findFont);
    lblFind->setAttribute(Qt::WA_TranslucentBackground);
    lblFind->setAutoFillBackground(false);
    lblFind->setCursor(Qt::PointingHandCursor);
    lblFind->move(kFindDesignedPlace);
    lblFind->installEventFilter(this);

    lblHomepage = new QLabel(this);
    lblHomepage->setObjectName(QStringLiteral("lblHomepage"));
    lblHomepage->setCursor(Qt::PointingHandCursor);
    lblHomepage->setAlignment(Qt::AlignCenter);
    QFont link = lblHomepage->font();
    link.setUnderline(true);
    lblHomepage->setFont(link);
    QPalette linkPalette = lblHomepage->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 70, 200));
    lblHomepage->setPalette(linkPalette);
    // The link is reached by Tab and opened by Enter or Space like a button; a dotted
    // frame shows the focus (a label draws none of its own).
    lblHomepage->setFocusPolicy(Qt::StrongFocus);
    lblHomepage->setStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid transparent; } QLabel:focus { border: 1px dotted; }"));
    lblHomepage->installEventFilter(this);

    cmdCheckForUpdate = new QPushButton(this);
    cmdCheckForUpdate->setObjectName(QStringLiteral("cmdCheckForUpdate"));
    cmdCheckForUpdate->setAutoDefault(false);
    connect(cmdCheckForUpdate, &QPushButton::clicked, this, &AboutTab::CheckForUpdate);

    ctlAutoUpdate = new CtlAutoUpdate(this);

    tmrAboutText = new QTimer(this);
    tmrAboutText->setObjectName(QStringLiteral("tmrAboutText"));
    tmrAboutText->setInterval(kFadeIntervalMs);
    connect(tmrAboutText, &QTimer::timeout, this, &AboutTab::OnAboutTextTimer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->setSpacing(6);
    layout->addWidget(banner);
    auto* makerRow = new QHBoxLayout;
    makerRow->setSpacing(0);
    makerRow->addWidget(Image2, 0, Qt::AlignTop);
    makerRow->addWidget(lblMaker, 1);
    makerRow->addSpacing(Image2->width());  // keeps the notice centred
    layout->addLayout(makerRow);
    layout->addSpacing(2);
    layout->addWidget(lblAbout1);
    layout->addWidget(lblAbout2);
    layout->addWidget(lblAbout3);
    layout->addStretch(1);
    layout->addWidget(fraAboutText, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(lblHomepage, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(cmdCheckForUpdate, 0, Qt::AlignHCenter);

    ApplyCaptions();
}

void AboutTab::ApplyCaptions() {
    lblAbout1->setText(T(TextId::AboutFreeware));
    lblAbout2->setText(T(TextId::AboutNoWarranty));
    lblAbout3->setText(T(TextId::AboutConventions));
    cmdCheckForUpdate->setText(T(TextId::CheckForUpdate));
    cmdCheckForUpdate->setMinimumWidth(cmdCheckForUpdate->sizeHint().width() + 24);
    const QString root = UpdateRootAddress();
    lblHomepage->setText(HomePageText(root));
    lblHomepage->setToolTip(root);
}

void AboutTab::OnTabActivated(bool active) {
    // The fade runs only while the tab is seen; its state waits for the return.
    if (active) {
        tmrAboutText->start();
    } else {
        tmrAboutText->stop();
    }
}

QStringList AboutTab::AboutTextPool() const {
    return {QString(),
            T(TextId::AppTitle) + QStringLiteral(" v%1.%2").arg(kVersionMajor).arg(kVersionMinor),
            T(TextId::VisitWebsite),
            T(TextId::DonateOnWebsite),
            T(TextId::TipTimeKeeper),
            T(TextId::TipNotepad),
            T(TextId::TipTimesheet),
            T(TextId::TipBirthdayList)};
}

void AboutTab::OnAboutTextTimer() {
    if (step_ == 0) {
        brightness_ = 255;
        step_ = -1;
        lblFind->setText(AboutTextPool().at(kFirstPoolEntry));
        lblFind->adjustSize();
        random_.seed(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    }
    if (brightness_ > 255) {
        brightness_ = 255;
        step_ = static_cast<std::int16_t>(-step_);
    } else if (brightness_ < 0) {
        brightness_ = 0;
        step_ = static_cast<std::int16_t>(-step_);
        PlaceFadingText();
    }
    QPalette pal = lblFind->palette();
    pal.setColor(QPalette::WindowText, QColor(brightness_, brightness_, brightness_));
    lblFind->setPalette(pal);
    brightness_ = static_cast<std::int16_t>(brightness_ + step_);
}

void AboutTab::PlaceFadingText() {
    const QStringList pool = AboutTextPool();
    const auto entry = static_cast<qsizetype>(std::floor(random_.generateDouble() * pool.size()));
    lblFind->setText(pool.at(entry));
    lblFind->adjustSize();

    // Somewhere on the panel, never beyond its edges; a label wider or taller than the
    // panel keeps to its upper left corner.
    const QRect panel = lblBlack->geometry();
    const int freeHeight = std::max(0, panel.height() - lblFind->height());
    const int freeWidth = std::max(0, panel.width() - lblFind->width());
    const int top =
        static_cast<int>(std::floor(freeHeight * random_.generateDouble())) + panel.top();
    const int left = static_cast<int>(std::floor(random_.generateDouble() * freeWidth));
    lblFind->move(left, top);
}

bool AboutTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        OpenSecretWindow();
        return true;
    }
    if (watched == lblHomepage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OpenHomePage();
            return true;
        }
    }
    if ((watched == lblHomepage || watched == lblBlack || watched == lblFind) &&
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint())) {
            OpenHomePage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutTab::OpenHomePage() {
    // The browser's answer does not matter here; a failure simply opens nothing.
    ctlAutoUpdate->HyperLink(UpdateRootAddress());
}

void AboutTab::OpenSecretWindow() {
    auto* secret = new FrmSecret(window());
    secret->setAttribute(Qt::WA_DeleteOnClose);
    secret->show();
}

void AboutTab::CheckForUpdate() {
    CheckForUpdateWithMessages(window(), *ctlAutoUpdate);
}

}  // namespace qw::gui

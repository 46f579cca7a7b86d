#include "gui/extras/frm_secret.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "gui/common/twips.h"

namespace qw::gui {
namespace {

constexpr int kStartInset = 160;
constexpr int kLargestInset = 170;
constexpr int kTickMs = 1;

// A small painted egg, the picture left and right of the text.
QPixmap EggPicture(int size, const QColor& shell, const QColor& band) {
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF egg(size * 0.15, 0.5, size * 0.7, size - 1.0);
    QPainterPath shape;
    shape.addEllipse(egg);
    p.fillPath(shape, shell);
    p.setClipPath(shape);
    p.fillRect(QRectF(0, size * 0.45, size, size * 0.18), band);
    return pixmap;
}

}  // namespace

FrmSecret::FrmSecret(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSecret"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(TwipsToPixels(5955), TwipsToPixels(4650));

    lblSecretText1 =
        new QLabel(QStringLiteral("Congratulations, you've found the easter egg"), this);
    lblSecretText1->setObjectName(QStringLiteral("lblSecretText1"));
    QFont bold = lblSecretText1->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    lblSecretText1->setFont(bold);
    lblSecretText1->setAlignment(Qt::AlignCenter);
    lblSecretText1->setAttribute(Qt::WA_TranslucentBackground);
    QPalette white = lblSecretText1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblSecretText1->setPalette(white);

    lblSecretText2 = new QLabel(QStringLiteral("Press \"Esc\" to exit this window!"), this);
    lblSecretText2->setObjectName(QStringLiteral("lblSecretText2"));
    lblSecretText2->setAlignment(Qt::AlignCenter);
    lblSecretText2->setAttribute(Qt::WA_TranslucentBackground);
    QPalette highlight = lblSecretText2->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::HighlightedText));
    lblSecretText2->setPalette(highlight);

    const int pictureSize = TwipsToPixels(180);
    imgLeft = new QLabel(this);
    imgLeft->setObjectName(QStringLiteral("imgLeft"));
    imgLeft->setPixmap(EggPicture(pictureSize, QColor(255, 214, 64), QColor(220, 60, 60)));
    imgRight = new QLabel(this);
    imgRight->setObjectName(QStringLiteral("imgRight"));
    imgRight->setPixmap(EggPicture(pictureSize, QColor(120, 220, 120), QColor(60, 90, 220)));

    // The text across the middle in two lines, the two eggs close beside it, the hint below.
    lblSecretText1->setWordWrap(true);
    const int textWidth = 250;
    const int textHeight = lblSecretText1->heightForWidth(textWidth);
    const int textTop = height() / 2 - textHeight / 2 - 10;
    lblSecretText1->setGeometry((width() - textWidth) / 2, textTop, textWidth, textHeight);
    const int pictureTop = textTop + (textHeight - pictureSize) / 2;
    imgLeft->setGeometry(lblSecretText1->x() - pictureSize - 6, pictureTop, pictureSize,
                         pictureSize);
    imgRight->setGeometry(lblSecretText1->geometry().right() + 7, pictureTop, pictureSize,
                          pictureSize);
    lblSecretText2->setGeometry(0, textTop + textHeight + 8, width(),
                                lblSecretText2->sizeHint().height());
    textBand_ =
        QRect(imgLeft->x() - 8, textTop - 8, imgRight->geometry().right() - imgLeft->x() + 16,
              lblSecretText2->geometry().bottom() - textTop + 16);

    tmrShrink = new QTimer(this);
    tmrShrink->setObjectName(QStringLiteral("tmrShrink"));
    tmrGrow = new QTimer(this);
    tmrGrow->setObjectName(QStringLiteral("tmrGrow"));
    tmrPulse = new QTimer(this);
    tmrPulse->setObjectName(QStringLiteral("tmrPulse"));
    for (QTimer* timer : {tmrShrink, tmrGrow, tmrPulse}) {
        timer->setInterval(kTickMs);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(tmrShrink, &QTimer::timeout, this, &FrmSecret::OnShrinkTimer);
    connect(tmrGrow, &QTimer::timeout, this, &FrmSecret::OnGrowTimer);
    connect(tmrPulse, &QTimer::timeout, this, &FrmSecret::OnPulseTimer);

    // Opening: the outline starts small and the shrink timer widens it.
    inset_ = kStartInset;
    SetOutline();
    tmrShrink->start();
    tmrPulse->start();
}

QRect FrmSecret::OutlineRect() const {
    // Beyond half the height the corners change places vertically.
    QRect box(QPoint(inset_, inset_), QPoint(width() - inset_, height() - inset_));
    return box.normalized();
}

void FrmSecret::SetOutline() {
    QRect box = OutlineRect();
    // An empty region would remove the mask and show the whole rectangle; the smallest
    // outline is therefore a dot in the middle.
    if (box.width() < 2 || box.height() < 2) {
        box = QRect(box.center() - QPoint(1, 1), QSize(2, 2));
    }
    QRegion outline(box, QRegion::Ellipse);
    if (outline.isEmpty()) outline = QRegion(box);
    setMask(outline);
    update();
}

void FrmSecret::OnShrinkTimer() {
    if (inset_ < 2) {
        tmrGrow->start();
        tmrShrink->stop();
    } else {
        --inset_;
    }
    SetOutline();
}

void FrmSecret::OnGrowTimer() {
    if (inset_ >= kLargestInset) {
        tmrGrow->stop();
        tmrShrink->start();
    } else {
        ++inset_;
    }
    SetOutline();
}

void FrmSecret::OnPulseTimer() {
    if (step_ == 0) {
        brightness_ = 255;
        step_ = -1;
    }
    if (brightness_ > 255) {
        brightness_ = 255;
        step_ = static_cast<std::int16_t>(-step_);
    } else if (brightness_ < 0) {
        brightness_ = 0;
        step_ = static_cast<std::int16_t>(-step_);
    }
    QPalette pal = lblSecretText1->palette();
    pal.setColor(QPalette::WindowText, QColor(brightness_, brightness_, brightness_));
    lblSecretText1->setPalette(pal);
    brightness_ = static_cast<std::int16_t>(brightness_ + step_);
}

void FrmSecret::keyPressEvent(QKeyEvent* event) {
    // Escape is the only way out: there is no title bar and no button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    event->accept();
}

void FrmSecret::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QRadialGradient glow(area.center(), std::max(area.width(), area.height()) * 0.6);
    glow.setColorAt(0.0, QColor(120, 70, 200));
    glow.setColorAt(0.55, QColor(47, 70, 180));
    glow.setColorAt(1.0, QColor(10, 16, 60));
    p.fillRect(area, glow);
    // Scattered stars at fixed places, so the picture does not flicker while the outline moves.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const qreal x = std::fmod(i * 97.31, area.width());
        const qreal y = std::fmod(i * 53.77 + i * i * 1.7, area.height());
        const qreal r = 0.8 + (i % 3) * 0.6;
        if (textBand_.contains(QPointF(x, y).toPoint())) continue;  // keep the text readable
        p.setBrush(QColor(255, 255, 255, 90 + (i * 37) % 140));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

}  // namespace qw::gui

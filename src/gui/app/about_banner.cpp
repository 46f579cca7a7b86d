#include "gui/app/about_banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "gui/common/app_context.h"

namespace qw::gui {
namespace {

// A small calendar sheet: the program's mark at the left of the banner.
void DrawCalendarMark(QPainter& p, const QRectF& box) {
    QPainterPath sheet;
    sheet.addRoundedRect(box, 5, 5);
    p.fillPath(sheet, QColor(255, 255, 255));
    QPainterPath header;
    header.addRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.3), 5, 5);
    header.addRect(
        QRectF(box.left(), box.top() + box.height() * 0.15, box.width(), box.height() * 0.15));
    p.fillPath(header.simplified(), QColor(217, 48, 37));
    p.setPen(QPen(QColor(27, 63, 140), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + box.width() * 0.3, box.top() - 3),
               QPointF(box.left() + box.width() * 0.3, box.top() + 5));
    p.drawLine(QPointF(box.right() - box.width() * 0.3, box.top() - 3),
               QPointF(box.right() - box.width() * 0.3, box.top() + 5));
    QFont digits = p.font();
    digits.setBold(true);
    digits.setPixelSize(static_cast<int>(box.height() * 0.5));
    p.setFont(digits);
    p.setPen(QColor(30, 50, 110));
    p.drawText(QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.7),
               Qt::AlignCenter, QStringLiteral("31"));
}

}  // namespace

AboutBanner::AboutBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgBanner"));
    setFixedHeight(84);
}

void AboutBanner::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient band(area.topLeft(), area.bottomRight());
    band.setColorAt(0.0, QColor(18, 52, 140));
    band.setColorAt(0.6, QColor(47, 118, 249));
    band.setColorAt(1.0, QColor(92, 160, 255));
    p.fillRect(area, band);
    // A soft sheen over the upper half.
    QLinearGradient sheen(area.topLeft(), QPointF(area.left(), area.center().y()));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(area.left(), area.top(), area.width(), area.height() / 2), sheen);

    const qreal markSize = area.height() - 30;
    DrawCalendarMark(p, QRectF(16, 17, markSize, markSize));

    QFont title = font();
    title.setBold(true);
    title.setPixelSize(26);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 90));
    const QRectF textBox(16 + markSize + 16, 0, area.width(), area.height());
    p.drawText(textBox.translated(1.5, 1.5), Qt::AlignLeft | Qt::AlignVCenter, T(TextId::AppTitle));
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, T(TextId::AppTitle));
}

}  // namespace qw::gui

/*
 * Paints the perceptual map with a QPainter. The free function dibujarMapa fills the red ground,
 * draws the yellow axes through user coordinate 100 and writes each white label. MapPicture keeps
 * the label list and repaints through that same function whenever the list is set or cleared.
 */
#include "positioning/MapPicture.h"

#include <QPainter>

namespace vendora::positioning {

namespace {
constexpr double kUserSize = 201;
}

QPointF mapPoint(const QRectF& area, double x, double y) {
    // Both axes scale 0..201 onto the area, and y is flipped so that a larger y is higher.
    // Example: on an area 402 pixels high with its top at 0, y = 201 maps to pixel 0 and y = 0
    // maps to pixel 402.
    return {area.left() + x * area.width() / kUserSize, area.top() + (kUserSize - y) * area.height() / kUserSize};
}

void dibujarMapa(QPainter& painter, const QRectF& area, const std::vector<EtiquetaMapa>& labels, const QFont& font) {
    painter.save();
    painter.fillRect(area, QColor(255, 0, 0));
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawLine(mapPoint(area, 0, 100), mapPoint(area, kUserSize, 100));
    painter.drawLine(mapPoint(area, 100, 0), mapPoint(area, 100, kUserSize));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font, painter.device());
    for (const EtiquetaMapa& label : labels) {
        const QPointF topLeft = mapPoint(area, label.x, label.y);
        // The label's place is its top-left corner, so the text baseline is moved down by the
        // font's ascent.
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), QString::fromStdString(label.texto));
    }
    painter.restore();
}

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapPicture::clear() {
    labels_.clear();
    // update() only schedules a repaint, and paintEvent then redraws the bare axes.
    update();
}

void MapPicture::setLabels(std::vector<EtiquetaMapa> labels) {
    labels_ = std::move(labels);
    update();
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    dibujarMapa(painter, QRectF(rect()), labels_, font());
}

}  // namespace vendora::positioning

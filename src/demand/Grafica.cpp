#include "demand/Grafica.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

namespace vendora::demand {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerClassicPixel = 15;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

QColor colourOf(const GraphColour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

class Mapping {
public:
    Mapping(const QRectF& target, const GraphScene& scene)
        : target_(target), kx_(target.width() / scene.width), ky_(target.height() / scene.height) {}

    QPointF operator()(double x, double y) const { return {target_.left() + x * kx_, target_.top() + y * ky_}; }
    QPointF operator()(const GraphPoint& p) const { return (*this)(p.x, p.y); }
    double width(double twips) const { return twips * kx_; }
    double height(double twips) const { return twips * ky_; }

    QPen pen(const GraphColour& colour, int classicPixels) const {
        QPen pen(colourOf(colour));
        pen.setWidthF(std::max(0.5, classicPixels * kTwipsPerClassicPixel * std::min(kx_, ky_)));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    QFont font(double points, bool bold) const {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, qRound(points * kTwipsPerPoint * std::min(kx_, ky_))));
        font.setBold(bold);
        return font;
    }

private:
    QRectF target_;
    double kx_;
    double ky_;
};

void drawText(QPainter& painter, const Mapping& map, const GraphText& text, double points = kGraphTextPoints) {
    if (text.text.empty()) return;
    painter.setFont(map.font(points, text.bold));
    painter.setPen(Qt::black);
    const QPointF at = map(text.left, text.top);
    painter.drawText(QRectF(at, QSizeF(1e5, 1e5)), kTopLeft | Qt::TextDontClip | Qt::TextSingleLine,
                     QString::fromStdString(text.text));
}

}  // namespace

void paintGraphScene(QPainter& painter, const QRectF& target, const GraphScene& scene) {
    if (scene.width <= 0 || scene.height <= 0) return;
    const Mapping map(target, scene);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(target, Qt::white);
    painter.setBrush(Qt::NoBrush);

    painter.setPen(map.pen(kGraphGrey, 1));
    QPolygonF frame;
    for (const GraphPoint& p : scene.frame) frame << map(p);
    painter.drawPolyline(frame);
    for (const GraphSegment& s : scene.gridLines) painter.drawLine(map(s.from), map(s.to));
    for (const GraphSegment& s : scene.ticks) painter.drawLine(map(s.from), map(s.to));

    for (const GraphText& label : scene.xLabels) drawText(painter, map, label);
    if (scene.axisTitle) drawText(painter, map, *scene.axisTitle);

    if (scene.verticalCaption) {
        // A small white picture with the word written upwards, centred in it.
        const QRectF box(map(*scene.verticalCaption), QSizeF(map.width(kCaptionWidth), map.height(kCaptionHeight)));
        painter.fillRect(box, Qt::white);
        painter.save();
        painter.translate(box.center());
        painter.rotate(-90);
        painter.setFont(map.font(8.25, true));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter,
                         QString::fromLatin1(kCaptionText));
        painter.restore();
    }

    for (const GraphText& label : scene.yLabels) drawText(painter, map, label);

    for (const GraphSeries& series : scene.series) {
        if (series.points.empty()) continue;
        painter.setPen(map.pen(series.colour, 2));
        painter.drawPoint(map(series.points.front()));
        QPolygonF line;
        for (const GraphPoint& p : series.points) line << map(p);
        if (line.size() > 1) painter.drawPolyline(line);
    }

    const QFont legendFont = map.font(kGraphTextPoints, false);
    const QFontMetricsF metrics(legendFont, painter.device());
    for (const GraphLegend& legend : scene.legends) {
        drawText(painter, map, GraphText{legend.left, legend.top, legend.text});
        const QPointF at = map(legend.left, legend.top + kLegendLineDrop);
        const double end = at.x() + metrics.horizontalAdvance(QString::fromStdString(legend.text));
        painter.setPen(map.pen(legend.colour, 2));
        painter.drawLine(QPointF(end + map.width(kLegendLineStart), at.y()),
                         QPointF(end + map.width(kLegendLineEnd), at.y()));
    }

    if (scene.coefficients) drawText(painter, map, *scene.coefficients);
    painter.restore();
}

void Grafica1(QPainter& painter, const QRectF& target, QSizeF areaTwips, const DemandGraphInput& input) {
    paintGraphScene(painter, target, buildDemandGraph(input, areaTwips.width(), areaTwips.height()));
}

void Grafica2(QPainter& painter, const QRectF& target, QSizeF areaTwips, const RevenueGraphInput& input) {
    paintGraphScene(painter, target, buildRevenueGraph(input, areaTwips.width(), areaTwips.height()));
}

}  // namespace vendora::demand

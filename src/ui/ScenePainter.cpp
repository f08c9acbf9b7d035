#include "ui/ScenePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace vendora::ui {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerClassicPixel = 15;

QColor qtColour(const core::SceneColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// User coordinates onto the target; twips of the area (fonts, pens, sample lines) likewise.
class Mapping {
public:
    Mapping(const QRectF& target, const core::GraphScene& scene)
        : target_(target),
          scene_(scene),
          kx_(target.width() / scene.areaWidth()),
          ky_(target.height() / scene.areaHeight()) {}

    QPointF operator()(const core::ScenePoint& p) const {
        const double fx = (p.x - scene_.userLeft()) / (scene_.userRight() - scene_.userLeft());
        const double fy = (p.y - scene_.userTop()) / (scene_.userBottom() - scene_.userTop());
        return {target_.left() + fx * target_.width(), target_.top() + fy * target_.height()};
    }
    double twipsX(double twips) const { return twips * kx_; }
    double twipsY(double twips) const { return twips * ky_; }

    QPen pen(const core::ScenePen& pen) const {
        QPen result(qtColour(pen.colour));
        result.setWidthF(pen.fixedPixels ? pen.width
                                         : std::max(0.5, pen.width * kTwipsPerClassicPixel * std::min(kx_, ky_)));
        result.setStyle(pen.dashed ? Qt::DashLine : Qt::SolidLine);
        result.setCapStyle(pen.roundEnds ? Qt::RoundCap : Qt::FlatCap);
        result.setJoinStyle(pen.roundEnds ? Qt::RoundJoin : Qt::MiterJoin);
        return result;
    }
    QFont font(const core::SceneFont& font) const {
        QFont result(QString::fromStdString(font.family));
        result.setPixelSize(std::max(1, qRound(font.points * kTwipsPerPoint * std::min(kx_, ky_))));
        result.setBold(font.bold);
        result.setItalic(font.italic);
        return result;
    }

private:
    QRectF target_;
    const core::GraphScene& scene_;
    double kx_;
    double ky_;
};

class ItemPainter {
public:
    ItemPainter(QPainter& painter, const Mapping& map) : painter_(painter), map_(map) {}

    void operator()(const core::SceneLine& line) const {
        painter_.setPen(map_.pen(line.pen));
        painter_.drawLine(map_(line.from), map_(line.to));
    }
    void operator()(const core::ScenePolyline& line) const {
        QPolygonF points;
        for (const core::ScenePoint& p : line.points) points << map_(p);
        painter_.save();
        if (line.clip) {
            // Half the pen's width beyond the frame, so a curve along the frame keeps its edge.
            const double margin = map_.pen(line.pen).widthF() / 2;
            painter_.setClipRect(QRectF(map_(line.clip->corner1), map_(line.clip->corner2))
                                     .normalized()
                                     .adjusted(-margin, -margin, margin, margin),
                                 Qt::IntersectClip);
        }
        painter_.setPen(map_.pen(line.pen));
        painter_.drawPolyline(points);
        painter_.restore();
    }
    void operator()(const core::SceneDot& dot) const {
        painter_.setPen(map_.pen(dot.pen));
        painter_.drawPoint(map_(dot.at));
    }
    void operator()(const core::SceneRect& rect) const {
        const QRectF box = QRectF(map_(rect.corner1), map_(rect.corner2)).normalized();
        if (rect.fill) painter_.fillRect(box, qtColour(*rect.fill));
        if (rect.outline) {
            painter_.setPen(map_.pen(*rect.outline));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
        }
    }
    void operator()(const core::SceneText& text) const {
        if (text.text.empty()) return;
        const QFont font = map_.font(text.font);
        const QFontMetricsF metrics(font, painter_.device());
        const QString string = QString::fromStdString(text.text);
        const double width = metrics.horizontalAdvance(string);
        // The text's top left corner, relative to its anchor.
        QPointF offset(0, 0);
        if (text.halign == core::HAlign::Centre) offset.rx() = -width / 2;
        if (text.halign == core::HAlign::Right) offset.rx() = -width;
        if (text.valign == core::VAlign::Centre) offset.ry() = -metrics.height() / 2;
        if (text.valign == core::VAlign::Bottom) offset.ry() = -metrics.height();

        const QPointF anchor = map_(text.at);
        painter_.save();
        painter_.translate(anchor);
        if (text.angle != 0) painter_.rotate(-text.angle);
        painter_.setFont(font);
        painter_.setPen(qtColour(text.colour));
        painter_.drawText(QPointF(offset.x(), offset.y() + metrics.ascent()), string);
        painter_.restore();

        if (text.sample) {
            const double end = anchor.x() + offset.x() + width;
            const double y = anchor.y() + offset.y() + map_.twipsY(text.sample->drop);
            painter_.setPen(map_.pen(text.sample->pen));
            painter_.drawLine(QPointF(end + map_.twipsX(text.sample->start), y),
                              QPointF(end + map_.twipsX(text.sample->end), y));
        }
    }

private:
    QPainter& painter_;
    const Mapping& map_;
};

}  // namespace

void paintScene(QPainter& painter, const QRectF& target, const core::GraphScene& scene) {
    if (scene.empty() || target.isEmpty()) return;
    const Mapping map(target, scene);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, scene.smoothLines());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    if (scene.background()) painter.fillRect(target, qtColour(*scene.background()));
    const ItemPainter paint(painter, map);
    for (const core::SceneItem& item : scene.items()) std::visit(paint, item);
    painter.restore();
}

SceneView::SceneView(QSizeF areaTwips, QWidget* parent) : QWidget(parent), areaTwips_(areaTwips) {}

void SceneView::setAreaTwips(QSizeF twips) {
    areaTwips_ = twips;
    update();
}

void SceneView::draw(Layout layout) {
    layout_ = std::move(layout);
    update();
}

void SceneView::clear() {
    layout_ = nullptr;
    update();
}

core::GraphScene SceneView::scene() const {
    return layout_ ? layout_(areaTwips_) : core::GraphScene{};
}

void SceneView::paintEvent(QPaintEvent*) {
    if (!layout_) return;
    QPainter painter(this);
    paintScene(painter, QRectF(rect()), scene());
}

}  // namespace vendora::ui

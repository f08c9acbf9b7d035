// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScenePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vendora::ui {
namespace {

// Font points become twips of the area before they are scaled to the device.
constexpr double kTwipsPerPoint = 20;
// Pen widths given in classic pixels become twips through this factor.
constexpr double kTwipsPerClassicPixel = 15;

QColor qtColour(const core::SceneColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// User coordinates onto the target; twips of the area (fonts, pens, sample lines) likewise.
class Mapping {
public:
    // kx_ and ky_ are device units per twip of the area; they differ when the target's shape
    // differs from the area's.
    Mapping(const QRectF& target, const core::GraphScene& scene)
        : target_(target),
          scene_(scene),
          kx_(target.width() / scene.areaWidth()),
          ky_(target.height() / scene.areaHeight()) {}

    QPointF operator()(const core::ScenePoint& p) const {
        // User coordinates map linearly: userLeft to the target's left edge and userTop to its
        // top. With userTop 100 and userBottom 0, a y of 25 gives fy 0.75, three quarters of the
        // way down, so y grows upwards.
        const double fx = (p.x - scene_.userLeft()) / (scene_.userRight() - scene_.userLeft());
        const double fy = (p.y - scene_.userTop()) / (scene_.userBottom() - scene_.userTop());
        return {target_.left() + fx * target_.width(), target_.top() + fy * target_.height()};
    }
    double twipsX(double twips) const { return twips * kx_; }
    double twipsY(double twips) const { return twips * ky_; }

    QPen pen(const core::ScenePen& pen) const {
        QPen result(qtColour(pen.colour));
        // A fixedPixels width is used as given. Any other width is in classic pixels: width × 15
        // twips × the smaller scale, but at least 0.5. A width of 1 at 1/15 pixel a twip is 1
        // pixel.
        result.setWidthF(pen.fixedPixels ? pen.width
                                         : std::max(0.5, pen.width * kTwipsPerClassicPixel * std::min(kx_, ky_)));
        result.setStyle(pen.dashed ? Qt::DashLine : Qt::SolidLine);
        result.setCapStyle(pen.roundEnds ? Qt::RoundCap : Qt::FlatCap);
        result.setJoinStyle(pen.roundEnds ? Qt::RoundJoin : Qt::MiterJoin);
        return result;
    }
    QFont font(const core::SceneFont& font) const {
        QFont result(QString::fromStdString(font.family));
        // The size uses the smaller of the two scales, so text does not grow when the target is
        // stretched one way only. 10 pt at 1/15 is 200 / 15 = 13.3, so 13 pixels, and never less
        // than 1.
        result.setPixelSize(std::max(1, qRound(font.points * kTwipsPerPoint * std::min(kx_, ky_))));
        result.setBold(font.bold);
        result.setItalic(font.italic);
        return result;
    }

private:
    QRectF target_;
    // Only a reference is held, so a Mapping must not outlive the scene it was built from.
    const core::GraphScene& scene_;
    double kx_;
    double ky_;
};

// The parts of a polyline inside a rectangle (each segment cut by Liang and Barsky's method).
std::vector<QPolygonF> clippedPolyline(const QPolygonF& points, const QRectF& frame) {
    std::vector<QPolygonF> parts;
    QPolygonF current;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        // t runs from 0 at `a` to 1 at `b`; an edge the segment enters through (p < 0) raises t0,
        // and one it leaves through lowers t1.
        double t0 = 0, t1 = 1;
        bool visible = true;
        const double p[] = {-dx, dx, -dy, dy};
        const double q[] = {a.x() - frame.left(), frame.right() - a.x(), a.y() - frame.top(), frame.bottom() - a.y()};
        for (int k = 0; k < 4 && visible; ++k) {
            // A segment parallel to an edge is visible only if it lies on the inner side of it.
            if (p[k] == 0) {
                visible = q[k] >= 0;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            visible = t0 <= t1;
        }
        if (!visible) {
            // A hidden segment ends the part being built; a part of a single point is dropped.
            if (current.size() > 1) parts.push_back(current);
            current.clear();
            continue;
        }
        const QPointF from = a + t0 * (b - a), to = a + t1 * (b - a);
        // Segments join only when the clipped start is exactly the previous end, that is when the
        // line stayed inside; otherwise a new part begins.
        if (current.isEmpty() || current.last() != from) {
            if (current.size() > 1) parts.push_back(current);
            current = QPolygonF{from};
        }
        current << to;
    }
    if (current.size() > 1) parts.push_back(current);
    // A polyline of one point has no segments, so it is kept whole when the point lies inside.
    if (points.size() == 1 && frame.contains(points[0])) parts.push_back(points);
    return parts;
}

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
        painter_.setPen(map_.pen(line.pen));
        if (!line.clip) {
            painter_.drawPolyline(points);
            return;
        }
        // Cut to the frame here rather than by the painter's clip, which a picture saved as SVG
        // does not keep. Half the pen's width beyond the frame, so a curve along it keeps its edge.
        const double margin = map_.pen(line.pen).widthF() / 2;
        const QRectF frame = QRectF(map_(line.clip->corner1), map_(line.clip->corner2))
                                 .normalized()
                                 .adjusted(-margin, -margin, margin, margin);
        for (const QPolygonF& part : clippedPolyline(points, frame)) painter_.drawPolyline(part);
    }
    void operator()(const core::SceneDot& dot) const {
        painter_.setPen(map_.pen(dot.pen));
        painter_.drawPoint(map_(dot.at));
    }
    void operator()(const core::SceneRect& rect) const {
        const QRectF box = QRectF(map_(rect.corner1), map_(rect.corner2)).normalized();
        // The fill goes first, so the outline is drawn over it.
        if (rect.fill) painter_.fillRect(box, qtColour(*rect.fill));
        if (rect.outline) {
            painter_.setPen(map_.pen(*rect.outline));
            // No brush, so drawRect paints only the outline over the fill.
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(box);
        }
    }
    void operator()(const core::SceneText& text) const { paintText(text, {}); }

    // Where an unturned text's box lies on the device.
    QRectF textBox(const core::SceneText& text) const {
        // It is measured on the painter's device, so the box matches what drawText produces.
        const QFontMetricsF metrics(map_.font(text.font), painter_.device());
        const QPointF offset = textOffset(text, metrics);
        return {map_(text.at) + offset,
                QSizeF(metrics.horizontalAdvance(QString::fromStdString(text.text)), metrics.height())};
    }

    // The text, moved by `shift` (device units) from where the scene puts it.
    void paintText(const core::SceneText& text, const QPointF& shift) const {
        if (text.text.empty()) return;
        const QFont font = map_.font(text.font);
        const QFontMetricsF metrics(font, painter_.device());
        const QString string = QString::fromStdString(text.text);
        const double width = metrics.horizontalAdvance(string);
        const QPointF offset = textOffset(text, metrics);

        const QPointF anchor = map_(text.at) + shift;
        painter_.save();
        // The painter is translated before it is rotated, so the text turns about its anchor; the
        // angle is negated because y grows downwards on the device.
        painter_.translate(anchor);
        if (text.angle != 0) painter_.rotate(-text.angle);
        painter_.setFont(font);
        painter_.setPen(qtColour(text.colour));
        // drawText takes the baseline, so the ascent is added to the top offset.
        painter_.drawText(QPointF(offset.x(), offset.y() + metrics.ascent()), string);
        painter_.restore();

        // The sample is drawn after restore, so it is never turned with the text. It runs level
        // from the text's unturned right end, from start to end twips past it, drop twips below
        // the text's top.
        if (text.sample) {
            const double end = anchor.x() + offset.x() + width;
            const double y = anchor.y() + offset.y() + map_.twipsY(text.sample->drop);
            painter_.setPen(map_.pen(text.sample->pen));
            painter_.drawLine(QPointF(end + map_.twipsX(text.sample->start), y),
                              QPointF(end + map_.twipsX(text.sample->end), y));
        }
    }

private:
    // The text's top left corner, relative to its anchor.
    static QPointF textOffset(const core::SceneText& text, const QFontMetricsF& metrics) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(text.text));
        QPointF offset(0, 0);
        // Left and top alignment keep a zero offset.
        if (text.halign == core::HAlign::Centre) offset.rx() = -width / 2;
        if (text.halign == core::HAlign::Right) offset.rx() = -width;
        if (text.valign == core::VAlign::Centre) offset.ry() = -metrics.height() / 2;
        if (text.valign == core::VAlign::Bottom) offset.ry() = -metrics.height();
        return offset;
    }

    QPainter& painter_;
    const Mapping& map_;
};

// The least move that brings `box` wholly inside `area` and clear of every box in `taken`: the
// candidates are the wanted place and the places beside each taken box, each pushed inside the
// area; the nearest candidate that overlaps nothing wins. With none free (a crowded map), the
// label is only kept inside.
QPointF clearPlace(const QRectF& box, const std::vector<QRectF>& taken, const QRectF& area) {
    const auto inside = [&](double x, double y) {
        // Each coordinate is clamped so the box stays inside the area; when the box is larger than
        // the area, the left or top edge wins.
        x = std::max(area.left(), std::min(x, area.right() - box.width()));
        y = std::max(area.top(), std::min(y, area.bottom() - box.height()));
        return QPointF(x, y);
    };
    std::vector<double> xs{box.left()}, ys{box.top()};
    for (const QRectF& other : taken) {
        // Each taken box adds two x places (just left of it, just right of it) and two y places;
        // every x is tried with every y.
        xs.insert(xs.end(), {other.left() - box.width(), other.right()});
        ys.insert(ys.end(), {other.top() - box.height(), other.bottom()});
    }
    std::optional<QPointF> best;
    double bestDistance = 0;
    for (double x : xs)
        for (double y : ys) {
            const QPointF at = inside(x, y);
            const QRectF candidate(at, box.size());
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QRectF& other) { return other.intersects(candidate); }))
                continue;
            const double distance = std::hypot(at.x() - box.left(), at.y() - box.top());
            // The distance is measured from the wanted corner, and a tie keeps the candidate found
            // first, so a free wanted place wins.
            if (!best || distance < bestDistance) {
                best = at;
                bestDistance = distance;
            }
        }
    // A shift is returned rather than a place, so that paintText can move the text by it.
    return (best ? *best : inside(box.left(), box.top())) - box.topLeft();
}

}  // namespace

void paintScene(QPainter& painter, const QRectF& target, const core::GraphScene& scene) {
    if (scene.empty() || target.isEmpty()) return;
    const Mapping map(target, scene);
    // save and restore keep the clip, hints and brush set here from reaching the caller's painter;
    // the intersecting clip keeps any clip the caller had set.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, scene.smoothLines());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    if (scene.background()) painter.fillRect(target, qtColour(*scene.background()));
    const ItemPainter paint(painter, map);
    std::vector<QRectF> labels;
    for (const core::SceneItem& item : scene.items()) {
        const auto* text = std::get_if<core::SceneText>(&item);
        // Only unturned, non-empty texts that ask to keep clear are moved; all other items are
        // painted where the scene puts them and take no room from labels.
        if (!text || !text->keepClear || text->angle != 0 || text->text.empty()) {
            std::visit(paint, item);
            continue;
        }
        const QRectF box = paint.textBox(*text);
        const QPointF shift = clearPlace(box, labels, target);
        // Each placed label is taken, after its shift, so an earlier label keeps its place and a
        // later one moves.
        labels.push_back(box.translated(shift));
        paint.paintText(*text, shift);
    }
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
    // The layout is called with the current area on every call, so each paint builds a fresh
    // scene.
    return layout_ ? layout_(areaTwips_) : core::GraphScene{};
}

void SceneView::paintEvent(QPaintEvent*) {
    if (!layout_) return;
    QPainter painter(this);
    // The area fills the whole widget, so its two scales differ when the widget's shape differs
    // from the area's.
    paintScene(painter, QRectF(rect()), scene());
}

}  // namespace vendora::ui

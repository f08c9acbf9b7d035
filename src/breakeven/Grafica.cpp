/*
 * Lays out the break-even graph in twips and draws it through a GraphCanvas. The canvas overload
 * draws the frame, ticks, value labels, legend and the four lines of an accepted result, reading
 * rows[0] as the first row and rows[8] as the last. The painter overload maps the twips area onto
 * a target rectangle and hands a PainterCanvas to the canvas overload, which turns each primitive
 * into QPainter calls. Pen widths and the font size are given in twips, so the painter's scale
 * resizes them together with the drawing. Without an accepted result, or with a zero span, only
 * the light grey empty frame is drawn.
 */
#include "breakeven/Grafica.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace vendora::breakeven {
namespace {

constexpr double kTick = 90;          // tick length, and the lift of a value label over its level
constexpr double kClassicPixel = 15;  // twips to a classic screen pixel (pen widths)
constexpr int kFontTwips = 165;       // Arial 8.25 pt

// The painter's canvas: twips scaled onto the target rectangle.
class PainterCanvas : public GraphCanvas {
public:
    // The font is set once here, so every later text call uses it. Its pixel size is in twips, so
    // the scale transform set by the painter overload sizes it like the lines.
    PainterCanvas(QPainter& painter, QSizeF area) : painter_(painter), area_(area) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(kFontTwips);
        painter_.setFont(font);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    // Fills the whole area, not just the plot frame, so margins, labels and legend sit on the same
    // background.
    void clear() override { painter_.fillRect(QRectF(QPointF(0, 0), area_), kGraphBackground); }
    void line(QPointF from, QPointF to, const GraphPen& pen) override {
        painter_.setPen(qtPen(pen));
        painter_.drawLine(from, to);
    }
    void polyline(const QPolygonF& points, const GraphPen& pen) override {
        painter_.setPen(qtPen(pen));
        painter_.drawPolyline(points);
    }
    void text(QPointF topLeft, const QString& text, const QColor& colour) override {
        painter_.setPen(colour);
        // The rectangle is wider than the area and two font heights tall, and TextDontClip is set,
        // so a label is never wrapped or cut by its own box. Only the painter's clip limits it.
        painter_.drawText(QRectF(topLeft, QSizeF(area_.width() + kFontTwips * 20, kFontTwips * 2)),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }

private:
    static QPen qtPen(const GraphPen& pen) {
        // A width in classic pixels becomes twips: width 2 gives 2 × 15 = 30 twips, which the
        // painter's scale then maps to target units.
        QPen result(pen.colour, pen.width * kClassicPixel, pen.dashed ? Qt::DashLine : Qt::SolidLine);
        // Flat caps and mitre joins end each stroke at its coordinates, so ticks stop at the frame
        // edge and do not overshoot by half a pen width.
        result.setCapStyle(Qt::FlatCap);
        result.setJoinStyle(Qt::MiterJoin);
        return result;
    }

    QPainter& painter_;
    QSizeF area_;
};

}  // namespace

// For a 6825 × 4695 area this gives L 870, T 500, R 6425 and B 4195.
QRectF plotFrame(QSizeF areaTwips) {
    const double left = 870, top = 500;
    return {QPointF(left, top), QPointF(areaTwips.width() - 400, areaTwips.height() - 500)};
}

QString graphLabel(double value, const shell::NumberSeparators& separators) {
    return QString::fromStdString(
        shell::formatText(shell::formatNumber(value, " #,###,##0", separators), "@@@@@@@@@@"));
}

void Grafica(GraphCanvas& canvas, QSizeF areaTwips, const BreakEvenResult* result,
             const shell::NumberSeparators& separators) {
    const QRectF frame = plotFrame(areaTwips);
    const double L = frame.left(), R = frame.right(), T = frame.top(), B = frame.bottom();
    // The path returns to (L, B), so the polyline closes all four sides.
    const QPolygonF framePath{QPointF(L, B), QPointF(R, B), QPointF(R, T), QPointF(L, T), QPointF(L, B)};

    canvas.clear();
    if (!result || !result->accepted()) {
        canvas.polyline(framePath, {kEmptyFrameGrey, 1, false});
        return;
    }
    const BreakEvenResult& r = *result;
    const double qSpan = r.qMax - r.qMin;
    const double ySpan = r.yMax - r.yMin;
    // An accepted case always has spans; without them there is nothing to scale.
    if (qSpan == 0 || ySpan == 0) {
        canvas.polyline(framePath, {kEmptyFrameGrey, 1, false});
        return;
    }
    // x scales a quantity by qSpan across the frame width from L. y puts yMin at B and yMin +
    // ySpan at T. Example: with yMin −1000, ySpan 4000, B 4195 and T 500, y(0) = 4195 − 3695 ·
    // 1000 / 4000 = 3271.25.
    const auto x = [&](double q) { return L + (R - L) * q / qSpan; };
    const auto y = [&](double v) { return B - (B - T) * (v - r.yMin) / ySpan; };
    const double ym = B - (B - T) / 2;

    const GraphPen grey{kFrameGrey, 1, false};
    canvas.polyline(framePath, grey);
    // One tick per table row, rising kTick from the bottom edge at that row's quantity.
    for (const FilaPuntoMuerto& row : r.rows) canvas.line({x(row.quantity), B - kTick}, {x(row.quantity), B}, grey);
    canvas.line({L, ym}, {L + kTick, ym}, grey);

    const QColor black(0, 0, 0);
    const double labelLeft = 30;
    // The four level labels sit kTick above their levels: the last row's revenue at the top, yMin
    // at the bottom, the midpoint, and zero at y(0).
    canvas.text({labelLeft, T - kTick}, graphLabel(r.rows[8].revenue, separators), black);
    canvas.text({labelLeft, B - kTick}, graphLabel(r.yMin, separators), black);
    canvas.text({labelLeft, ym - kTick}, graphLabel(r.yMin + ySpan / 2, separators), black);
    canvas.text({labelLeft, y(0) - kTick}, graphLabel(0, separators), black);

    for (const FilaPuntoMuerto& row : r.rows)
        canvas.text({x(row.quantity) - 450, B + 30}, graphLabel(row.quantity, separators), black);

    // Legend captions and line samples sit at fixed twips above the frame, which starts at T =
    // 500.
    canvas.text({2000, 30}, QStringLiteral("Ingresos:"), black);
    canvas.text({4200, 30}, QStringLiteral("Costes totales:"), black);
    canvas.text({2000, 270}, QStringLiteral("Costes fijos: "), black);
    canvas.text({4200, 270}, QStringLiteral("Beneficios:"), black);

    const FilaPuntoMuerto& first = r.rows[0];
    const FilaPuntoMuerto& last = r.rows[8];
    const double fixed = first.totalCosts;  // at Q = 0 the total costs are the fixed costs
    const GraphPen blue{QColor(0, 0, 255), 2, false};
    const GraphPen red{QColor(255, 0, 0), 2, false};
    const GraphPen yellow{QColor(255, 255, 0), 2, false};
    const GraphPen green{QColor(0, 255, 0), 2, false};
    // Each series is a straight segment from the first row's value at L to the last row's value at
    // R.
    canvas.line({L, y(first.revenue)}, {R, y(last.revenue)}, blue);
    canvas.line({3200, 120}, {3600, 120}, blue);
    canvas.line({L, y(first.totalCosts)}, {R, y(last.totalCosts)}, red);
    canvas.line({5500, 120}, {5900, 120}, red);
    canvas.line({L, y(fixed)}, {R, y(fixed)}, yellow);
    canvas.line({3200, 360}, {3600, 360}, yellow);
    canvas.line({L, y(first.profit)}, {R, y(last.profit)}, green);
    canvas.line({5500, 360}, {5900, 360}, green);

    // The dashed zero line is drawn last, so it lies over the series where they cross zero.
    canvas.line({L, y(0)}, {R, y(0)}, {black, 1, true});
}

void Grafica(QPainter& painter, const QRectF& target, QSizeF areaTwips, const BreakEvenResult* result,
             const shell::NumberSeparators& separators) {
    // An empty area would divide by zero in the scale below, and an empty target has nothing to
    // show, so nothing is drawn.
    if (areaTwips.isEmpty() || target.isEmpty()) return;
    // save and restore keep the translation, scale and clip from leaking into the caller's later
    // painting.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / areaTwips.width(), target.height() / areaTwips.height());
    // Text drawn with TextDontClip could spill past the area; this clip keeps it inside the
    // target.
    painter.setClipRect(QRectF(QPointF(0, 0), areaTwips));
    PainterCanvas canvas(painter, areaTwips);
    Grafica(canvas, areaTwips, result, separators);
    painter.restore();
}

}  // namespace vendora::breakeven

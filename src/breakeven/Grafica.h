#pragma once
// The break-even graph: revenue, total costs, fixed costs and profit against the quantity, with
// the plot frame, the ticks, the value labels, the legend and the dashed zero line. It is laid out
// in twips on a graph area of W × H twips and drawn through a canvas, so that the window, a
// printer or a test recording the primitives all get the same drawing.

#include "breakeven/BreakEven.h"
#include "shell/NumberText.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

namespace vendora::breakeven {

struct GraphPen {
    QColor colour;
    int width = 1;  // in classic screen pixels
    bool dashed = false;
};

// What the graph draws with; positions are in twips from the area's top left, y downwards.
class GraphCanvas {
public:
    virtual ~GraphCanvas() = default;
    virtual void clear() = 0;
    virtual void line(QPointF from, QPointF to, const GraphPen& pen) = 0;
    virtual void polyline(const QPolygonF& points, const GraphPen& pen) = 0;
    // Text in the graph's font (Arial 8.25) with its top left corner at `topLeft`.
    virtual void text(QPointF topLeft, const QString& text, const QColor& colour) = 0;
};

// The graph's colours and its light yellow background.
inline const QColor kGraphBackground{255, 255, 192};
inline const QColor kFrameGrey{128, 128, 128};
inline const QColor kEmptyFrameGrey{192, 192, 192};

// The plot frame inside an area of `areaTwips`: L = 870, R = W − 400, T = 500, B = H − 500.
QRectF plotFrame(QSizeF areaTwips);

// A value label: the pattern " #,###,##0", then right-aligned in a field of 10 characters.
QString graphLabel(double value, const shell::NumberSeparators& separators);

// Draws the graph of `result`; without a result, the empty plot frame in light grey.
void Grafica(GraphCanvas& canvas, QSizeF areaTwips, const BreakEvenResult* result,
             const shell::NumberSeparators& separators);

// The same on a painter: the W × H twips of `areaTwips` are mapped onto `target` (in the
// painter's units), pen widths and the font scaling with them.
void Grafica(QPainter& painter, const QRectF& target, QSizeF areaTwips, const BreakEvenResult* result,
             const shell::NumberSeparators& separators);

}  // namespace vendora::breakeven

#pragma once
// The demand graph (Grafica1) and the revenue graph (Grafica2) drawn onto any painter: the window,
// the printer, an image or a test recording the primitives all get the same drawing.

#include "demand/DemandGraph.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace vendora::demand {

// Draws a laid-out graph: the W × H twips of the scene are mapped onto `target` (in the painter's
// units), the pen widths (classic screen pixels of 15 twips) and the text scaling with them.
void paintGraphScene(QPainter& painter, const QRectF& target, const GraphScene& scene);

// The graphs of an area of `areaTwips` (5325 × 3315 normally; the whole window when enlarged).
void Grafica1(QPainter& painter, const QRectF& target, QSizeF areaTwips, const DemandGraphInput& input);
void Grafica2(QPainter& painter, const QRectF& target, QSizeF areaTwips, const RevenueGraphInput& input);

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demand graph (Grafica1) and the revenue graph (Grafica2) drawn onto any painter: the window,
// the printer, an image or a test recording the primitives all get the same drawing.

#include "demand/DemandGraph.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace vendora::demand {

// The graphs of an area of `areaTwips` (5325 × 3315 normally; the whole window when enlarged),
// mapped onto `target` (in the painter's units), the pen widths and the text scaling with them.
void Grafica1(QPainter& painter, const QRectF& target, QSizeF areaTwips, const DemandGraphInput& input);
void Grafica2(QPainter& painter, const QRectF& target, QSizeF areaTwips, const RevenueGraphInput& input);

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Grafica.h"

#include "ui/ScenePainter.h"

namespace vendora::demand {

// It lays out the demand graph for the area in twips, turns the layout into a scene and paints it
// mapped onto `target`.
void Grafica1(QPainter& painter, const QRectF& target, QSizeF areaTwips, const DemandGraphInput& input) {
    ui::paintScene(painter, target, demandGraphScene(buildDemandGraph(input, areaTwips.width(), areaTwips.height())));
}

// The revenue graph follows the same path and uses the same scene builder.
void Grafica2(QPainter& painter, const QRectF& target, QSizeF areaTwips, const RevenueGraphInput& input) {
    ui::paintScene(painter, target, demandGraphScene(buildRevenueGraph(input, areaTwips.width(), areaTwips.height())));
}

}  // namespace vendora::demand

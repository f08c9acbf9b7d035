// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points gauge of the question window: a sunken vertical bar filled from the bottom to a
// percentage, graduated "0 -" at the bottom to "10-" at the top.

#include <QFont>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace vendora::quiz {

// Draws the gauge into `area`: the graduation on the left, the bar on the right.
void drawPointsGauge(QPainter& painter, const QRectF& area, int percent, const QFont& font);

// The graduation label of level k (0 to 10): "0 -" ... "9 -", "10-".
QString gaugeLabel(int level);

class PointsGauge : public QWidget {
public:
    explicit PointsGauge(QWidget* parent);
    void setPercent(int percent);
    int percent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
};

}  // namespace vendora::quiz

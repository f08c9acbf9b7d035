// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/PointsGauge.h"

#include "ui/Palette.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vendora::quiz {

QString gaugeLabel(int level) {
    // Levels 0 to 9 read "0 -" to "9 -", and level 10 reads "10-" to fit the width measured on "10
    // -".
    return level < 10 ? QStringLiteral("%1 -").arg(level) : QStringLiteral("10-");
}

void drawPointsGauge(QPainter& painter, const QRectF& area, int percent, const QFont& font) {
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // The label column is sized to the widest label, "10 -", plus 2 pixels.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("10 -")) + 2;
    const double half = metrics.height() / 2;
    // The bar runs from level 0 to level 10, with room for the labels' half height at both ends.
    const QRectF bar(area.left() + labelWidth + 4, area.top() + half, area.width() - labelWidth - 6,
                     area.height() - 2 * half);
    // The edge is a twentieth of the bar's width, at least 2 pixels. A 60-pixel bar gets a 3-pixel
    // edge.
    const double frame = std::max(2.0, bar.width() / 20);

    // Sunken 3D edge: dark above and left, light below and right.
    painter.fillRect(bar, ui::kDarkGrey);
    painter.fillRect(bar.adjusted(frame, frame, 0, 0), ui::kWhite);
    const QRectF inside = bar.adjusted(frame, frame, -frame, -frame);
    painter.fillRect(inside, ui::kLightGrey);
    // The fill rises from the bottom of the bar. With 200 pixels inside and percent 70, 140 pixels
    // are filled; values outside 0 to 100 are clamped.
    const double filled = inside.height() * std::clamp(percent, 0, 100) / 100.0;
    painter.fillRect(QRectF(inside.left(), inside.bottom() - filled, inside.width(), filled), ui::kLightBlue);

    painter.setPen(ui::kBlack);
    for (int level = 0; level <= 10; ++level) {
        // Level 0 sits on the bottom of the inside area and level 10 on its top. Each label is
        // centred on its y over the font's height.
        const double y = inside.bottom() - inside.height() * level / 10.0;
        painter.drawText(QRectF(area.left(), y - half, labelWidth, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                         gaugeLabel(level));
    }
    painter.restore();
}

PointsGauge::PointsGauge(QWidget* parent) : QWidget(parent) {}

void PointsGauge::setPercent(int percent) {
    // The value is stored unclamped; drawPointsGauge clamps it when painting.
    percent_ = percent;
    update();
}

void PointsGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPointsGauge(painter, QRectF(rect()), percent_, font());
}

}  // namespace vendora::quiz

// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/PercentBar.h"

#include "ui/Palette.h"

#include <QPainter>

#include <algorithm>

namespace vendora::breakeven {
PercentBar::PercentBar(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction) {}

void PercentBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void PercentBar::setFigureShown(bool shown) {
    figureShown_ = shown;
    update();
}

QString PercentBar::figureText() const {
    return QStringLiteral("%1%").arg(percent_);
}

void PercentBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, ui::kLightGrey);
    // Sunken edge: dark above and to the left, light below and to the right.
    painter.setPen(ui::kDarkGrey);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(ui::kWhite);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const int filled = inner.width() * percent_ / 100;
    const QRect fill = direction_ == Direction::RightwardsFromLeft
                           ? QRect(inner.left(), inner.top(), filled, inner.height())
                           : QRect(inner.right() - filled + 1, inner.top(), filled, inner.height());
    painter.fillRect(fill, ui::kLightBlue);

    if (!figureShown_) return;
    // The figure reads in black over the empty part and in white over the fill.
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter, figureText());
    painter.setClipRect(fill);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, figureText());
}

}  // namespace vendora::breakeven

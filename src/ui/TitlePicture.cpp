// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitlePicture.h"

#include "ui/Accessible.h"

#include <QPainter>

namespace vendora::ui {

TitlePicture::TitlePicture(QWidget* parent) : QWidget(parent) {
    // The backdrop is translucent so the window's gradient shows around the rounded shape.
    setAttribute(Qt::WA_TranslucentBackground);
    markDecorative(this);
}

void TitlePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // White at alpha 28 of 255, inset one pixel, with a corner radius of 4 % of the width on both
    // axes.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), width() * 0.04, width() * 0.04);
    drawPicture(p);
}

}  // namespace vendora::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/OpcionVisible.h"

#include "ui/Look.h"

#include <QPainter>

#include <algorithm>

namespace vendora::simulator {

// The whole widget reacts to clicks, the caption included, not only the area the style would give
// its indicator.
bool OpcionVisible::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void OpcionVisible::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = palette().color(QPalette::WindowText);
    if (!isEnabled()) colour.setAlphaF(0.45);
    // The ring's diameter is 95% of the font's ascent, but at least 10 pixels. Its stroke is a
    // ninth of that, but at least 1.5 pixels. For example, an ascent of 20 gives a 19-pixel ring
    // with a stroke of about 2.1.
    const double size = std::max(10.0, fontMetrics().ascent() * 0.95);
    const double line = std::max(1.5, size / 9);
    // The ring starts one stroke width from the left so that the half of the pen outside the
    // ellipse is not cut off. It is centred vertically.
    const QRectF ring(line, (height() - size) / 2, size, size);
    painter.setPen(QPen(colour, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (isChecked()) {
        // The ring is inset by 27% of its size on each side, which leaves a filled dot 46% of the
        // ring's diameter.
        const double inset = size * 0.27;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
    }
    const double textLeft = ring.right() + size * 0.6;
    painter.setPen(colour);
    painter.setFont(font());
    QRectF drawn;
    // drawn receives the rectangle the caption actually took up, and the focus frame is drawn
    // around it.
    painter.drawText(QRectF(textLeft, 0, width() - textLeft, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text(), &drawn);
    if (hasFocus()) {
        painter.setPen(QPen(ui::kYellow, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The frame is widened by 2 pixels on each side, then clipped to the widget shrunk by one
        // pixel, so that its right and bottom edges stay visible.
        painter.drawRect(drawn.adjusted(-2, 0, 2, 0).intersected(QRectF(rect()).adjusted(0, 0, -1, -1)));
    }
}

}  // namespace vendora::simulator

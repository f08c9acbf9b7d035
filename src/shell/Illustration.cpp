// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Illustration.h"

#include <QPainter>
#include <QPainterPath>

namespace vendora::shell {

Illustration::Illustration(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TranslucentBackground);
}

// Everything is drawn inside the widget's rectangle inset by 2 pixels, with positions and sizes
// taken as fractions of its width w and height h, so each picture scales with the widget; pen
// widths have a floor of 1 or 2 pixels so that small sizes still show lines.
void Illustration::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double w = r.width();
    const double h = r.height();

    switch (kind_) {
    case Kind::SalesChart: {
        p.setPen(QPen(QColor(255, 255, 255, 200), std::max(1.0, w / 90)));
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        const QColor bars[] = {QColor(0xFF, 0xC0, 0x80), QColor(0xFF, 0xFF, 0x00), QColor(0xC0, 0xC0, 0xFF),
                               QColor(0x80, 0xFF, 0x80), QColor(0xFF, 0x80, 0xC0)};
        const double heights[] = {0.30, 0.45, 0.55, 0.72, 0.90};
        // Five bars in slots of w / 5.5: bar i starts half a slot plus i slots from the left and
        // is 0.7 of a slot wide. With w = 110 the slot is 20, the first bar runs from 10 to 24 and
        // the last from 90 to 104, inside the axes.
        const double slot = w / 5.5;
        for (int i = 0; i < 5; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(bars[i]);
            p.drawRect(QRectF(r.left() + slot * (i + 0.5), r.bottom() - h * heights[i], slot * 0.7, h * heights[i]));
        }
        // The trend rises from near the first bar's base to the top right corner and is drawn
        // after the bars so it lies over them.
        QPainterPath trend;
        trend.moveTo(r.left() + slot * 0.3, r.bottom() - h * 0.2);
        trend.cubicTo(r.left() + w * 0.4, r.bottom() - h * 0.35, r.left() + w * 0.6, r.bottom() - h * 0.6, r.right(),
                      r.top() + h * 0.02);
        p.setPen(QPen(Qt::white, std::max(2.0, w / 45), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trend);
        break;
    }
    case Kind::MarketPie: {
        // The pie uses the square of the smaller side, centred, so it stays round in a widget of
        // any shape.
        const double side = std::min(w, h);
        const QRectF pie(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        const QColor colours[] = {QColor(0xFF, 0xC0, 0x80), QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xFF, 0x00),
                                  QColor(0x80, 0xFF, 0x80)};
        // The spans add up to 360 degrees; angles run counter-clockwise from three o'clock, so a
        // start of 90 puts the first slice at the top, and drawPie takes sixteenths of a degree,
        // hence the factors of 16.
        const int spans[] = {120, 95, 85, 60};
        int start = 90;
        p.setPen(QPen(QColor(64, 0, 0), std::max(1.0, side / 120)));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            QRectF slice = pie;
            if (i == 0) {
                // One segment stands out: the one the firm targets.
                const double mid = (start + spans[i] / 2.0) * M_PI / 180;
                slice.translate(side * 0.06 * std::cos(mid), -side * 0.06 * std::sin(mid));
            }
            // Every slice is inset by 6 per cent on each side, which leaves room for the shifted
            // slice inside the square.
            p.drawPie(slice.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06), start * 16, spans[i] * 16);
            start += spans[i];
        }
        break;
    }
    case Kind::ExitDoor: {
        p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
        // The frame is centred across, half the width and 80 per cent of the height.
        const QRectF frame(r.left() + w * 0.25, r.top() + h * 0.12, w * 0.5, h * 0.8);
        p.setPen(QPen(QColor(64, 64, 64), std::max(1.0, w / 30)));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(frame);
        QPolygonF door;
        // The door hangs on the frame's left edge; its free edge stands at 70 per cent of the
        // frame's width, starting below the top and reaching past the bottom, so it looks swung
        // open.
        door << frame.topLeft() << QPointF(frame.left() + frame.width() * 0.7, frame.top() + frame.height() * 0.08)
             << QPointF(frame.left() + frame.width() * 0.7, frame.bottom() + frame.height() * 0.04)
             << frame.bottomLeft();
        p.setBrush(QColor(0xC0, 0x60, 0x20));
        p.drawPolygon(door);
        p.setBrush(QColor(0xFF, 0xE0, 0x60));
        // The knob sits at 58 per cent of the frame's width, halfway down, with a radius of 2.5
        // per cent of w.
        p.drawEllipse(QPointF(frame.left() + frame.width() * 0.58, frame.center().y()), w * 0.025, w * 0.025);
        break;
    }
    case Kind::Compass: {
        const double side = std::min(w, h);
        const QPointF c = r.center();
        const QColor rings[] = {QColor(0xC0, 0x40, 0x00), QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0x40, 0x00),
                                QColor(0xFF, 0xFF, 0xC0)};
        for (int i = 0; i < 4; ++i) {
            // Each ring's radius is smaller by 22 per cent of the half side: 1, 0.78, 0.56 and
            // 0.34 of it; they are drawn largest first so each covers the middle of the one
            // before.
            const double radius = side / 2 * (1 - i * 0.22);
            p.setPen(Qt::NoPen);
            p.setBrush(rings[i]);
            p.drawEllipse(c, radius, radius);
        }
        p.setPen(QPen(QColor(0, 64, 128), std::max(2.0, side / 30), Qt::SolidLine, Qt::RoundCap));
        // The arrow runs from the centre towards the top right, 0.48 of the side along each axis.
        p.drawLine(c, QPointF(c.x() + side * 0.48, c.y() - side * 0.48));
        break;
    }
    }
}

}  // namespace vendora::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/MarketPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace vendora::segmentation {
namespace {

// Where the buyers stand, as fractions of the picture, and the segment each belongs to: four
// clusters, so that the segmented picture shows the same people grouped by colour.
struct Buyer {
    // These are fractions of the drawing area from 0 to 1; drawMarket squeezes y further.
    double x, y;
    int segment;
};
// The last two buyers sit in the middle, outside their groups' corners, until drawMarket moves
// them for the segmented picture.
constexpr std::array<Buyer, 28> kBuyers{{
    {0.14, 0.18, 0}, {0.24, 0.12, 0}, {0.30, 0.26, 0}, {0.18, 0.32, 0}, {0.36, 0.16, 0}, {0.10, 0.40, 0},
    {0.28, 0.38, 0}, {0.62, 0.14, 1}, {0.74, 0.22, 1}, {0.86, 0.12, 1}, {0.68, 0.34, 1}, {0.82, 0.36, 1},
    {0.90, 0.26, 1}, {0.16, 0.62, 2}, {0.26, 0.74, 2}, {0.12, 0.84, 2}, {0.34, 0.64, 2}, {0.32, 0.86, 2},
    {0.22, 0.92, 2}, {0.62, 0.66, 3}, {0.74, 0.60, 3}, {0.86, 0.70, 3}, {0.66, 0.82, 3}, {0.80, 0.86, 3},
    {0.90, 0.84, 3}, {0.56, 0.90, 3}, {0.44, 0.48, 0}, {0.54, 0.50, 1},
}};
// Indexed by a buyer's segment in the market pictures and by slice in the emblem.
const std::array<QColor, 4> kSegmentColours{QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 128, 255),
                                            QColor(255, 160, 64)};

// A buyer: a head and shoulders.
void drawPerson(QPainter& painter, QPointF at, double size, const QColor& colour) {
    painter.setBrush(colour);
    // The head is a circle of radius 0.32 size, centred 0.55 size above the point. The shoulders
    // are the upper half (0 to 180 degrees, in Qt's sixteenths) of an ellipse whose top is 0.15
    // size above the point.
    painter.drawEllipse(QPointF(at.x(), at.y() - size * 0.55), size * 0.32, size * 0.32);
    painter.drawChord(QRectF(at.x() - size * 0.5, at.y() - size * 0.15, size, size * 0.9), 0, 180 * 16);
}

}  // namespace

MarketPicture::MarketPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Only what the paint methods draw is opaque; the parent shows around it.
    setAttribute(Qt::WA_TranslucentBackground);
}

void MarketPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind_) {
    case Kind::Unsegmented: drawMarket(painter, false); break;
    case Kind::Segmented: drawMarket(painter, true); break;
    case Kind::Magnifier: drawMagnifier(painter); break;
    case Kind::Emblem: drawEmblem(painter); break;
    }
}

void MarketPicture::drawMarket(QPainter& painter, bool segmented) const {
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Each person scales with the smaller side. A 360 by 270 widget leaves a 352 by 262 area and a
    // size of about 29 px, with a pen about 2.4 px wide.
    const double size = std::min(area.width(), area.height()) / 9;
    painter.setPen(QPen(QColor(0, 64, 0), std::max(1.0, size / 12)));
    if (segmented) {
        // Each segment framed in its own colour.
        const std::array<QRectF, 4> frames{QRectF(0.03, 0.02, 0.45, 0.46), QRectF(0.52, 0.02, 0.45, 0.46),
                                           QRectF(0.03, 0.52, 0.45, 0.46), QRectF(0.52, 0.52, 0.45, 0.46)};
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QColor fill = kSegmentColours[i];
            // The frames are drawn first and faintly, so the people drawn after them stay on top
            // and clear.
            fill.setAlpha(70);
            painter.setBrush(fill);
            const QRectF& f = frames[i];
            painter.drawRoundedRect(QRectF(area.left() + f.x() * area.width(), area.top() + f.y() * area.height(),
                                           f.width() * area.width(), f.height() * area.height()),
                                    size / 2, size / 2);
        }
    }
    for (const Buyer& buyer : kBuyers) {
        double x = buyer.x, y = buyer.y;
        // Only the two middle buyers move: (0.44, 0.48) of segment 0 goes to (0.40, 0.40), and
        // (0.54, 0.50) of segment 1 goes to (0.60, 0.40). Every other buyer of those segments
        // already lies inside these limits.
        if (segmented && buyer.segment < 2 && y > 0.44) y = 0.40;  // the two in the middle join their group
        if (segmented && buyer.segment == 0 && x > 0.40) x = 0.40;
        if (segmented && buyer.segment == 1 && x < 0.60) x = 0.60;
        const QColor colour = segmented ? kSegmentColours[buyer.segment] : QColor(255, 255, 255);
        // y is mapped into 0.1 to 0.9 of the height, leaving room for the heads drawn above the
        // point.
        drawPerson(painter, QPointF(area.left() + x * area.width(), area.top() + (0.1 + y * 0.8) * area.height()), size,
                   colour);
    }
}

void MarketPicture::drawMagnifier(QPainter& painter) const {
    const double side = std::min(width(), height());
    const double radius = side * 0.3;
    const QPointF centre(side * 0.38, side * 0.38);
    painter.setPen(QPen(QColor(128, 64, 0), side * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at the lens rim on the diagonal (0.7 is about 1/√2 of the radius). It is
    // drawn before the lens, so the lens covers its end.
    painter.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), QPointF(side * 0.92, side * 0.92));
    painter.setPen(QPen(QColor(255, 255, 0), side * 0.07));
    painter.setBrush(QColor(200, 255, 255, 150));
    painter.drawEllipse(centre, radius, radius);
}

void MarketPicture::drawEmblem(QPainter& painter) const {
    const double side = std::min(width(), height()) - 6;
    const QRectF pie((width() - side) / 2, (height() - side) / 2, side, side);
    // The shares of the four regions, as the sample holds them.
    const std::array<int, 4> degrees{84, 119, 75, 82};
    // Qt counts angles in sixteenths of a degree, anticlockwise from 3 o'clock, so the pie starts
    // at 12 o'clock. The four shares add up to 360.
    int start = 90 * 16;
    painter.setPen(QPen(QColor(0, 96, 0), 1.5));
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        painter.setBrush(kSegmentColours[i]);
        // The second slice is shifted up and to the right and shrunk by 4 px, so it stands apart
        // from the pie.
        const QRectF slice = i == 1 ? pie.translated(side * 0.06, -side * 0.02).adjusted(4, 4, -4, -4) : pie;
        painter.drawPie(slice, start, degrees[i] * 16);
        start += degrees[i] * 16;
    }
}

}  // namespace vendora::segmentation

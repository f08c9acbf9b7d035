// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The segmentation exercise's drawings: a market of scattered buyers all alike, the same market
// split into coloured segments, the small moving picture of the title (a magnifying glass that
// sweeps across the market) and the work window's emblem (a pie of segments).

#include <QWidget>

namespace vendora::segmentation {

class MarketPicture : public QWidget {
public:
    enum class Kind { Unsegmented, Segmented, Magnifier, Emblem };
    MarketPicture(Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawMarket(QPainter& painter, bool segmented) const;
    void drawMagnifier(QPainter& painter) const;
    void drawEmblem(QPainter& painter) const;

    Kind kind_;
};

}  // namespace vendora::segmentation

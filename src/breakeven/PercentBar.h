// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One part of the sensitivity panel's two-part bar: a sunken panel filled to a percentage, with
// the percentage figure written on it when shown. The decrease part fills from its right edge
// leftwards and the increase part from its left edge rightwards, so both grow away from the
// middle of the bar.

#include <QWidget>

namespace vendora::breakeven {

class PercentBar : public QWidget {
public:
    enum class Direction { LeftwardsFromRight, RightwardsFromLeft };

    PercentBar(Direction direction, QWidget* parent);

    void setPercent(int percent);  // 0 to 100
    int percent() const { return percent_; }
    void setFigureShown(bool shown);
    bool figureShown() const { return figureShown_; }
    QString figureText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
    int percent_ = 0;
    bool figureShown_ = false;
};

}  // namespace vendora::breakeven

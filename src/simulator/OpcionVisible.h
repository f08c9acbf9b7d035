// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An option button drawn at the size of its text, legible on the simulator's dark backgrounds at
// every scale: a ring in the caption's colour, filled when chosen, and a dotted frame round the
// caption while it has the focus. The style's own indicator is tiny there and, in the caption's
// white, reads the wrong way round (the chosen one a ring, the other a solid dot).

#include <QRadioButton>

namespace vendora::simulator {

class OpcionVisible : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vendora::simulator

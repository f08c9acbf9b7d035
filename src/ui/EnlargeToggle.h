// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enlarge-the-graph pattern: the graph box is given (almost) the whole window, the controls
// that would overlap are hidden, and a click or key on the enlarged box puts everything back.
// Two variants: enlarge() gives the box an area of the window as it is; enlargeMaximised()
// maximises the window first and gives the box the whole of it, and the return brings the window
// back to its normal size.

#include "ui/Form.h"

#include <QList>
#include <QPointer>
#include <QRectF>

namespace vendora::ui {

class EnlargeToggle : public QObject {
public:
    // `graph` is the box enlarged; `hide` the controls hidden while it is.
    EnlargeToggle(Form* window, QWidget* graph, QList<QWidget*> hide);

    bool enlarged() const { return enlarged_; }
    // Saves the box's design place and gives it `area` (twips).
    void enlarge(const QRectF& area);
    // Maximises the window and gives the box its whole width, from `top`, with the window's
    // height less `shortfall` (twips of the window's design, which the window's rescaling
    // stretches to the maximised size): the map of positioning uses top −100, shortfall 200.
    void enlargeMaximised(double top, double shortfall);
    bool maximised() const { return maximised_; }
    void restore();
    // Returns after a click or key on the enlarged box; `onReturn` redraws at the normal size.
    void setOnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form* window_;
    QPointer<QWidget> graph_;
    QList<QPointer<QWidget>> hide_;
    QList<bool> wasVisible_;
    QRectF saved_;
    QRect normalGeometry_;  // the window's place before a maximised enlargement
    bool enlarged_ = false;
    bool maximised_ = false;
    std::function<void()> onReturn_;
};

}  // namespace vendora::ui

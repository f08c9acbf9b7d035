// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/GraphView.h"

namespace vendora::demand {

GraphView::GraphView(QWidget* parent) : SceneView({5325, 3315}, parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // A click or a key on the graph enlarges it or puts it back.
    setFocusPolicy(Qt::StrongFocus);
}

void GraphView::drawLayout(Layout layout) {
    layout_ = std::move(layout);
    draw([this](QSizeF area) { return demandGraphScene(this->layout_(area.width(), area.height())); });
}

DemandGraphLayout GraphView::layout() const {
    return hasDrawing() && layout_ ? layout_(areaTwips().width(), areaTwips().height()) : DemandGraphLayout{};
}

}  // namespace vendora::demand

#include "demand/GraphView.h"

#include "demand/Grafica.h"

#include <QPainter>

namespace vendora::demand {

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // A click or a key on the graph enlarges it or puts it back.
    setFocusPolicy(Qt::StrongFocus);
}

void GraphView::setAreaTwips(QSizeF twips) {
    areaTwips_ = twips;
    update();
}

void GraphView::draw(Layout layout) {
    layout_ = std::move(layout);
    update();
}

void GraphView::clear() {
    layout_ = nullptr;
    update();
}

GraphScene GraphView::scene() const {
    return layout_ ? layout_(areaTwips_.width(), areaTwips_.height()) : GraphScene{};
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (layout_) paintGraphScene(painter, QRectF(rect()), scene());
}

}  // namespace vendora::demand

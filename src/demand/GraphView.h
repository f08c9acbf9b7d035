#pragma once
// A white graph area that keeps its last drawing: it is redrawn from the same layout whenever it
// is painted (at whatever size it has), until it is given a new one or cleared.

#include "demand/DemandGraph.h"

#include <QSizeF>
#include <QWidget>

#include <functional>

namespace vendora::demand {

class GraphView : public QWidget {
public:
    // Lays the graph out for an area of W × H twips.
    using Layout = std::function<GraphScene(double width, double height)>;

    explicit GraphView(QWidget* parent);

    // The size in twips the graph is laid out for (the area's place in the window).
    void setAreaTwips(QSizeF twips);
    QSizeF areaTwips() const { return areaTwips_; }

    void draw(Layout layout);
    void clear();
    bool hasDrawing() const { return static_cast<bool>(layout_); }
    // What is drawn now; an empty scene when the area is clear.
    GraphScene scene() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF areaTwips_{5325, 3315};
    Layout layout_;
};

}  // namespace vendora::demand

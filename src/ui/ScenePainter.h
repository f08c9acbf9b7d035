// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one painter of core::GraphScene: the widgets, the printed pages and the tests' images all
// draw scenes through it. The scene's area is mapped onto a target rectangle; fonts and pens scale
// with the smaller of the two stretches, so a graph drawn at twice its designed size has texts
// twice as large.

#include "core/GraphScene.h"

#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;

namespace vendora::ui {

void paintScene(QPainter& painter, const QRectF& target, const core::GraphScene& scene);

// A box that shows a scene and keeps showing it, laid out afresh for the area's size in twips
// each time it is painted (the size it is given in the window, or the enlarged one), until it is
// given another drawing or cleared.
class SceneView : public QWidget {
public:
    // Lays the drawing out for an area of W × H twips.
    using Layout = std::function<core::GraphScene(QSizeF areaTwips)>;

    SceneView(QSizeF areaTwips, QWidget* parent);

    void setAreaTwips(QSizeF twips);
    QSizeF areaTwips() const { return areaTwips_; }

    void draw(Layout layout);
    void clear();
    bool hasDrawing() const { return static_cast<bool>(layout_); }
    // What is drawn now; an empty scene when the box is clear.
    core::GraphScene scene() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF areaTwips_;
    Layout layout_;
};

}  // namespace vendora::ui

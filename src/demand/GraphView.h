// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A white graph box of the demand window: the shared scene box, which also keeps the demand
// layout it draws so that the window's tests can read the graph's parts.

#include "demand/DemandGraph.h"
#include "ui/ScenePainter.h"

#include <functional>

namespace vendora::demand {

class GraphView : public ui::SceneView {
public:
    // Lays the graph out for an area of W × H twips.
    using Layout = std::function<DemandGraphLayout(double width, double height)>;

    explicit GraphView(QWidget* parent);

    void drawLayout(Layout layout);
    // What is drawn now; an empty layout when the box is clear.
    DemandGraphLayout layout() const;

private:
    Layout layout_;
};

}  // namespace vendora::demand

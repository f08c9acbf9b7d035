// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/MapScene.h"

namespace vendora::positioning {
namespace {

constexpr double kUserSize = 201;
constexpr core::SceneColour kRedGround{255, 0, 0};
constexpr core::SceneColour kYellowAxes{255, 255, 0};
constexpr core::SceneColour kWhiteLabels{255, 255, 255};

}  // namespace

core::GraphScene escenaMapa(double widthTwips, double heightTwips, const std::vector<EtiquetaMapa>& labels,
                            double fontPoints) {
    core::GraphScene scene(widthTwips, heightTwips);
    scene.setUserCoordinates(0, kUserSize, kUserSize, 0);
    scene.setBackground(kRedGround);
    // The classic picture drew with crisp, not smoothed, lines.
    scene.setSmoothLines(false);
    core::ScenePen axes{kYellowAxes, 2};
    axes.fixedPixels = true;
    scene.line({0, 100}, {kUserSize, 100}, axes);
    scene.line({100, 0}, {100, kUserSize}, axes);
    const core::SceneFont font{"MS Sans Serif", fontPoints, true};
    for (const EtiquetaMapa& label : labels) {
        core::SceneText text{{label.x, label.y}, label.texto, font, kWhiteLabels};
        // Points close together or near the edge would hide or cut their labels.
        text.keepClear = true;
        scene.text(std::move(text));
    }
    return scene;
}

}  // namespace vendora::positioning

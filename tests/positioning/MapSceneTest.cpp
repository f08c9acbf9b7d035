// SPDX-License-Identifier: GPL-3.0-or-later
// The map picture as the scene painter gets it: the classic picture's ground, axes and labels.
#include "positioning/MapScene.h"
#include "positioning/PositioningCase.h"

#include <gtest/gtest.h>

namespace vendora::positioning {
namespace {

// Builds the scene with no labels at the initial point size, so only the ground and the two axes
// should be in it.
TEST(MapScene, ClearedMapHasItsGroundAndAxesOnly) {
    const core::GraphScene scene = escenaMapa(4000, 3000, {}, kPuntosMapaInicial);
    EXPECT_EQ(scene.areaWidth(), 4000);
    EXPECT_EQ(scene.areaHeight(), 3000);
    // 0 to 201 across, and up from the bottom edge.
    EXPECT_EQ(scene.userLeft(), 0);
    EXPECT_EQ(scene.userRight(), 201);
    EXPECT_EQ(scene.userTop(), 201);
    EXPECT_EQ(scene.userBottom(), 0);
    EXPECT_EQ(scene.background(), (core::SceneColour{255, 0, 0}));
    EXPECT_FALSE(scene.smoothLines());
    const std::vector<core::SceneLine> axes = scene.itemsOf<core::SceneLine>();
    ASSERT_EQ(axes.size(), 2u);
    // The horizontal axis lies at y = 100 and the vertical one at x = 100, each running across the
    // full 0 to 201 user range.
    EXPECT_EQ(axes[0].from, (core::ScenePoint{0, 100}));
    EXPECT_EQ(axes[0].to, (core::ScenePoint{201, 100}));
    EXPECT_EQ(axes[1].from, (core::ScenePoint{100, 0}));
    EXPECT_EQ(axes[1].to, (core::ScenePoint{100, 201}));
    for (const core::SceneLine& axis : axes) {
        EXPECT_EQ(axis.pen.colour, (core::SceneColour{255, 255, 0}));
        EXPECT_EQ(axis.pen.width, 2);
        EXPECT_TRUE(axis.pen.fixedPixels);
    }
    // A total of two items shows that nothing else, such as a label or a frame, is drawn on a
    // cleared map.
    EXPECT_EQ(scene.items().size(), 2u);
}

TEST(MapScene, DemonstrationLabelsInThePictureFont) {
    const CasoPosicionamiento demo = casoDemostracion();
    const CoordenadasMapa map = coordenadasDe(AnalizarTabla(demo.valoraciones, demo.marcas));
    // The same positions must hold at each of the three point sizes; only the font size follows
    // the points argument.
    for (const double points : {kPuntosMapaInicial, kPuntosMapaAmpliado, kPuntosMapaDevuelto}) {
        // With the enlarged offset, label A sits at (125.05, 71.70): that is 3 units right of and
        // 3 units above the normal offset's (122.05, 74.70).
        const core::GraphScene scene = escenaMapa(9480, 6625, etiquetasMapa(map, kDesplazamientoAmpliado), points);
        const std::vector<core::SceneText> labels = scene.itemsOf<core::SceneText>();
        // Twelve labels: the 4 brand letters first, then the 8 attribute numbers.
        ASSERT_EQ(labels.size(), 12u);
        EXPECT_EQ(labels[0].text, "A");
        EXPECT_NEAR(labels[0].at.x, 125.05, 0.01);
        EXPECT_NEAR(labels[0].at.y, 71.70, 0.01);
        EXPECT_EQ(labels[11].text, "8");
        for (const core::SceneText& label : labels) {
            EXPECT_EQ(label.font, (core::SceneFont{"MS Sans Serif", points, true}));
            EXPECT_EQ(label.colour, (core::SceneColour{255, 255, 255}));
            EXPECT_EQ(label.halign, core::HAlign::Left);
            EXPECT_EQ(label.valign, core::VAlign::Top);
        }
    }
}

}  // namespace
}  // namespace vendora::positioning

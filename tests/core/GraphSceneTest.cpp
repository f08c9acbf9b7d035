// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's items as its readers see them.
#include "core/GraphScene.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

// Items stay in the order they were added, whatever their kind. itemsOf<SceneLine>() keeps that
// order, so lines[0] is the dashed first line even though a text and a polyline come between the
// two lines. findText returns a pointer to the matching text item, or nullptr when no text
// matches.
TEST(GraphScene, KeepsItsItemsInDrawingOrderAndFindsThemByKind) {
    // The two constructor values come back unchanged from userRight and userBottom.
    GraphScene scene(5325, 3315);
    EXPECT_EQ(scene.userRight(), 5325);
    EXPECT_EQ(scene.userBottom(), 3315);
    scene.line({0, 0}, {10, 10}, {{1, 2, 3}, 2, true});
    scene.text({30, 40}, "PRECIO", {"Arial", 8, true});
    scene.polyline({{0, 0}, {1, 1}, {2, 0}}, {});
    scene.line({5, 5}, {6, 6}, {});
    ASSERT_EQ(scene.items().size(), 4u);
    const auto lines = scene.itemsOf<SceneLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].pen.dashed);
    EXPECT_EQ(lines[1].from, (ScenePoint{5, 5}));
    const SceneText* title = scene.findText("PRECIO");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->at, (ScenePoint{30, 40}));
    EXPECT_EQ(scene.findText("CANTIDAD"), nullptr);
}

}  // namespace
}  // namespace vendora::core

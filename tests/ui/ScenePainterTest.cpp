// SPDX-License-Identifier: GPL-3.0-or-later
// The one painter of graph scenes: user coordinates (y upwards included), fonts scaling with the
// drawing, aligned and turned texts, dashed pens and filled rectangles.
#include "ui/ScenePainter.h"

#include "support/RecordingPainter.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

using test::Recording;
using test::RecordingDevice;

TEST(ScenePainter, UserCoordinatesWithYUpwardsMapOntoTheTarget) {
    // The positioning map's coordinates: 0..201 both ways, y growing upwards.
    core::GraphScene scene(3000, 3000);
    scene.setUserCoordinates(0, 201, 201, 0);
    scene.line({0, 0}, {201, 201}, {{255, 255, 255}, 1});
    scene.text({100.5, 100.5}, "A", {"MS Sans Serif", 9.75, true}, {255, 255, 255});
    RecordingDevice device(400, 400);
    {
        QPainter painter(&device);
        paintScene(painter, QRectF(0, 0, 200, 200), scene);
    }
    const Recording& drawn = device.recording();
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_NEAR(drawn.lines[0].points[0].x(), 0, 1e-9);
    EXPECT_NEAR(drawn.lines[0].points[0].y(), 200, 1e-9);  // user y 0 is the bottom
    EXPECT_NEAR(drawn.lines[0].points[1].y(), 0, 1e-9);
    const Recording::Text* a = drawn.find(QStringLiteral("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->baseline.x(), 100, 0.5);
    // 9.75 points are 195 twips; the 3000-twip area is drawn 200 pixels wide: 13 pixels.
    EXPECT_EQ(a->font.pixelSize(), 13);
}

TEST(ScenePainter, AlignmentsAndTurnedText) {
    core::GraphScene scene(1000, 1000);
    core::SceneText right;
    right.at = {800, 500};
    right.text = "derecha";
    right.halign = core::HAlign::Right;
    scene.text(right);
    core::SceneText upwards;
    upwards.at = {200, 500};
    upwards.text = "DEMANDA";
    upwards.halign = core::HAlign::Centre;
    upwards.valign = core::VAlign::Centre;
    upwards.angle = 90;
    scene.text(upwards);
    RecordingDevice device(1000, 1000);
    {
        QPainter painter(&device);
        paintScene(painter, QRectF(0, 0, 1000, 1000), scene);
    }
    const Recording& drawn = device.recording();
    const Recording::Text* r = drawn.find(QStringLiteral("derecha"));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->baseline.x() + QFontMetricsF(r->font).horizontalAdvance(r->text), 800, 1);
    const Recording::Text* d = drawn.find(QStringLiteral("DEMANDA"));
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->transform.m12(), -1, 1e-9);
}

TEST(ScenePainter, BackgroundRectanglesAndDashedLinesOnAnImage) {
    core::GraphScene scene(1500, 1500);
    scene.setBackground({255, 255, 192});
    scene.rect({0, 0}, {750, 750}, core::SceneColour{255, 0, 0});
    scene.line({0, 1207.5}, {1500, 1207.5}, {{0, 0, 255}, 1, true});  // row 80 of the image
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        paintScene(painter, QRectF(0, 0, 100, 100), scene);
    }
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(80, 20)), QColor(255, 255, 192));
    int blue = 0;
    for (int x = 0; x < 100; ++x)
        if (qBlue(image.pixel(x, 80)) > 200 && qRed(image.pixel(x, 80)) < 100) ++blue;
    EXPECT_GT(blue, 20);
    EXPECT_LT(blue, 90) << "a dashed line has gaps";
}

TEST(ScenePainter, AClippedCurveStopsAtItsArea) {
    core::GraphScene scene(1500, 1500);
    scene.setBackground({255, 255, 255});
    // A thick horizontal line across the area, clipped to its left half.
    scene.polyline({{0, 750}, {1500, 750}}, {{0, 0, 0}, 4}, core::SceneClip{{0, 0}, {750, 1500}});
    QImage image(100, 100, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintScene(painter, QRectF(0, 0, 100, 100), scene);
    }
    EXPECT_EQ(QColor(image.pixel(20, 50)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(image.pixel(80, 50)), QColor(255, 255, 255));
}

// The curve itself is cut, not merely hidden by the painter's clip, which an SVG file loses: a
// curve that leaves the frame and comes back is drawn as its two parts inside, ending on the frame.
TEST(ScenePainter, AClippedCurveIsCutAtItsFrameWhateverTheDevice) {
    core::GraphScene scene(1500, 1500);
    scene.polyline({{0, 1400}, {750, 0}, {1500, 1400}}, {{0, 0, 0}, 1, false, false, true},
                   core::SceneClip{{0, 700}, {1500, 1500}});
    RecordingDevice device(150, 150);
    {
        QPainter painter(&device);
        paintScene(painter, QRectF(0, 0, 150, 150), scene);
    }
    const Recording& drawn = device.recording();
    ASSERT_EQ(drawn.polylines.size(), 2u);
    // In pixels, the frame's top is at 70 (the pen's half-width beyond it is kept).
    for (const Recording::Stroke& part : drawn.polylines) {
        ASSERT_EQ(part.points.size(), 2);
        for (const QPointF& p : part.points) EXPECT_GE(p.y(), 70 - 0.5 - 1e-9) << p.x() << "," << p.y();
    }
    // Each part runs from its end of the area up to the frame, where the line y = 140 − 140·x/75
    // (and its mirror) meets y = 69.5.
    EXPECT_NEAR(drawn.polylines[0].points[1].x(), 75 * (140 - 69.5) / 140, 1e-6);
    EXPECT_NEAR(drawn.polylines[1].points[0].x(), 150 - 75 * (140 - 69.5) / 140, 1e-6);
}

// Labels that must be read whole: one on the frame's edge is moved inside, one over an earlier
// label is moved beside it, the least that clears it; the first keeps its place.
TEST(ScenePainter, KeptClearLabelsStayWholeAndApart) {
    core::GraphScene scene(3000, 3000);
    scene.setUserCoordinates(0, 201, 201, 0);
    const auto label = [&](double x, double y, const char* text) {
        core::SceneText item{{x, y}, text, {"MS Sans Serif", 9.75, true}, {255, 255, 255}};
        item.keepClear = true;
        scene.text(item);
    };
    label(100, 100, "A");
    label(100, 100, "B");
    label(199, 205, "12");
    RecordingDevice device(400, 400);
    const QRectF target(0, 0, 200, 200);
    {
        QPainter painter(&device);
        paintScene(painter, target, scene);
    }
    const Recording& drawn = device.recording();
    ASSERT_EQ(drawn.texts.size(), 3u);
    std::vector<QRectF> boxes;
    for (const Recording::Text& text : drawn.texts) {
        const QFontMetricsF metrics(text.font);
        boxes.emplace_back(text.baseline.x(), text.top(), metrics.horizontalAdvance(text.text), metrics.height());
        EXPECT_TRUE(target.contains(boxes.back())) << text.text.toStdString();
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    // "A" where the scene put it (the map's centre); "B" beside it by the smaller of A's width and
    // height.
    EXPECT_NEAR(boxes[0].left(), 100 * 200 / 201.0, 1e-6);
    EXPECT_NEAR(boxes[0].top(), 101 * 200 / 201.0, 1e-6);
    const QPointF moved = boxes[1].topLeft() - boxes[0].topLeft();
    EXPECT_NEAR(std::hypot(moved.x(), moved.y()), std::min(boxes[0].width(), boxes[0].height()), 1e-6);
    // "12" at the top right corner, pushed in just enough.
    EXPECT_NEAR(boxes[2].right(), 200, 1e-6);
    EXPECT_NEAR(boxes[2].top(), 0, 1e-6);
}

}  // namespace
}  // namespace vendora::ui

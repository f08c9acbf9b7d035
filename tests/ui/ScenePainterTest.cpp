// The one painter of graph scenes: user coordinates (y upwards included), fonts scaling with the
// drawing, aligned and turned texts, dashed pens and filled rectangles.
#include "ui/ScenePainter.h"

#include "support/RecordingPainter.h"

#include <QImage>
#include <QPainter>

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

}  // namespace
}  // namespace vendora::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandGraph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vendora::demand {
namespace {

// The page size in the layout's units; the frame and grid figures below follow from it.
constexpr double W = 5325, H = 3315;
// L = 800, R = 5025, T = 400, B = 2815, M = 2912.5, s = −603.75.
constexpr double L = 800, R = 5025, T = 400, B = 2815;

// Zips x and q by index into observations.
std::vector<Observacion> rows(std::vector<double> x, std::vector<double> q) {
    std::vector<Observacion> out;
    for (std::size_t i = 0; i < x.size(); ++i) out.push_back({x[i], q[i]});
    return out;
}

// True only when every point of every series has finite coordinates.
bool finite(const DemandGraphLayout& scene) {
    for (const GraphSeries& series : scene.series)
        for (const GraphPoint& p : series.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// The frame is a closed outline of 5 points with its first corner repeated: (L, B) at the bottom
// left and (R, T) at index 2. The grid lines lie at B + k·s for k = 1 to 3: 2815 − 603.75 =
// 2211.25, then 1607.5 and 1003.75.
TEST(DemandGraph, FrameAndGridAloneWithoutObservations) {
    const DemandGraphLayout scene = buildDemandGraph({}, W, H);
    ASSERT_EQ(scene.frame.size(), 5u);
    EXPECT_EQ(scene.frame[0].x, L);
    EXPECT_EQ(scene.frame[0].y, B);
    EXPECT_EQ(scene.frame[2].x, R);
    EXPECT_EQ(scene.frame[2].y, T);
    ASSERT_EQ(scene.gridLines.size(), 3u);
    EXPECT_DOUBLE_EQ(scene.gridLines[0].from.y, 2211.25);
    EXPECT_DOUBLE_EQ(scene.gridLines[1].from.y, 1607.5);
    EXPECT_DOUBLE_EQ(scene.gridLines[2].from.y, 1003.75);
    EXPECT_TRUE(scene.ticks.empty());
    EXPECT_TRUE(scene.series.empty());
    EXPECT_FALSE(scene.verticalCaption);
}

// A largest X or Q that is not positive leaves nothing to scale, so only the grid is drawn.
TEST(DemandGraph, NothingButTheGridWhenTheLargestXOrQIsNotPositive) {
    DemandGraphInput noPositiveX;
    noPositiveX.observations = rows({-2, 0}, {5, 6});
    DemandGraphInput noPositiveQ;
    noPositiveQ.observations = rows({1, 2}, {0, 0});
    for (const DemandGraphInput& input : {noPositiveX, noPositiveQ}) {
        const DemandGraphLayout scene = buildDemandGraph(input, W, H);
        EXPECT_EQ(scene.gridLines.size(), 3u);
        EXPECT_TRUE(scene.ticks.empty());
        EXPECT_TRUE(scene.xLabels.empty());
        EXPECT_TRUE(scene.series.empty());
    }
}

TEST(DemandGraph, ObservedSeriesTicksCaptionAndEstimate) {
    DemandGraphInput input;
    // The points (1, 30), (2, 20) and (3, 10) lie exactly on Q = 40 − 10X, so the linear estimate
    // has R² = 1.
    input.observations = rows({3, 1, 2}, {10, 30, 20});
    input.estimate = EstimarDemanda({kLineal, input.observations, 0});
    ASSERT_TRUE(input.estimate->ok());
    const DemandGraphLayout scene = buildDemandGraph(input, W, H);

    // Nine ticks cut the axis into tenths. The first is at L + (R − L)/10 = L + 422.5 and rises 50
    // from the bottom edge.
    ASSERT_EQ(scene.ticks.size(), 9u);
    EXPECT_DOUBLE_EQ(scene.ticks[0].from.x, L + 422.5);
    EXPECT_DOUBLE_EQ(scene.ticks[0].from.y, B - 50);
    EXPECT_DOUBLE_EQ(scene.ticks[0].to.y, B);
    ASSERT_TRUE(scene.verticalCaption);
    // The vertical caption sits at x = −60, left of the page edge, centred on the frame's height
    // and raised by 420.
    EXPECT_DOUBLE_EQ(scene.verticalCaption->x, -60);
    EXPECT_DOUBLE_EQ(scene.verticalCaption->y, B + (T - B) / 2 - 420);
    ASSERT_TRUE(scene.axisTitle);
    EXPECT_EQ(scene.axisTitle->text, "PRECIO");
    EXPECT_TRUE(scene.axisTitle->bold);
    // The title is centred at 50 per character. "PRECIO" has 6 characters, so it starts 300 left
    // of the middle, 250 below the frame.
    EXPECT_DOUBLE_EQ(scene.axisTitle->left, 2912.5 - 300);
    EXPECT_DOUBLE_EQ(scene.axisTitle->top, B + 250);

    ASSERT_EQ(scene.series.size(), 2u);
    // Observed, in ascending X: (1, 30) top left, (2, 20) middle, (3, 10) bottom right.
    EXPECT_EQ(scene.series[0].colour, kObservedColour);
    ASSERT_EQ(scene.series[0].points.size(), 3u);
    // X from 1 to 3 spans L to R, and Q from 10 to 30 spans B to T, so (1, 30) lands on the top
    // left corner.
    EXPECT_DOUBLE_EQ(scene.series[0].points[0].x, L);
    EXPECT_DOUBLE_EQ(scene.series[0].points[0].y, T);
    EXPECT_DOUBLE_EQ(scene.series[0].points[1].x, 2912.5);
    EXPECT_DOUBLE_EQ(scene.series[0].points[2].y, B);
    // The exact line Q = 40 − 10X lies on the observations.
    EXPECT_EQ(scene.series[1].colour, kEstimateColour);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(scene.series[1].points[i].y, scene.series[0].points[i].y, 1e-6);

    // The legends sit 240 below the frame: Q at L + 300, and E four fifths of the way across.
    ASSERT_EQ(scene.legends.size(), 2u);
    EXPECT_EQ(scene.legends[0].text, "Q:");
    EXPECT_DOUBLE_EQ(scene.legends[0].left, L + 300);
    EXPECT_DOUBLE_EQ(scene.legends[0].top, B + 240);
    EXPECT_EQ(scene.legends[1].text, "E:");
    EXPECT_DOUBLE_EQ(scene.legends[1].left, L + (R - L) * 4 / 5);
    ASSERT_TRUE(scene.coefficients);
    EXPECT_DOUBLE_EQ(scene.coefficients->left, 600);
    EXPECT_DOUBLE_EQ(scene.coefficients->top, 60);
    // Whole coefficients show one decimal, and with no separators set the decimal mark is a point.
    EXPECT_EQ(scene.coefficients->text, "  a = 40.0       b = -10.0      R2 = 1.0");
}

// The frame is drawn unclipped. Each series is clipped to the rectangle from (L, T) to (R, B), so
// nothing spills outside the plot.
TEST(DemandGraph, CurvesAreDrawnWithinThePlotFrame) {
    DemandGraphInput input;
    input.observations = rows({3, 1, 2}, {10, 30, 20});
    input.estimate = EstimarDemanda({kLineal, input.observations, 0});
    ASSERT_TRUE(input.estimate->ok());
    // Turns the computed layout into scene items; the polylines come out frame first, then the
    // series.
    const core::GraphScene scene = demandGraphScene(buildDemandGraph(input, W, H));
    const auto curves = scene.itemsOf<core::ScenePolyline>();
    ASSERT_EQ(curves.size(), 3u);  // the frame, then the two series
    EXPECT_FALSE(curves[0].clip);
    for (std::size_t i = 1; i < curves.size(); ++i) {
        ASSERT_TRUE(curves[i].clip) << i;
        EXPECT_EQ(*curves[i].clip, (core::SceneClip{{L, T}, {R, B}})) << i;
    }
}

// Equal X gives a zero X range and equal Q a zero Q range; every point must still be finite.
TEST(DemandGraph, EqualValuesDrawWithoutDividingByZero) {
    DemandGraphInput sameX;
    sameX.observations = rows({5, 5}, {10, 20});
    DemandGraphInput sameQ;
    sameQ.observations = rows({1, 2}, {10, 10});
    const DemandGraphLayout x = buildDemandGraph(sameX, W, H);
    const DemandGraphLayout q = buildDemandGraph(sameQ, W, H);
    ASSERT_EQ(x.series.size(), 1u);
    ASSERT_EQ(q.series.size(), 1u);
    EXPECT_TRUE(finite(x));
    EXPECT_TRUE(finite(q));
    // The equal X in the middle, labelled 3, 5, 7; the equal Q on the middle line, 8 to 12.
    EXPECT_DOUBLE_EQ(x.series[0].points[0].x, 2912.5);
    EXPECT_EQ(x.xLabels[1].text, "5");
    EXPECT_DOUBLE_EQ(q.series[0].points[0].y, 1607.5);
    ASSERT_EQ(q.yLabels.size(), 5u);
    EXPECT_EQ(q.yLabels[0].text, "8");
    EXPECT_EQ(q.yLabels[2].text, "10");
    EXPECT_EQ(q.yLabels[4].text, "12");
}

// X up to 3e29 prints in short form with a Spanish comma. Each X label must start right of the
// previous label's estimated right edge and end within the page. Each Q label must lie between the
// page edge and 100 past L.
TEST(DemandGraph, HugeFiguresTakeTheShortFormAndTheirLabelsNeverTouch) {
    DemandGraphInput input;
    input.observations = rows({1e29, 3e29}, {1e12, 2e29});
    input.separators = core::NumberSeparators::spanish();
    const DemandGraphLayout scene = buildDemandGraph(input, W, H);
    ASSERT_EQ(scene.xLabels.size(), 3u);
    EXPECT_EQ(scene.xLabels[0].text, "1,00E+29");
    EXPECT_EQ(scene.xLabels[2].text, "3,00E+29");
    double previousRight = 0;
    for (const GraphText& label : scene.xLabels) {
        const double right = label.left + core::estimatedTextWidth(label.text, kGraphTextPoints);
        EXPECT_GT(label.left, previousRight) << label.text;
        EXPECT_LE(right, W) << label.text;
        previousRight = right;
    }
    for (const GraphText& label : scene.yLabels) {
        EXPECT_GE(label.left, 0) << label.text;
        EXPECT_LE(label.left + core::estimatedTextWidth(label.text, kGraphTextPoints), L + 100) << label.text;
    }
}

// The name is trimmed and put in capitals, accented letter included. Its 24 characters put the
// title 50·24 left of the middle.
TEST(DemandGraph, InstrumentNameInCapitals) {
    DemandGraphInput input;
    input.observations = rows({1, 2}, {3, 4});
    input.instrument = true;
    input.name = "  publicidad en televisión ";
    const DemandGraphLayout scene = buildDemandGraph(input, W, H);
    ASSERT_TRUE(scene.axisTitle);
    EXPECT_EQ(scene.axisTitle->text, "PUBLICIDAD EN TELEVISIÓN");
    EXPECT_DOUBLE_EQ(scene.axisTitle->left, 2912.5 - 50 * 24);
}

// A price case: the series run revenue, cost, profit, and the legends sit 300 above the frame
// rather than below it.
TEST(RevenueGraph, SeriesInOrderAndLegendsAboveTheFrame) {
    RevenueGraphInput input;
    input.observations = rows({2, 1}, {5, 10});
    input.unitCost = 3;
    const DemandGraphLayout scene = buildRevenueGraph(input, W, H);
    ASSERT_EQ(scene.series.size(), 3u);
    EXPECT_EQ(scene.series[0].colour, kRevenueColour);
    EXPECT_EQ(scene.series[1].colour, kCostColour);
    EXPECT_EQ(scene.series[2].colour, kProfitColour);
    EXPECT_FALSE(scene.verticalCaption);
    // Revenue 10, 10; cost 30, 15; profit −20, −5: the scale runs from −20 to 30.
    EXPECT_DOUBLE_EQ(scene.series[1].points[0].y, T);
    // Cost 30 at X = 1 is the top of the scale and profit −20 is its bottom, so those points land
    // on T and B.
    EXPECT_DOUBLE_EQ(scene.series[2].points[0].y, B);
    ASSERT_EQ(scene.legends.size(), 3u);
    EXPECT_EQ(scene.legends[0].text, "Ingresos:");
    EXPECT_DOUBLE_EQ(scene.legends[0].left, L + 300);
    EXPECT_EQ(scene.legends[1].text, "Costes:");
    EXPECT_DOUBLE_EQ(scene.legends[1].left, L + (R - L) * 2 / 5);
    EXPECT_EQ(scene.legends[2].text, "Beneficios:");
    EXPECT_DOUBLE_EQ(scene.legends[2].left, L + (R - L) * 2 / 3);
    for (const GraphLegend& legend : scene.legends) EXPECT_DOUBLE_EQ(legend.top, T - 300);
}

// In an instrument case, P = 20 and c = 2 give revenue 20·Q and cost 2·Q, and profit also
// subtracts X: 200 − 20 − 100 = 80 and 400 − 40 − 200 = 160.
TEST(RevenueGraph, InstrumentProfitLessTheInstrumentsCost) {
    RevenueGraphInput input;
    input.observations = rows({100, 200}, {10, 20});
    input.instrument = true;
    input.price = 20;
    input.unitCost = 2;
    // Revenue 200, 400; cost 20, 40; profit 80, 160: scale 20 to 400.
    const DemandGraphLayout scene = buildRevenueGraph(input, W, H);
    ASSERT_EQ(scene.series.size(), 3u);
    // Revenue 400 at X = 200 tops the scale, and cost 20 at X = 100 is its floor.
    EXPECT_DOUBLE_EQ(scene.series[0].points[1].y, T);
    EXPECT_DOUBLE_EQ(scene.series[1].points[0].y, B);
}

}  // namespace
}  // namespace vendora::demand

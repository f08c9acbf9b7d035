// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Grafica.h"

#include "support/RecordingPainter.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vendora::demand {
namespace {

using test::Recording;
using test::RecordingDevice;

// The normal graph area, drawn one twip to a device unit so positions read as twips.
constexpr int W = 5325, H = 3315;
constexpr double B = 2815;                  // H − 500
// Four such steps take B up to 400, the plot's top, where the largest Q is drawn; the value is
// negative because device y grows downward.
constexpr double s = (400.0 - 2815.0) / 4;  // a quarter of the plot's height, negative

const core::NumberSeparators C = core::NumberSeparators::c();
const core::NumberSeparators ES = core::NumberSeparators::spanish();

// Pairs the i-th X with the i-th Q, sized by x.
std::vector<Observacion> rows(std::vector<double> x, std::vector<double> q) {
    std::vector<Observacion> out;
    for (std::size_t i = 0; i < x.size(); ++i) out.push_back({x[i], q[i]});
    return out;
}

// The target rectangle and the logical size are equal, so one twip is one device unit. The painter
// is scoped so it is destroyed, and painting has ended, before the recording is read.
Recording drawDemand(const DemandGraphInput& input) {
    RecordingDevice device(W, H);
    {
        QPainter painter(&device);
        Grafica1(painter, QRectF(0, 0, W, H), QSizeF(W, H), input);
    }
    return device.recording();
}

// Same as drawDemand but draws the revenue graph.
Recording drawRevenue(const RevenueGraphInput& input) {
    RecordingDevice device(W, H);
    {
        QPainter painter(&device);
        Grafica2(painter, QRectF(0, 0, W, H), QSizeF(W, H), input);
    }
    return device.recording();
}

// Expected text, with its baseline x as left and its top y as top.
struct Label {
    const char* text;
    double left;
    double top;
};

// absent lists texts that must not be drawn at all, for example the C-style "1.75" when Spanish
// separators are in use.
struct LabelCase {
    const char* name;
    std::vector<Observacion> observations;
    core::NumberSeparators separators;
    std::vector<Label> labels;
    std::vector<const char*> absent;
};

// Looks each label up by exact text and checks left within 0.5, top within 1.5, and black ink.
// ASSERT_NE returns only from this helper, so a missing label skips the rest of that case.
void expectLabels(const Recording& drawn, const LabelCase& c) {
    for (const Label& label : c.labels) {
        const Recording::Text* text = drawn.find(QString::fromUtf8(label.text));
        ASSERT_NE(text, nullptr) << c.name << ": " << label.text;
        EXPECT_NEAR(text->baseline.x(), label.left, 0.5) << c.name << ": " << label.text;
        EXPECT_NEAR(text->top(), label.top, 1.5) << c.name << ": " << label.text;
        EXPECT_EQ(text->colour, QColor(Qt::black)) << c.name << ": " << label.text;
    }
    for (const char* text : c.absent) EXPECT_EQ(drawn.find(QString::fromUtf8(text)), nullptr) << c.name << ": " << text;
}

TEST(Grafica1, LabelsOfTheAxes) {
    // X labels sit with their top 40 twips below the axis line at B.
    const double xTop = B + 40;
    // Worked positions: "20" (k = 2) at 2912.5 − 90·0 − 60 = 2852.5; "30" at 5025 − 220 + 90 =
    // 4895; "1.75" (k = 4) at 2912.5 − 90 − 60 = 2762.5; the Y label "25" at 800 − 210 + 15 = 605
    // and "100" at 800 − 315 + 15 = 500. The middle X label is the midpoint of the two ends: (1 +
    // 2.5)/2 = 1.75.
    const LabelCase cases[] = {
        // Xmin at L; Xmid at M − 90·(k/2 − 1) − 60; Xmax at R − 110·k + 90 (M = 2912.5, R = 5025).
        {"whole X in ###,###",
         rows({10, 20, 30}, {5, 3, 1}),
         C,
         {{"10", 800, xTop}, {"20", 2852.5, xTop}, {"30", 4895, xTop}},
         {}},
        {"fractional X in ###,##0.0#",
         rows({1, 2.5}, {5, 3}),
         C,
         {{"1", 800, xTop}, {"1.75", 2762.5, xTop}, {"2.5", 4785, xTop}},
         {}},
        {"fractional X, Spanish",
         rows({1, 2.5}, {5, 3}),
         ES,
         {{"1", 800, xTop}, {"1,75", 2762.5, xTop}, {"2,5", 4785, xTop}},
         {"1.75"}},
        // Y labels at L − 105·k + 15 with their top at B + i·s − 110; 0 writes nothing.
        {"Q from 0 to 100",
         rows({1, 2, 3, 4, 5}, {0, 25, 50, 75, 100}),
         C,
         {{"25", 605, B + s - 110},
          {"50", 605, B + 2 * s - 110},
          {"75", 605, B + 3 * s - 110},
          {"100", 500, B + 4 * s - 110}},
         {"0"}},
        {"axis title", rows({1, 2}, {3, 4}), C, {{"PRECIO", 2912.5 - 300, B + 250}}, {}},
    };
    // Apart from the observations and separators, each case keeps the default input, with no
    // estimate.
    for (const LabelCase& c : cases) {
        DemandGraphInput input;
        input.observations = c.observations;
        input.separators = c.separators;
        expectLabels(drawDemand(input), c);
    }
}

TEST(Grafica2, NegativeProfitsExtendTheScaleBelowZero) {
    // Revenue 10, 10; cost 30, 15; profit −20, −5: Y from −20 to 30, labels ⌊Ymin + i·12.5 + 0.5⌋.
    RevenueGraphInput input;
    input.observations = rows({1, 2}, {10, 5});
    // A unit cost of 3 times Q of 10 and 5 gives the costs of 30 and 15.
    input.unitCost = 3;
    // Using ⌊Ymin + i·12.5 + 0.5⌋: i = 1 gives ⌊−7⌋ = −7, i = 2 gives ⌊5.5⌋ = 5, i = 3 gives 18
    // and i = 4 gives 30. The left positions follow L − 105·k + 15, so "-20" (k = 3) sits at 500
    // and "5" at 710.
    const LabelCase c{"negative profits",
                      {},
                      C,
                      {{"-20", 500, B - 110},
                       {"-7", 605, B + s - 110},
                       {"5", 710, B + 2 * s - 110},
                       {"18", 605, B + 3 * s - 110},
                       {"30", 605, B + 4 * s - 110}},
                      {}};
    const Recording drawn = drawRevenue(input);
    expectLabels(drawn, c);
    for (const char* legend : {"Ingresos:", "Costes:", "Beneficios:"})
        EXPECT_NE(drawn.find(QString::fromUtf8(legend)), nullptr) << legend;
    // The demand graph's caption must not appear on the revenue graph.
    EXPECT_EQ(drawn.find(QStringLiteral("DEMANDA")), nullptr);
}

TEST(Grafica1, SeriesColoursCaptionAndCoefficients) {
    DemandGraphInput input;
    input.observations = rows({1, 2, 3}, {30, 20, 10});
    input.estimate = EstimarDemanda({kLineal, input.observations, 0});
    const Recording drawn = drawDemand(input);

    // Observed in red from its first point, the top left corner of the plot; the estimate in green.
    std::vector<QColor> seriesColours;
    // With three observations, a three-point polyline is one of the two series; the order requires
    // the observed series to be drawn before the estimate.
    for (const Recording::Stroke& line : drawn.polylines)
        if (line.points.size() == 3) seriesColours.push_back(line.colour);
    EXPECT_EQ(seriesColours, (std::vector<QColor>{QColor(255, 0, 0), QColor(0, 255, 0)}));
    ASSERT_FALSE(drawn.dots.empty());
    EXPECT_EQ(drawn.dots.front().colour, QColor(255, 0, 0));
    // The smallest X sits at the left edge L = 800 and the largest Q of 30 at the top, 400.
    EXPECT_NEAR(drawn.dots.front().points[0].x(), 800, 1e-6);
    EXPECT_NEAR(drawn.dots.front().points[0].y(), 400, 1e-6);

    // The caption is written upwards.
    const Recording::Text* caption = drawn.find(QStringLiteral("DEMANDA"));
    ASSERT_NE(caption, nullptr);
    // A −90° rotation has m12 = sin(−90°) = −1.
    EXPECT_NEAR(caption->transform.m12(), -1, 1e-9);

    // The observations lie exactly on Q = 40 − 10X, so a = 40, b = −10 and R² = 1.
    const Recording::Text* coefficients = drawn.find(QStringLiteral("  a = 40.0       b = -10.0      R2 = 1.0"));
    ASSERT_NE(coefficients, nullptr);
    EXPECT_NEAR(coefficients->baseline.x(), 600, 0.5);
    EXPECT_NEAR(coefficients->top(), 60, 1.5);

    // Legend samples 45 to 300 twips after the text, 120 below its top.
    const Recording::Text* q = drawn.find(QStringLiteral("Q:"));
    ASSERT_NE(q, nullptr);
    // end is where the "Q:" text stops, measured with the font it was drawn in.
    const double end = q->baseline.x() + QFontMetricsF(q->font).horizontalAdvance(QStringLiteral("Q:"));
    bool sample = false;
    // Looks for a red sample line from end + 45 to end + 300 at 120 twips below the text's top.
    for (const Recording::Stroke& line : drawn.lines)
        if (line.colour == QColor(255, 0, 0) && std::abs(line.points[0].x() - (end + 45)) < 0.5 &&
            std::abs(line.points[1].x() - (end + 300)) < 0.5 && std::abs(line.points[0].y() - (q->top() + 120)) < 1.5)
            sample = true;
    EXPECT_TRUE(sample);
}

TEST(Grafica1, ScalesWithTheTarget) {
    // The enlarged area drawn at half size: a twip is half a unit, the fonts shrink with it.
    DemandGraphInput input;
    input.observations = rows({10, 20, 30}, {5, 3, 1});
    RecordingDevice device(4800, 3300);
    {
        QPainter painter(&device);
        // A logical area of 9600 × 6555 mapped onto 4800 × 3277.5 gives a scale of 0.5 units per
        // twip; the device is slightly taller than the target.
        Grafica1(painter, QRectF(0, 0, 4800, 3277.5), QSizeF(9600, 6555), input);
    }
    const Recording::Text* first = device.recording().find(QStringLiteral("10"));
    ASSERT_NE(first, nullptr);
    // L = 800 twips becomes 400 units.
    EXPECT_NEAR(first->baseline.x(), 400, 0.5);
    EXPECT_EQ(first->font.pixelSize(), 80);
    const Recording::Text* last = device.recording().find(QStringLiteral("30"));
    ASSERT_NE(last, nullptr);
    // In the enlarged area R = 9600 − 300; the two-character label sits at R − 220 + 90 = 9170
    // twips, which is 4585 units.
    EXPECT_NEAR(last->baseline.x(), (9600 - 300 - 220 + 90) / 2.0, 0.5);
}

}  // namespace
}  // namespace vendora::demand

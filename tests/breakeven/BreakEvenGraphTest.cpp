// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEvenGraph.h"
#include "ui/ScenePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace vendora::breakeven {
namespace {

// What the graph draws, in twips, read from its scene.
struct Recorder {
    // Only colour, width and dash are kept from a scene pen, which is enough for the tests to tell
    // the four graph lines and the frame apart.
    struct Pen {
        QColor colour;
        double width = 1;
        bool dashed = false;
    };
    struct Line {
        QPointF from, to;
        Pen pen;
    };
    struct Text {
        QPointF topLeft;
        QString text;
        QColor colour;
    };
    // Counts one when the scene has a background, which the tests read as the single clear before
    // anything is drawn.
    int clears = 0;
    std::vector<Line> lines;
    // Each polyline keeps its points together with its pen; the tests expect the frame to be the
    // only one.
    std::vector<std::pair<QPolygonF, Pen>> polylines;
    std::vector<Text> texts;

    // Returns the first text that matches exactly, blanks included, so a padded label must be
    // searched for with its padding; null when none matches.
    const Text* findText(const QString& text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // Keeps the scene's order, which the tests rely on: for each colour, the graph line comes
    // first and its legend sample second.
    std::vector<Line> linesIn(const QColor& colour) const {
        std::vector<Line> found;
        for (const Line& l : lines)
            if (l.pen.colour == colour) found.push_back(l);
        return found;
    }
};

QColor qtColour(const core::SceneColour& c) {
    return {c.red, c.green, c.blue};
}

// Copies the scene's items by kind (lines, then polylines, then texts), each in the order itemsOf
// yields them; positions stay in twips.
Recorder record(const core::GraphScene& scene) {
    Recorder recorder;
    if (scene.background()) ++recorder.clears;
    const auto pen = [](const core::ScenePen& p) { return Recorder::Pen{qtColour(p.colour), p.width, p.dashed}; };
    for (const auto& line : scene.itemsOf<core::SceneLine>())
        recorder.lines.push_back({{line.from.x, line.from.y}, {line.to.x, line.to.y}, pen(line.pen)});
    for (const auto& polyline : scene.itemsOf<core::ScenePolyline>()) {
        QPolygonF points;
        for (const core::ScenePoint& p : polyline.points) points << QPointF(p.x, p.y);
        recorder.polylines.emplace_back(points, pen(polyline.pen));
    }
    for (const auto& text : scene.itemsOf<core::SceneText>())
        recorder.texts.push_back({{text.at.x, text.at.y}, QString::fromStdString(text.text), qtColour(text.colour)});
    return recorder;
}

// The graph area of the window: 6825 × 4695 twips, so L = 870, R = 6425, T = 500, B = 4195.
const QSizeF kArea(6825, 4695);
// L and R are the left and right plot edges, T and B the top and bottom ones, all absolute twips
// inside kArea.
constexpr double L = 870, R = 6425, T = 500, B = 4195;
// Worked case p = 10, c = 6, F = 1000: Y from −1000 to 5000, Q from 0 to 500.
double yOf(double v) {
    // Linear, from Ymin = −1000 at B to 5000 at T; for example, yOf(0) = 4195 − 3695 × 1000 / 6000
    // ≈ 3579.17.
    return B - (B - T) * (v + 1000) / 6000;
}
double xOf(double q) {
    // Q = 500 is twice the break-even of 250, so xOf(250) = 870 + 5555 / 2 = 3647.5, the middle of
    // the plot.
    return L + (R - L) * q / 500;
}

Recorder drawWorkedCase(const core::NumberSeparators& separators) {
    // Break-even is F / (p − c) = 1000 / 4 = 250; at Q = 500, revenue is 5000, total costs are
    // 4000 and profit is 1000.
    const BreakEvenResult result = CalcularPuntoMuerto({10, 6, 1000});
    return record(breakEvenGraph(kArea.width(), kArea.height(), &result, separators));
}

TEST(BreakEvenGrafica, LeftValueLabelsStandAtTheirLevels) {
    const Recorder drawn = drawWorkedCase(core::NumberSeparators::c());
    struct Case {
        const char* name;
        QString text;  // " #,###,##0" right-aligned in 10 characters
        double top;
    };
    // Each label's top stands 90 twips above its level, so the text sits across the value it
    // marks.
    const Case cases[] = {
        {"revenue of row 9 at the top", QStringLiteral("     5,000"), T - 90},
        {"Ymin at the bottom", QStringLiteral("    -1,000"), B - 90},
        {"mid-height", QStringLiteral("     2,000"), B - (B - T) / 2 - 90},
        {"zero, level with the dashed line", QStringLiteral("         0"), yOf(0) - 90},
    };
    for (const Case& c : cases) {
        const Recorder::Text* text = drawn.findText(c.text);
        ASSERT_NE(text, nullptr) << c.name;
        // Every left label starts 30 twips from the area's edge, well left of L = 870.
        EXPECT_DOUBLE_EQ(text->topLeft.x(), 30) << c.name;
        EXPECT_NEAR(text->topLeft.y(), c.top, 1e-9) << c.name;
        EXPECT_EQ(text->colour, QColor(Qt::black)) << c.name;
    }

    // The first dashed line found is taken as the zero line; it must span the whole plot width at
    // yOf(0).
    const auto dashed =
        std::find_if(drawn.lines.begin(), drawn.lines.end(), [](const auto& l) { return l.pen.dashed; });
    ASSERT_NE(dashed, drawn.lines.end());
    EXPECT_EQ(dashed->pen.colour, QColor(Qt::black));
    EXPECT_EQ(dashed->pen.width, 1);
    EXPECT_NEAR(dashed->from.y(), yOf(0), 1e-9);
    EXPECT_NEAR(dashed->to.y(), yOf(0), 1e-9);
    EXPECT_DOUBLE_EQ(dashed->from.x(), L);
    EXPECT_DOUBLE_EQ(dashed->to.x(), R);
}

TEST(BreakEvenGrafica, LabelsFollowTheUsersSeparators) {
    const Recorder drawn = drawWorkedCase(core::NumberSeparators::spanish());
    EXPECT_NE(drawn.findText(QStringLiteral("     5.000")), nullptr);
    EXPECT_NE(drawn.findText(QStringLiteral("    -1.000")), nullptr);
}

TEST(BreakEvenGrafica, LargeFiguresKeepToTheirFieldAndQuantityLabelsNeverTouch) {
    // Price 2 and cost 1 give a margin of 1, so break-even equals the fixed costs, 2147483647, and
    // revenue at twice that quantity is 2 × 2 × 2147483647 ≈ 8.59 × 10^9.
    const BreakEvenResult result = CalcularPuntoMuerto({2, 1, 2147483647});
    ASSERT_TRUE(result.accepted());
    const core::GraphScene scene =
        breakEvenGraph(kArea.width(), kArea.height(), &result, core::NumberSeparators::spanish());
    struct Extent {
        double left, right;
    };
    std::vector<Extent> quantities;
    for (const core::SceneText& text : scene.itemsOf<core::SceneText>()) {
        // Texts made only of blanks, and legend texts (which carry a colon), are skipped; for
        // every other text, blanks counts the leading padding.
        const std::size_t blanks = text.text.find_first_not_of(' ');
        if (blanks == std::string::npos || text.text.find(':') != std::string::npos) continue;
        // Every value label keeps to its field of 10 characters: the left ones end before the frame.
        EXPECT_LE(text.text.size(), 10u) << text.text;
        const double left = text.at.x + blanks * 46;  // a blank is about half a digit
        const double right = left + core::estimatedTextWidth(text.text.substr(blanks), 8.25);
        EXPECT_GE(left, 0) << text.text;
        EXPECT_LE(right, kArea.width()) << text.text;
        // Texts on the row B + 30 are the quantity labels; their extents must follow one another
        // left to right without touching.
        if (text.at.y == B + 30) quantities.push_back({left, right});
    }
    EXPECT_NE(scene.findText("  8,59E+09"), nullptr) << "the top revenue in the short form";
    ASSERT_GE(quantities.size(), 3u);
    // This check assumes the scene lists the quantity labels in increasing order of Q.
    for (std::size_t i = 1; i < quantities.size(); ++i)
        EXPECT_LT(quantities[i - 1].right, quantities[i].left) << "quantity labels " << i - 1 << " and " << i;
}

TEST(BreakEvenGrafica, QuantitiesStandUnderTheirTicks) {
    const Recorder drawn = drawWorkedCase(core::NumberSeparators::c());
    // The nine ticks fall every 62.5 units of Q, and halves round up: 62.5 is shown as 63 and
    // 187.5 as 188.
    const char* quantities[] = {"0", "63", "125", "188", "250", "313", "375", "438", "500"};
    for (int k = 0; k < 9; ++k) {
        const QString text = QString(QLatin1String(quantities[k])).rightJustified(10, QLatin1Char(' '));
        const double x = xOf(62.5 * k);
        const auto label = std::find_if(drawn.texts.begin(), drawn.texts.end(), [&](const Recorder::Text& t) {
            return t.text == text && t.topLeft.y() == B + 30;
        });
        ASSERT_NE(label, drawn.texts.end()) << quantities[k];
        // A 10-character quantity label starts 450 twips left of its tick's x.
        EXPECT_NEAR(label->topLeft.x(), x - 450, 1e-9) << quantities[k];

        const auto tick = std::find_if(drawn.lines.begin(), drawn.lines.end(), [&](const Recorder::Line& l) {
            // A tick rises 90 twips from the bottom edge B, at the same x as its label.
            return std::abs(l.from.x() - x) < 1e-9 && l.from.y() == B - 90 && l.to.y() == B;
        });
        EXPECT_NE(tick, drawn.lines.end()) << "tick at " << quantities[k];
    }
}

TEST(BreakEvenGrafica, FrameLegendAndTheFourLines) {
    const Recorder drawn = drawWorkedCase(core::NumberSeparators::c());
    EXPECT_EQ(drawn.clears, 1);
    ASSERT_EQ(drawn.polylines.size(), 1u);
    const QPolygonF frame{{L, B}, {R, B}, {R, T}, {L, T}, {L, B}};
    EXPECT_EQ(drawn.polylines[0].first, frame);
    // With a result, the frame is drawn in mid grey (128); without one, it is the lighter grey
    // (192).
    EXPECT_EQ(drawn.polylines[0].second.colour, QColor(128, 128, 128));

    for (const char* legend : {"Ingresos:", "Costes totales:", "Costes fijos: ", "Beneficios:"})
        EXPECT_NE(drawn.findText(QString::fromUtf8(legend)), nullptr) << legend;
    // The fixed-costs legend ends with a blank, so it is searched for with that blank.
    EXPECT_EQ(drawn.findText(QStringLiteral("Costes fijos: "))->topLeft, QPointF(2000, 270));

    struct Case {
        const char* name;
        QColor colour;
        QPointF from, to, sampleFrom, sampleTo;
    };
    // Each line runs from Q = 0 at L to Q = 500 at R: revenue from 0 to 5000, total costs from
    // 1000 to 4000, fixed costs flat at 1000, profit from −1000 to 1000. The samples are 400-twip
    // legend strokes in two rows, at y = 120 and y = 360.
    const Case cases[] = {
        {"revenue", QColor(0, 0, 255), {L, yOf(0)}, {R, yOf(5000)}, {3200, 120}, {3600, 120}},
        {"total costs", QColor(255, 0, 0), {L, yOf(1000)}, {R, yOf(4000)}, {5500, 120}, {5900, 120}},
        {"fixed costs", QColor(255, 255, 0), {L, yOf(1000)}, {R, yOf(1000)}, {3200, 360}, {3600, 360}},
        {"profit", QColor(0, 255, 0), {L, yOf(-1000)}, {R, yOf(1000)}, {5500, 360}, {5900, 360}},
    };
    for (const Case& c : cases) {
        const std::vector<Recorder::Line> lines = drawn.linesIn(c.colour);
        ASSERT_EQ(lines.size(), 2u) << c.name;
        // Graph lines are 2 twips wide; the samples are compared by position only.
        EXPECT_EQ(lines[0].pen.width, 2) << c.name;
        EXPECT_NEAR(lines[0].from.x(), c.from.x(), 1e-9) << c.name;
        EXPECT_NEAR(lines[0].from.y(), c.from.y(), 1e-9) << c.name;
        EXPECT_NEAR(lines[0].to.x(), c.to.x(), 1e-9) << c.name;
        EXPECT_NEAR(lines[0].to.y(), c.to.y(), 1e-9) << c.name;
        EXPECT_EQ(lines[1].from, c.sampleFrom) << c.name;
        EXPECT_EQ(lines[1].to, c.sampleTo) << c.name;
    }

    // Revenue and total costs cross at x(BE) = x(250), where the profit line meets zero.
    const auto revenue = drawn.linesIn(QColor(0, 0, 255))[0];
    const auto total = drawn.linesIn(QColor(255, 0, 0))[0];
    const double slopeR = (revenue.to.y() - revenue.from.y()) / (R - L);
    const double slopeT = (total.to.y() - total.from.y()) / (R - L);
    // Setting from.y + slope × (x − L) equal for both lines gives x − L = (total.from.y −
    // revenue.from.y) / (slopeR − slopeT), which must land at xOf(250) = 3647.5.
    const double crossing = L + (total.from.y() - revenue.from.y()) / (slopeR - slopeT);
    EXPECT_NEAR(crossing, xOf(250), 1e-6);
}

TEST(BreakEvenGrafica, WithoutAResultOnlyTheLightGreyFrame) {
    // A null result draws only the background and the frame, with no lines and no labels.
    const Recorder drawn = record(breakEvenGraph(kArea.width(), kArea.height(), nullptr, core::NumberSeparators::c()));
    EXPECT_EQ(drawn.clears, 1);
    ASSERT_EQ(drawn.polylines.size(), 1u);
    EXPECT_EQ(drawn.polylines[0].second.colour, QColor(192, 192, 192));
    EXPECT_TRUE(drawn.lines.empty());
    EXPECT_TRUE(drawn.texts.empty());
}

TEST(BreakEvenGrafica, PaintsOntoAnImageScaledFromTwips) {
    // One pixel for 15 twips: the revenue line at Q = 125 is blue, the background light yellow.
    const BreakEvenResult result = CalcularPuntoMuerto({10, 6, 1000});
    // 455 × 313 pixels is 6825 × 4695 twips at 15 twips per pixel.
    QImage image(455, 313, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ui::paintScene(painter, QRectF(0, 0, 455, 313),
                       breakEvenGraph(kArea.width(), kArea.height(), &result, core::NumberSeparators::c()));
    }
    // The pixel (440, 300) lies right of R / 15 ≈ 428 and below B / 15 ≈ 280, outside the frame,
    // so only the background is there.
    EXPECT_EQ(QColor(image.pixel(440, 300)), qtColour(kGraphBackground));
    // xOf(125) = 2258.75 gives pixel 151, and yOf(1250) = 2809.375 gives pixel 187; 1250 is the
    // revenue 10 × 125.
    const int x = qRound(xOf(125) / 15);
    const int y = qRound(yOf(1250) / 15);
    bool blue = false;
    // The pixels just above and below are checked too, because a 2-twip line is thinner than one
    // pixel and rounding may shift it by one.
    for (int dy = -1; dy <= 1; ++dy) {
        const QColor c(image.pixel(x, y + dy));
        blue = blue || (c.blue() > 200 && c.red() < 120 && c.green() < 120);
    }
    EXPECT_TRUE(blue) << "no revenue line at (" << x << ", " << y << ")";
}

}  // namespace
}  // namespace vendora::breakeven

// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEvenGraph.h"
#include "core/Trim.h"

#include <algorithm>

namespace vendora::breakeven {
namespace {

constexpr double kTick = 90;  // tick length, and the lift of a value label over its level
const core::SceneFont kGraphFont{"Arial", 8.25};
constexpr core::SceneColour kBlack{0, 0, 0};
constexpr std::size_t kLabelField = 10;  // characters of a value label
constexpr double kLabelGap = 90;         // twips kept between two quantity labels

}  // namespace

// Fixed margins in twips: 870 on the left for the value labels, 500 above and below, 400 on the
// right. A 7000 × 4700 area gives a frame from x 870 to 6600 and from y 500 to 4200.
PlotFrame plotFrame(double width, double height) {
    return {870, 500, width - 400, height - 500};
}

std::string graphLabel(double value, const core::NumberSeparators& separators) {
    // A figure too long for the field takes the short form, which never runs into the frame.
    const std::string patterned = core::formatNumber(value, " #,###,##0", separators);
    // The pattern's leading space and the ten-character field give each label the same width, so
    // labels set at one left edge line up.
    return core::formatText(core::fittedNumber(patterned, value, kLabelField, separators.decimal), "@@@@@@@@@@");
}

core::GraphScene breakEvenGraph(double width, double height, const BreakEvenResult* result,
                                const core::NumberSeparators& separators) {
    core::GraphScene scene(width, height);
    scene.setBackground(kGraphBackground);
    const PlotFrame frame = plotFrame(width, height);
    const double L = frame.left, R = frame.right, T = frame.top, B = frame.bottom;
    const std::vector<core::ScenePoint> framePath{{L, B}, {R, B}, {R, T}, {L, T}, {L, B}};

    // An accepted case always has spans; without them there is nothing to scale.
    if (!result || !result->accepted() || result->qMax == result->qMin || result->yMax == result->yMin) {
        scene.polyline(framePath, {kEmptyFrameGrey, 1});
        return scene;
    }
    const BreakEvenResult& r = *result;
    const double qSpan = r.qMax - r.qMin;
    const double ySpan = r.yMax - r.yMin;
    const auto x = [&](double q) { return L + (R - L) * q / qSpan; };
    // In the worked case p = 10, c = 6, F = 1000 the rows run from Q = 0 to 500. Y spans −1000
    // (profit at Q = 0) to 5000 (revenue at Q = 500), so y(0) sits one sixth of the frame's height
    // above the bottom edge.
    const auto y = [&](double v) { return B - (B - T) * (v - r.yMin) / ySpan; };
    const double ym = B - (B - T) / 2;

    const core::ScenePen grey{kFrameGrey, 1};
    scene.polyline(framePath, grey);
    // With Q from 0 to 2·BE the nine ticks fall every eighth of the frame's width, each rising
    // kTick from the bottom edge.
    for (const FilaPuntoMuerto& row : r.rows) scene.line({x(row.quantity), B - kTick}, {x(row.quantity), B}, grey);
    scene.line({L, ym}, {L + kTick, ym}, grey);

    const auto label = [&](double left, double top, const std::string& text) {
        scene.text({left, top}, text, kGraphFont, kBlack);
    };
    const double labelLeft = 30;
    // The top label shows the last row's revenue. At Q = 2·BE revenue exceeds total costs by F, so
    // it is the highest plotted value (5000 in the worked case).
    label(labelLeft, T - kTick, graphLabel(r.rows[8].revenue, separators));
    label(labelLeft, B - kTick, graphLabel(r.yMin, separators));
    label(labelLeft, ym - kTick, graphLabel(r.yMin + ySpan / 2, separators));
    label(labelLeft, y(0) - kTick, graphLabel(0, separators));
    // The quantities under every tick, or under every second or fourth one when they would touch.
    double widest = 0;
    for (const FilaPuntoMuerto& row : r.rows)
        widest = std::max(
            widest, core::estimatedTextWidth(core::trimmed(graphLabel(row.quantity, separators)), kGraphFont.points));
    const double tickSpacing = (R - L) / 8;
    std::size_t every = 1;
    while (every < 8 && every * tickSpacing < widest + kLabelGap) every *= 2;
    for (std::size_t i = 0; i < r.rows.size(); i += every)
        label(x(r.rows[i].quantity) - 450, B + 30, graphLabel(r.rows[i].quantity, separators));

    // Legend captions at fixed twips, each paired with a 400-twip stroke of its line's pen below
    // and to the right.
    label(2000, 30, "Ingresos:");
    label(4200, 30, "Costes totales:");
    label(2000, 270, "Costes fijos: ");
    label(4200, 270, "Beneficios:");

    const FilaPuntoMuerto& first = r.rows[0];
    const FilaPuntoMuerto& last = r.rows[8];
    const double fixed = first.totalCosts;  // at Q = 0 the total costs are the fixed costs
    const core::ScenePen blue{{0, 0, 255}, 2};
    const core::ScenePen red{{255, 0, 0}, 2};
    const core::ScenePen yellow{{255, 255, 0}, 2};
    const core::ScenePen green{{0, 255, 0}, 2};
    scene.line({L, y(first.revenue)}, {R, y(last.revenue)}, blue);
    scene.line({3200, 120}, {3600, 120}, blue);
    scene.line({L, y(first.totalCosts)}, {R, y(last.totalCosts)}, red);
    scene.line({5500, 120}, {5900, 120}, red);
    // Fixed costs do not vary with Q, so this line is horizontal at the height where the
    // total-cost line starts.
    scene.line({L, y(fixed)}, {R, y(fixed)}, yellow);
    scene.line({3200, 360}, {3600, 360}, yellow);
    scene.line({L, y(first.profit)}, {R, y(last.profit)}, green);
    scene.line({5500, 360}, {5900, 360}, green);

    // The dashed zero line is drawn last, so it stays visible over the coloured lines where profit
    // crosses 0.
    scene.line({L, y(0)}, {R, y(0)}, {kBlack, 1, true});
    return scene;
}

core::GraphScene withAxisTitles(core::GraphScene scene) {
    for (const AxisTitle& title : kAxisTitles) scene.text({title.left, title.top}, title.text, {"Arial", 8.25, true});
    return scene;
}

std::string breakEvenGraphDescription(const BreakEvenResult* result, const core::NumberSeparators& separators) {
    if (!result || !result->accepted()) return "Gráfica del punto muerto, vacía: pulse CALCULAR.";
    const BreakEvenResult& r = *result;
    const auto n = [&separators](double value) { return core::formatNumber(value, "#,###,##0", separators); };
    const FilaPuntoMuerto& first = r.rows[0];
    const FilaPuntoMuerto& last = r.rows[8];
    std::string text = "Gráfica del punto muerto. Eje horizontal: cantidad, de " + n(r.qMin) + " a " + n(r.qMax) +
                       " unidades. Eje vertical: ingresos y costes, de " + n(r.yMin) + " a " + n(r.yMax) + ". ";
    const auto line = [&](const char* name, const char* colour, double from, double to) {
        text += std::string(name) + " (línea " + colour + "): de " + n(from) + " a " + n(to) + ". ";
    };
    line("Ingresos", "azul", first.revenue, last.revenue);
    line("Costes totales", "roja", first.totalCosts, last.totalCosts);
    // Fixed costs are constant, so both ends of their line carry the total costs at Q = 0.
    line("Costes fijos", "amarilla", first.totalCosts, first.totalCosts);
    line("Beneficios", "verde", first.profit, last.profit);
    text += "Los ingresos igualan a los costes totales y el beneficio es 0 en el punto muerto: " + n(r.breakEven) +
            " unidades.";
    return text;
}

}  // namespace vendora::breakeven

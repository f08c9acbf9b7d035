// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandGraph.h"

#include "core/Cp1252.h"
#include "core/Trim.h"
#include "demand/RevenueTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vendora::demand {
namespace {

// Estimates far outside the scale still draw the part of their line that crosses the area.
constexpr double kCoordinateLimit = 1e6;
constexpr double kLabelGap = 90;        // twips kept between two X labels
constexpr std::size_t kYLabelRoom = 9;  // characters left of the frame for a Y label

// An interval of data values on one axis; Plot maps it onto the frame.
struct Range {
    double min = 0;
    double max = 0;
};

// All values equal would divide the point mapping by zero: two units either side keep the five
// whole-number Y labels distinct and put the values on the middle line.
Range widened(Range range) {
    // For example, if every Q is 5, the range becomes 3 to 7 and the Y labels read 3, 4, 5, 6, 7.
    if (range.max == range.min) {
        range.min -= 2;
        range.max += 2;
    }
    return range;
}

// Counts UTF-8 characters rather than bytes, so an accented label is placed by the number of
// characters it shows.
std::size_t characters(const std::string& text) {
    return core::utf8Length(text);
}

// A row's values in ascending X, rows with equal X in table order.
std::vector<std::size_t> ascendingX(const std::vector<Observacion>& rows) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indices are sorted rather than rows, so the revenue graph can still read figures[i] for the
    // same row; the stable sort keeps equal X in table order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) { return rows[l].x < rows[r].x; });
    return order;
}

// Maps data values to drawing coordinates inside the scene's frame. It holds a reference to the
// layout, so the layout must outlive it.
class Plot {
public:
    // The ranges are widened once, here, so a series with a single value still gets a non-zero
    // span.
    Plot(DemandGraphLayout& scene, Range x, Range y) : scene_(scene), x_(widened(x)), y_(widened(y)) {}

    GraphPoint at(double x, double y) const {
        const DemandGraphLayout& s = scene_;
        // With left 800, right 9700 and X from 0 to 10, X = 5 maps to 800 + 8900 · 0.5 = 5250.
        const double px = s.left + (s.right - s.left) * (x - x_.min) / (x_.max - x_.min);
        // top is less than bottom, so larger values move up the drawing. With bottom 4500, top 400
        // and Q from 0 to 100, Q = 100 maps to 400.
        const double py = s.bottom + (s.top - s.bottom) * (y - y_.min) / (y_.max - y_.min);
        return {std::clamp(px, -kCoordinateLimit, kCoordinateLimit),
                std::clamp(py, -kCoordinateLimit, kCoordinateLimit)};
    }
    bool usable() const {
        // Refuses spans that overflow to infinity, NaN bounds, and values so large that adding 2
        // left them equal.
        return std::isfinite(x_.max - x_.min) && std::isfinite(y_.max - y_.min) && x_.max > x_.min && y_.max > y_.min;
    }
    const Range& x() const { return x_; }
    const Range& y() const { return y_; }

private:
    DemandGraphLayout& scene_;
    Range x_;
    Range y_;
};

// The margins are 800 on the left, 300 on the right, 400 at the top and 500 at the bottom. The
// frame is a closed five-point polyline, and the three grid lines split its height into quarters,
// matching the five Y labels. For height 4000: bottom 3500, s = −775, and the lines fall at 2725,
// 1950 and 1175.
DemandGraphLayout frameAndGrid(double width, double height) {
    DemandGraphLayout scene;
    scene.width = width;
    scene.height = height;
    scene.left = 800;
    scene.right = width - 300;
    scene.top = 400;
    scene.bottom = height - 500;
    const double l = scene.left, r = scene.right, t = scene.top, b = scene.bottom;
    scene.frame = {{l, b}, {r, b}, {r, t}, {l, t}, {l, b}};
    const double s = (t - b) / 4;
    for (int i = 1; i <= 3; ++i) scene.gridLines.push_back({{l, b + i * s}, {r, b + i * s}});
    return scene;
}

// Ticks, X labels, axis title and Y labels.
void drawAxes(DemandGraphLayout& scene, const Plot& plot, bool instrument, const std::string& name,
              const core::NumberSeparators& separators) {
    const double l = scene.left, r = scene.right, b = scene.bottom;
    const double m = l + (r - l) / 2;
    const double s = (scene.top - b) / 4;
    // Nine ticks at tenths of the frame width, each rising 50 from the bottom edge.
    for (int i = 1; i <= 9; ++i) {
        const double x = l + i * (r - l) / 10;
        scene.ticks.push_back({{x, b - 50}, {x, b}});
    }

    // The three X labels stand at the left end, the middle and the right end: each keeps within a
    // third of the frame's width, so they never touch; a longer figure takes the short form.
    const std::size_t xRoom = static_cast<std::size_t>(
        std::max(1.0, ((r - l) / 3 - kLabelGap) / core::estimatedTextWidth("0", kGraphTextPoints)));
    const auto xLabel = [&](double value) {
        // A whole value is formatted without decimals and a fractional one with one or two;
        // fittedNumber then shortens any label longer than xRoom.
        const bool fractional = value != std::floor(value);
        const std::string patterned = core::formatNumber(value, fractional ? "###,##0.0#" : "###,###", separators);
        return core::fittedNumber(patterned, value, xRoom, separators.decimal);
    };
    // The characters a label is placed by: the plain figure's, or the short form's own.
    const auto width = [&](double value, const std::string& label) {
        const std::string plain = core::plainNumber(value, separators);
        const std::string& placedBy =
            characters(label) < characters(plain) && label.find('E') != std::string::npos ? label : plain;
        return static_cast<double>(characters(placedBy));
    };
    const double xmin = plot.x().min;
    const double xmax = plot.x().max;
    const double xmid = xmin + (xmax - xmin) / 2;
    const std::string midLabel = xLabel(xmid), maxLabel = xLabel(xmax);
    scene.xLabels.push_back({l, b + 40, xLabel(xmin)});
    // The middle label is centred on m at about 90 per character. The right label ends near r at
    // 110 per character (five characters start at r − 460) but never starts left of the middle.
    scene.xLabels.push_back({m - 90 * (width(xmid, midLabel) / 2 - 1) - 60, b + 40, midLabel});
    scene.xLabels.push_back({std::max(m, r - 110 * width(xmax, maxLabel) + 90), b + 40, maxLabel});

    const std::string title = axisTitle(instrument, name);
    scene.axisTitle = GraphText{m - 50 * static_cast<double>(characters(title)), b + 250, title, true};

    for (int i = 0; i <= 4; ++i) {
        // Five label values, from the bottom (i = 0) to the top (i = 4), evenly spaced and rounded
        // to the nearest whole number with floor(v + 0.5). Each sits 110 above its line.
        const double v = std::floor(plot.y().min + i * (plot.y().max - plot.y().min) / 4 + 0.5);
        const std::string label =
            core::fittedNumber(core::formatNumber(v, "###,###", separators), v, kYLabelRoom, separators.decimal);
        // Right-aligned against the frame at about 105 per character, and clamped so that no label
        // starts left of 0.
        scene.yLabels.push_back({std::max(0.0, l - 105 * width(v, label) + 15), b + i * s - 110, label});
    }
}

void addLegend(DemandGraphLayout& scene, double left, double top, const char* text, GraphColour colour) {
    scene.legends.push_back({left, top, text, colour});
}

}  // namespace

// Price gets the fixed title; any other instrument uses its name, trimmed and in capitals.
std::string axisTitle(bool instrument, const std::string& name) {
    if (!instrument) return "PRECIO";
    const std::string trimmedName = core::trimmed(name);
    // Capitals of code page 1252, whose accented letters the user may type.
    const std::optional<std::string> bytes = core::utf8ToCp1252(trimmedName);
    // A name that code page 1252 cannot hold falls back to capitalising the ASCII letters only;
    // every other character stays as typed.
    if (!bytes) {
        std::string ascii = trimmedName;
        for (char& c : ascii)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return ascii;
    }
    const std::string upper = core::upperCp1252(*bytes);
    return core::cp1252ToUtf8(upper);
}

DemandGraphLayout buildDemandGraph(const DemandGraphInput& input, double width, double height) {
    DemandGraphLayout scene = frameAndGrid(width, height);
    const std::vector<Observacion>& rows = input.observations;
    // With fewer than two observations the scene has only its frame and grid: no axes, labels or
    // curves.
    if (rows.size() < 2) return scene;

    Range x{rows.front().x, rows.front().x}, y{rows.front().q, rows.front().q};
    for (const Observacion& row : rows) {
        x = {std::min(x.min, row.x), std::max(x.max, row.x)};
        y = {std::min(y.min, row.q), std::max(y.max, row.q)};
    }
    // Needs a positive maximum on both axes; writing the test as !(… > 0) also turns away NaN.
    if (!(y.max > 0) || !(x.max > 0)) return scene;
    const Plot plot(scene, x, y);
    if (!plot.usable()) return scene;

    drawAxes(scene, plot, input.instrument, input.name, input.separators);
    // The corner of the rotated caption, left of the frame and 420 above its middle.
    scene.verticalCaption = GraphPoint{-60, scene.bottom + (scene.top - scene.bottom) / 2 - 420};

    GraphSeries observed{kObservedColour, {}};
    for (std::size_t i : ascendingX(rows)) observed.points.push_back(plot.at(rows[i].x, rows[i].q));
    scene.series.push_back(observed);

    // The legends, the estimate curve and the coefficient text appear only with a successful
    // estimate; otherwise only the observed curve is drawn.
    if (input.estimate && input.estimate->ok()) {
        const ResultadoEstimacion& estimate = *input.estimate;
        const double l = scene.left, r = scene.right, b = scene.bottom;
        addLegend(scene, l + 300, b + 240, "Q:", kObservedColour);
        addLegend(scene, l + (r - l) * 4 / 5, b + 240, "E:", kEstimateColour);
        // The estimates at the X values they were estimated for, on the observations' scale.
        GraphSeries estimated{kEstimateColour, {}};
        // Bounded by both sizes, so x and e of unequal length never read past the shorter one.
        for (std::size_t i = 0; i < estimate.x.size() && i < estimate.e.size(); ++i)
            estimated.points.push_back(plot.at(estimate.x[i], estimate.e[i]));
        scene.series.push_back(estimated);
        // The coefficient line is placed at a fixed position, above the frame's top edge at 400.
        scene.coefficients = GraphText{600, 60, TextoCoeficientes(estimate, input.separators)};
    }
    return scene;
}

DemandGraphLayout buildRevenueGraph(const RevenueGraphInput& input, double width, double height) {
    DemandGraphLayout scene = frameAndGrid(width, height);
    const std::vector<Observacion>& rows = input.observations;
    if (rows.size() < 2) return scene;

    std::vector<RevenueFigures> figures;
    for (const Observacion& row : rows)
        figures.push_back(revenueOf(input.instrument, row.x, row.q, input.price, input.unitCost));
    Range x{rows.front().x, rows.front().x};
    // Y starts from the first row's cost. Profit and cost can push it down and revenue and cost
    // can push it up: revenue 500, cost 300 and profit 200 give 200 to 500.
    Range y{figures.front().cost, figures.front().cost};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RevenueFigures& f = figures[i];
        // A single non-finite figure in any row leaves the graph as frame and grid only, before
        // any scale is set.
        if (!std::isfinite(f.revenue) || !std::isfinite(f.cost) || !std::isfinite(f.profit)) return scene;
        x = {std::min(x.min, rows[i].x), std::max(x.max, rows[i].x)};
        y = {std::min({y.min, f.profit, f.cost}), std::max({y.max, f.revenue, f.cost})};
    }
    if (!(y.max > 0) || !(x.max > 0)) return scene;
    const Plot plot(scene, x, y);
    if (!plot.usable()) return scene;

    drawAxes(scene, plot, input.instrument, input.name, input.separators);

    GraphSeries revenue{kRevenueColour, {}}, cost{kCostColour, {}}, profit{kProfitColour, {}};
    for (std::size_t i : ascendingX(rows)) {
        revenue.points.push_back(plot.at(rows[i].x, figures[i].revenue));
        cost.points.push_back(plot.at(rows[i].x, figures[i].cost));
        profit.points.push_back(plot.at(rows[i].x, figures[i].profit));
    }
    // Series order is drawing order, so profit is painted over cost and cost over revenue.
    scene.series = {revenue, cost, profit};

    const double l = scene.left, r = scene.right, t = scene.top;
    addLegend(scene, l + 300, t - 300, "Ingresos:", kRevenueColour);
    addLegend(scene, l + (r - l) * 2 / 5, t - 300, "Costes:", kCostColour);
    addLegend(scene, l + (r - l) * 2 / 3, t - 300, "Beneficios:", kProfitColour);
    return scene;
}

namespace {

core::SceneColour sceneColour(const GraphColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

core::ScenePen roundPen(const GraphColour& colour, double width) {
    return {sceneColour(colour), width, false, true};
}

void addText(core::GraphScene& scene, const GraphText& text) {
    if (text.text.empty()) return;
    scene.text({text.left, text.top}, text.text, {"Arial", kGraphTextPoints, text.bold});
}

}  // namespace

core::GraphScene demandGraphScene(const DemandGraphLayout& layout) {
    core::GraphScene scene(layout.width, layout.height);
    // A scene the size refuses, reported as empty, is returned blank.
    if (scene.empty()) return scene;
    scene.setBackground({255, 255, 255});
    const core::ScenePen grey = roundPen(kGraphGrey, 1);
    std::vector<core::ScenePoint> frame;
    for (const GraphPoint& p : layout.frame) frame.push_back({p.x, p.y});
    scene.polyline(frame, grey);
    for (const GraphSegment& s : layout.gridLines) scene.line({s.from.x, s.from.y}, {s.to.x, s.to.y}, grey);
    for (const GraphSegment& s : layout.ticks) scene.line({s.from.x, s.from.y}, {s.to.x, s.to.y}, grey);

    // Items are painted in order: frame, grid, ticks, labels, caption, curves, legends,
    // coefficients. Each later item covers the earlier ones.
    for (const GraphText& label : layout.xLabels) addText(scene, label);
    if (layout.axisTitle) addText(scene, *layout.axisTitle);

    if (layout.verticalCaption) {
        const GraphPoint& corner = *layout.verticalCaption;
        // A white box under the caption hides the grid lines and ticks behind the rotated text.
        scene.rect({corner.x, corner.y}, {corner.x + kCaptionWidth, corner.y + kCaptionHeight},
                   core::SceneColour{255, 255, 255});
        core::SceneText caption;
        caption.at = {corner.x + kCaptionWidth / 2, corner.y + kCaptionHeight / 2};
        caption.text = kCaptionText;
        caption.font = {"Arial", 8.25, true};
        caption.halign = core::HAlign::Centre;
        caption.valign = core::VAlign::Centre;
        caption.angle = 90;
        scene.text(caption);
    }

    for (const GraphText& label : layout.yLabels) addText(scene, label);

    // Curves are drawn within the plot frame: an estimate can run far above the observations.
    std::optional<core::SceneClip> plotArea;
    if (!layout.frame.empty()) {
        // The clip box is the bounding box of the frame's points. Since top is less than bottom in
        // the layout, corner1 takes the smaller value on each axis.
        core::SceneClip area{{layout.frame.front().x, layout.frame.front().y},
                             {layout.frame.front().x, layout.frame.front().y}};
        for (const GraphPoint& p : layout.frame) {
            area.corner1 = {std::min(area.corner1.x, p.x), std::min(area.corner1.y, p.y)};
            area.corner2 = {std::max(area.corner2.x, p.x), std::max(area.corner2.y, p.y)};
        }
        plotArea = area;
    }
    for (const GraphSeries& series : layout.series) {
        if (series.points.empty()) continue;
        const core::ScenePen pen = roundPen(series.colour, 2);
        const GraphPoint& first = series.points.front();
        // The dot is given no clip area, so it is drawn only when the first point lies within the
        // frame; a one-point series shows as that dot alone.
        const bool firstInside = !plotArea || (first.x >= plotArea->corner1.x && first.x <= plotArea->corner2.x &&
                                               first.y >= plotArea->corner1.y && first.y <= plotArea->corner2.y);
        if (firstInside) scene.dot({first.x, first.y}, pen);
        if (series.points.size() < 2) continue;
        std::vector<core::ScenePoint> line;
        for (const GraphPoint& p : series.points) line.push_back({p.x, p.y});
        // Only the polyline is clipped to the frame, so an estimate far above the observations is
        // cut at the frame edge.
        scene.polyline(line, pen, plotArea);
    }

    for (const GraphLegend& legend : layout.legends) {
        core::SceneText text;
        text.at = {legend.left, legend.top};
        text.text = legend.text;
        text.font = {"Arial", kGraphTextPoints};
        // Each legend carries a short sample line in its series colour beside the text.
        text.sample = core::SampleLine{kLegendLineStart, kLegendLineEnd, kLegendLineDrop, roundPen(legend.colour, 2)};
        scene.text(text);
    }

    if (layout.coefficients) addText(scene, *layout.coefficients);
    return scene;
}

// Takes the layout by value, so the edit below never reaches the caller's layout. Only the first "
// R2 = " (six characters) becomes the superscript form.
core::GraphScene savedDemandGraphScene(DemandGraphLayout layout) {
    if (layout.coefficients) {
        std::string& text = layout.coefficients->text;
        const std::size_t at = text.find(" R2 = ");
        if (at != std::string::npos) text.replace(at, 6, " R\u00b2 = ");
    }
    return demandGraphScene(layout);
}

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the demand graph and the revenue graph draw, worked out in twips on a white area of
// width W and height H (origin top left, y downwards): first as a layout that names its parts
// (frame, labels, series, legends), then as the core::GraphScene that every painter draws.
//
// Plot frame: L = 800, R = W − 300, T = 400, B = H − 500, M = L + (R − L)/2, s = (T − B)/4.
// Points: x(X) = L + (R − L)·(X − Xmin)/(Xmax − Xmin), y(V) = B + (T − B)·(V − Ymin)/(Ymax − Ymin).

#include "core/GraphScene.h"
#include "core/NumberText.h"
#include "demand/DemandModel.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::demand {

struct GraphPoint {
    double x = 0;
    double y = 0;
};

struct GraphColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const GraphColour&) const = default;
};

inline constexpr GraphColour kGraphGrey{192, 192, 192};
inline constexpr GraphColour kGraphBlack{0, 0, 0};
inline constexpr GraphColour kObservedColour{255, 0, 0};
inline constexpr GraphColour kEstimateColour{0, 255, 0};
inline constexpr GraphColour kRevenueColour{0, 0, 255};
inline constexpr GraphColour kCostColour{255, 0, 255};
inline constexpr GraphColour kProfitColour{0, 255, 255};

struct GraphSegment {
    GraphPoint from;
    GraphPoint to;
};

// A text with its top-left corner at (left, top), Arial 8 points.
struct GraphText {
    double left = 0;
    double top = 0;
    std::string text;
    bool bold = false;
};

// A dot at the first point, then a line to each next point; draw width 2.
struct GraphSeries {
    GraphColour colour;
    std::vector<GraphPoint> points;
};

// A legend text at (left, top) followed by a sample line of its series' colour, from 45 to 300
// twips right of the text's end and 120 twips below its top.
struct GraphLegend {
    double left = 0;
    double top = 0;
    std::string text;
    GraphColour colour;
};

inline constexpr double kGraphTextPoints = 8;
inline constexpr double kLegendLineStart = 45;
inline constexpr double kLegendLineEnd = 300;
inline constexpr double kLegendLineDrop = 120;
// The vertical "DEMANDA" caption: a picture of this size holding the word written upwards.
inline constexpr double kCaptionWidth = 345;
inline constexpr double kCaptionHeight = 1005;
inline constexpr const char* kCaptionText = "DEMANDA";

struct DemandGraphLayout {
    double width = 0, height = 0;
    double left = 0, right = 0, top = 0, bottom = 0;  // L, R, T, B
    std::vector<GraphPoint> frame;                    // grey closed path, width 1
    std::vector<GraphSegment> gridLines;              // grey, width 1
    std::vector<GraphSegment> ticks;                  // grey, width 1
    std::vector<GraphText> xLabels;                   // black
    std::vector<GraphText> yLabels;                   // black
    std::optional<GraphText> axisTitle;               // bold
    std::optional<GraphPoint> verticalCaption;        // top-left of the "DEMANDA" picture
    std::vector<GraphSeries> series;
    std::vector<GraphLegend> legends;
    std::optional<GraphText> coefficients;
};

struct DemandGraphInput {
    std::vector<Observacion> observations;  // rows 1 to n, table order
    bool instrument = false;
    std::string name;                             // the instrument's name as typed
    std::optional<ResultadoEstimacion> estimate;  // the last estimation, when the flag is set
    core::NumberSeparators separators;
};

struct RevenueGraphInput {
    std::vector<Observacion> observations;
    bool instrument = false;
    std::string name;
    double price = 0;     // P
    double unitCost = 0;  // c
    core::NumberSeparators separators;
};

// With fewer than two observations, or when Xmax ≤ 0 or Ymax ≤ 0, only the frame and the grid.
DemandGraphLayout buildDemandGraph(const DemandGraphInput& input, double width, double height);
DemandGraphLayout buildRevenueGraph(const RevenueGraphInput& input, double width, double height);

// The layout as a drawing: a white area; the grey frame, grid and ticks (width 1); the labels in
// Arial 8 points, black; the "DEMANDA" caption written upwards, Arial 8.25 bold, centred in a white
// box; each series as a dot at its first point and a line through the others (width 2); the
// legends with their sample lines; the coefficients.
core::GraphScene demandGraphScene(const DemandGraphLayout& layout);

// The drawing saved as a picture: as on screen, but the coefficient of determination written
// "R²", which the window's classic line writes "R2".
core::GraphScene savedDemandGraphScene(DemandGraphLayout layout);

// "PRECIO", or the instrument's trimmed name in capitals.
std::string axisTitle(bool instrument, const std::string& name);

}  // namespace vendora::demand

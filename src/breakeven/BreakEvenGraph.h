// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break-even graph: revenue, total costs, fixed costs and profit against the quantity, with
// the plot frame, the ticks, the value labels, the legend and the dashed zero line, laid out in
// twips on a light yellow area of W × H twips (origin top left, y downwards).
//
// Plot frame: L = 870, R = W − 400, T = 500, B = H − 500. Points: x(Q) = L + (R − L)·Q/(Qmax − Qmin),
// y(V) = B − (B − T)·(V − Ymin)/(Ymax − Ymin).

#include "breakeven/BreakEven.h"
#include "core/GraphScene.h"
#include "core/NumberText.h"

#include <string>

namespace vendora::breakeven {

inline constexpr core::SceneColour kGraphBackground{255, 255, 192};
inline constexpr core::SceneColour kFrameGrey{128, 128, 128};
inline constexpr core::SceneColour kEmptyFrameGrey{192, 192, 192};

struct PlotFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
};
PlotFrame plotFrame(double width, double height);

// A value label: the pattern " #,###,##0", then right-aligned in a field of 10 characters; a
// figure longer than the field in the short form "4,29E+09".
std::string graphLabel(double value, const core::NumberSeparators& separators);

// The graph of `result` on an area of `width` × `height` twips; without an accepted result, the
// empty plot frame in light grey.
core::GraphScene breakEvenGraph(double width, double height, const BreakEvenResult* result,
                                const core::NumberSeparators& separators);

// The axis titles, by the top left corner of their box in twips of the area (8.25-point bold
// Arial). The window lays them over its graph as labels; a saved picture draws them itself.
struct AxisTitle {
    double left, top, width, height;
    const char* text;
};
inline constexpr AxisTitle kAxisTitles[] = {{30, 0, 1695, 225, "INGRESOS/ COSTES"},
                                            {3030, 4470, 1095, 225, "CANTIDAD"}};

// The scene with its axis titles drawn in, for a picture of the graph.
core::GraphScene withAxisTitles(core::GraphScene scene);

// The graph in words, for a reader that cannot see it: what it plots, its axes and ranges, and
// the four lines as the figures at their ends (and the break-even point where profit crosses 0).
std::string breakEvenGraphDescription(const BreakEvenResult* result, const core::NumberSeparators& separators);

}  // namespace vendora::breakeven

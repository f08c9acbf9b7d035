// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first solution the steps start from. Each rule fills the m × n grid with a plan that
// sends every available unit and meets every demand of a balanced case, using at most
// m + n − 1 cells that form no loop (each allocation closes a row or a column), so the
// stepping-stone steps can improve it as they improve the north-west corner solution.

#include "transport/TransportCase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::transport {

enum class StartMethod {
    NorthWest,  // row by row from the top left corner, whatever the costs (the classic start)
    LeastCost,  // the cheapest open route first
    Vogel,      // Vogel's approximation: the line that would lose most by missing its cheapest route
};

// A line's Vogel penalty: the difference between its two cheapest open cells, or the cost of its
// only open cell.
struct LinePenalty {
    bool row = true;  // an origin's row; else a destination's column
    int line = 0;     // numbered from 1
    double value = 0;
    bool singleCell = false;
};

// How the rule placed one allocation of units greater than 0, in the order it placed them.
struct StartPlacement {
    Cell cell;
    double units = 0;
    double supplyLeft = 0;  // what the origin still had to send before this placement
    double demandLeft = 0;  // what the destination still had to receive
    // Least cost: the other open cells as cheap as this one (it was the first of them by rows).
    std::vector<Cell> tiedWith;
    // Vogel: the penalties of the open lines, rows first, and the one whose cheapest open cell was
    // taken (the largest, the first on ties); empty when a single row or column was left open and
    // its cells were filled cheapest first.
    std::vector<LinePenalty> penalties;
    std::optional<LinePenalty> chosenLine;
};

// Writes the first solution of `method` into the case's allocation (every cell of the m × n
// grid is written and marked as set) and returns how it placed each allocation.
std::vector<StartPlacement> startingSolution(TransportCase& transportCase, StartMethod method);

// The method's name as the window and the report give it: "Esquina noroeste", "Coste mínimo",
// "Aproximación de Vogel".
std::string startMethodName(StartMethod method);

// The CLI's spelling: "nw", "mincost", "vogel".
std::optional<StartMethod> startMethodFromOption(std::string_view option);

}  // namespace vendora::transport

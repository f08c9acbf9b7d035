// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One press of "CONTINUAR": one step from a first solution (the north-west corner one unless
// another rule is chosen) towards the cheapest one.
//
// Each step shows the current solution (number, cells, total cost), prices every empty cell by
// the stepping-stone method and then either declares the solution optimal or moves θ units along
// the loop of the most improving cell; the next step shows the moved solution.

#include "core/NumberText.h"
#include "transport/StartingSolution.h"
#include "transport/TransportCase.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::transport {

inline constexpr const char* kOptimalMessage = "SOLUCION OPTIMA  ";

// An empty cell priced on the step's basis: its improvement index and its loop (the cell first,
// then alternately a cell that gives units and one that receives them).
struct PricedCell {
    Cell cell;
    double index = 0;
    std::vector<Cell> loop;
    double theta = 0;        // the units a move around the loop could carry: the least on its giving cells
    bool zeroIndex = false;  // the index is 0 within the rounding tolerance
};

// A move of zero units made inside a step: the entering cell's loop gave through a basic cell
// holding 0 units, which left the basis in exchange without changing the solution.
struct ZeroMove {
    Cell entering;
    double index = 0;
    bool firstImproving = false;  // chosen as the first improving cell by rows (after a zero move)
    std::vector<Cell> loop;
    Cell leaving;
};

struct StepResult {
    // An unbalanced case is refused with the balance message; nothing below is set then and the
    // case is left as it was.
    std::optional<std::string> refusal;

    int solutionNumber = 0;
    std::string heading;  // "Solución nº 3 COSTE TOTAL:"
    double cost = 0;      // of the solution shown
    Table allocation{};   // the solution shown (the case then holds the moved one)
    Table indices{};      // improvement index of every empty cell, 0 for basic cells
    bool optimal = false;
    std::string message;  // kOptimalMessage or "Mejora posible: pasar … unidades por la casilla p:q"
    std::optional<Cell> entering;
    std::optional<double> theta;  // units moved
    std::vector<Cell> loop;       // entering cell first; empty when optimal
    // The rule of the first solution when this step built one (the first step, or a step after
    // the quantities changed); nothing when it went on from the previous step's move.
    std::optional<StartMethod> startedFrom;
    // How the first solution was placed, when this step built one.
    std::vector<StartPlacement> placements;

    // What the explanation and the report tell: the cells of the basis the indices were computed
    // on (the allocated cells and, in a degenerate solution, the cells of zero units that complete
    // it), every empty
    // cell of it priced with its loop (row-major order), the zero moves made before, how the
    // entering cell was chosen, the cells the move empties and the cost after the move.
    CellFlags basis{};
    std::vector<PricedCell> priced;
    std::vector<ZeroMove> zeroMoves;
    bool enteredFirstImproving = false;  // after a zero move: the first improving cell by rows
    std::vector<Cell> tiedEntering;      // other cells with the entering cell's index
    std::vector<Cell> leaving;           // giving cells holding exactly θ: they end empty
    double movedCost = 0;                // total cost of the moved solution
};

// `start` is the rule of the first solution, used while the case has none to improve.
StepResult Calcular(TransportCase& transportCase, const core::NumberSeparators& separators,
                    StartMethod start = StartMethod::NorthWest);

// "Solución nº 1 COSTE TOTAL:"
std::string solutionHeading(int solutionNumber);

// A cell's allocation caption: the plain number when it is greater than 0, else empty.
std::string allocationCaption(double units, const core::NumberSeparators& separators);

// "Mejora posible: pasar 600 unidades por la casilla 1:5"
std::string improvementMessage(double theta, Cell entering, const core::NumberSeparators& separators);

}  // namespace vendora::transport

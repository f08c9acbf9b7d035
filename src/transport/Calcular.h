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

struct StepResult {
    // An unbalanced case is refused with the balance message; nothing below is set then and the
    // case is left as it was.
    std::optional<std::string> refusal;

    int solutionNumber = 0;
    std::string heading;  // "Solución nº 3 COSTE TOTAL:"
    double cost = 0;      // of the solution shown
    Table allocation{};   // the solution shown (the case then holds the moved one)
    Table indices{};      // improvement index of every empty cell, 0 for basic cells
    // The basis the indices were priced on: the allocated cells and, in a degenerate solution,
    // the cells of zero units that complete it.
    CellFlags basis{};
    bool optimal = false;
    std::string message;  // kOptimalMessage or "Mejora posible: pasar … unidades por la casilla p:q"
    std::optional<Cell> entering;
    std::optional<double> theta;  // units moved
    std::vector<Cell> loop;       // entering cell first; empty when optimal
    // The rule of the first solution when this step built one (the first step, or a step after
    // the quantities changed); nothing when it went on from the previous step's move.
    std::optional<StartMethod> startedFrom;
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

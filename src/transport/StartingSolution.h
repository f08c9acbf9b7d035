#pragma once
// The first solution the steps start from. Each rule fills the m × n grid with a plan that
// sends every available unit and meets every demand of a balanced case, using at most
// m + n − 1 cells that form no loop (each allocation closes a row or a column), so the
// stepping-stone steps can improve it as they improve the north-west corner solution.

#include "transport/TransportCase.h"

#include <optional>
#include <string>
#include <string_view>

namespace vendora::transport {

enum class StartMethod {
    NorthWest,  // row by row from the top left corner, whatever the costs (the classic start)
    LeastCost,  // the cheapest open route first
    Vogel,      // Vogel's approximation: the line that would lose most by missing its cheapest route
};

// Writes the first solution of `method` into the case's allocation (every cell of the m × n
// grid is written and marked as set).
void startingSolution(TransportCase& transportCase, StartMethod method);

// The method's name as the window and the report give it: "Esquina noroeste", "Coste mínimo",
// "Aproximación de Vogel".
std::string startMethodName(StartMethod method);

// The CLI's spelling: "nw", "mincost", "vogel".
std::optional<StartMethod> startMethodFromOption(std::string_view option);

}  // namespace vendora::transport

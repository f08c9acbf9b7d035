// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The case of the demand exercise as the work window holds it: the explanatory variable, the
// observation table and the boxes beside it. The window is a view of it, the .dda file reads and
// writes its variable and table, and the command line reads the same case.

#include "demand/DemandModel.h"
#include "demand/RevenueTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vendora::demand {

struct DemandCase {
    bool instrument = false;
    std::string name;             // the name box's text as typed
    std::vector<DemandRow> rows;  // rows 1 to n
    // The boxes' texts as typed. The .dda file keeps none of them, so a case read from a file
    // has them empty, as opening a file empties the boxes.
    std::array<std::string, 3> potentials;  // models 5, 6 and 7
    std::string price;                      // P, the unit price (another instrument only)
    std::string unitCost;                   // c, the unit variable cost
};

constexpr int kMaxObservations = 100;

// Each row's X and Q as the table reads them (an empty cell reads as 0), in table order.
std::vector<Observacion> valoresDeTabla(const std::vector<DemandRow>& filas);

// The market potential of a model: its own box's value (0 when empty, or for a model without one).
double potencialDe(const DemandCase& demandCase, int modelo);

// What the estimation of a model needs, or nothing when an X or Q cell is empty.
std::optional<EntradaEstimacion> entradaEstimacion(const DemandCase& demandCase, int modelo);

// The revenue, cost and profit table's input.
RevenueInput revenueInput(const DemandCase& demandCase);

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observation table as a table of results to take out of the program (clipboard, CSV, the
// command line): the variable, Q, and either the estimated demand or revenue, cost and profit.

#include "core/TextTable.h"
#include "demand/DemandCase.h"

#include <optional>

namespace vendora::demand {

// Under the estimation option the third column holds E from `estimate` at each row's X (empty
// without one); under the revenue option, revenue, cost and profit as the window computes them.
// Every figure is a number cell: X and Q as typed (an empty box an empty cell), E with two
// decimals as on screen, revenue, cost and profit with all their digits.
core::TextTable tablaDemanda(const DemandCase& demandCase, bool revenue,
                             const std::optional<ResultadoEstimacion>& estimate);

// Column 1's heading: "Precio", or the instrument's trimmed name.
std::string encabezadoVariable(const DemandCase& demandCase);

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of the transport problem explained in words, from the figures each step kept: how the
// first solution was placed, the improvement index of every empty cell with its loop, why a cell
// enters, θ and the cell that leaves, the change in cost, a move of zero units, and at the optimum
// why no cell improves and which cells lead to another plan of the same cost.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "transport/Calcular.h"
#include "transport/TransportCase.h"

#include <vector>

namespace vendora::transport {

// One step, as shown: the case gives the costs (read as they were for that step).
core::Explanation explainStep(const TransportCase& transportCase, const StepResult& step,
                              const core::NumberSeparators& separators);

// Every step in order: the paragraphs of each step one after another.
core::Explanation explainSteps(const TransportCase& transportCase, const std::vector<StepResult>& steps,
                               const core::NumberSeparators& separators);

}  // namespace vendora::transport

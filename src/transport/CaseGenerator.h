// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal transport cases for the teacher's kit: a balanced case of 3 × 3 to 4 × 5 routes with
// whole costs of 1 to 30 and quantities in tens, drawn again until it has one optimal plan only
// and the north-west corner start is not already that plan, so every student has steps to find.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "transport/Calcular.h"
#include "transport/TransportCase.h"

#include <array>
#include <vector>

namespace vendora::transport {

inline constexpr std::array<const char*, 1> kCaseKeyColumns{"coste_optimo"};

// Every press of "CONTINUAR" from the north-west corner start to the optimal plan (at most 100).
std::vector<StepResult> solveSteps(TransportCase transportCase);

// True when the last step is optimal, no empty cell of it has an index of 0 or less (the optimal
// plan is unique and not degenerate) and the first step is not optimal.
bool goodCase(const TransportCase& transportCase, const std::vector<StepResult>& steps);

// A case drawn until it is a good one.
TransportCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

// The explanation of the optimal plan, for the worked solution.
core::Explanation caseExplanation(const TransportCase& transportCase, const std::vector<StepResult>& steps);

}  // namespace vendora::transport

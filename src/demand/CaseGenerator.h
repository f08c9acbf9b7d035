// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal demand cases for the teacher's kit: 10 to 20 observations of price and quantity that
// one model fits clearly best (its Σ(Q − E)² at most 0.8 of the next model's), drawn again until
// they do. The models that need a market potential are left out: the file keeps none.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "demand/DemandCase.h"
#include "demand/DemandComparison.h"

#include <array>

namespace vendora::demand {

// The best model (0 to 7), its a and b, and its Σ(Q − E)².
inline constexpr std::array<const char*, 4> kCaseKeyColumns{"mejor_modelo", "a", "b", "sse"};
inline constexpr double kClearlyBest = 0.8;

// The eight models compared as "Comparar modelos" compares them without a potential.
ComparacionModelos compareWithoutPotential(const DemandCase& demandCase);

// True when a model fits and its SSE is at most 0.8 of every other fitted model's.
bool goodCase(const ComparacionModelos& comparison);

DemandCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

core::Explanation caseExplanation(const DemandCase& demandCase, const ComparacionModelos& comparison);

}  // namespace vendora::demand

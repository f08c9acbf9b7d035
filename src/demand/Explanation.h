// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demand fit explained in words: which model fits best by Σ(Q − E)² and why R² does not
// decide it, the fitted function read for these data, the price elasticity at the mean observed
// price (or the change in Q per unit of another instrument), and the caution against reading the
// curve outside the observed range. A model the data cannot fit says why.

#include "core/Explanation.h"
#include "demand/DemandComparison.h"

#include <string_view>

namespace vendora::demand {

// dQ/dX of the fitted model at X, from the model's own line (the same estimate as estimarEn).
double pendienteEn(const ResultadoEstimacion& resultado, double x);

// `elegido`: the model on screen (its refusal when the data cannot fit it), or null when none is
// chosen; the function read in words is that model's, else the best one's. `instrumento`: X is
// not the price but the instrument named `nombre`.
core::Explanation explicarDemanda(const ComparacionModelos& comparacion, const ResultadoEstimacion* elegido,
                                  bool instrumento, std::string_view nombre,
                                  const core::NumberSeparators& separators);

}  // namespace vendora::demand

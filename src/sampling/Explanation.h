// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample-size window's figures explained in words: the formula with the case's numbers, what
// halving the error costs, what a finite population changes and why p = 0.5 is the cautious
// choice. Built from the settled state of the window's bars.

#include "core/Explanation.h"
#include "sampling/SampleSize.h"

namespace vendora::sampling {

// Which of the window's two frames the explanation speaks of (the command line shows one).
enum class Marco { Ambos, Infinita, Finita };

core::Explanation explicarTamano(const SamplingState& state, const core::NumberSeparators& separators,
                                 Marco marco = Marco::Ambos);

}  // namespace vendora::sampling

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The perceptual map explained in words, from the correspondence analysis and its quality figures:
// how much of the association between brands and attributes the two axes show, which attributes
// and brands define each axis and on which side, the points the map shows badly, and how
// closeness on a symmetric map may and may not be read.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "positioning/CorrespondenceAnalysis.h"

#include <string>
#include <vector>

namespace vendora::positioning {

// Below this quality (cos² on axis 1 + cos² on axis 2) a point's place on the map misleads.
inline constexpr double kCalidadMinima = 0.5;

// `marcas` and `atributos` name the points of the result, as the map labels them.
core::Explanation explicarMapa(const ResultadoAnalisis& result, const std::vector<std::string>& marcas,
                               const std::vector<std::string>& atributos, const core::NumberSeparators& separators);

}  // namespace vendora::positioning

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the map's quality, as the window's panel shows it and as it is copied or saved
// as CSV: for every brand and attribute its mass, its coordinates on the two axes, its cos² on
// each axis and their sum (the quality on the map), and its contribution to each axis in percent;
// then, after an empty row, each axis's principal inertia and share of the total inertia.

#include "core/NumberText.h"
#include "core/TextTable.h"
#include "positioning/CorrespondenceAnalysis.h"

#include <string>
#include <vector>

namespace vendora::positioning {

// The points' rows have the label and eight figures.
inline constexpr int kColumnasCalidad = 9;

// `brandLabels` and `attributeLabels` name the points (one per brand and attribute of the
// result); every figure is a number cell (masses, cos² and quality to 3 decimals, coordinates to
// 4, contributions to 1, inertias to 6 and their shares to 2), which the panel shows with the
// user's decimal separator. Empty for a refused result or before any computation.
core::TextTable tablaCalidad(const ResultadoAnalisis& result, const std::vector<std::string>& brandLabels,
                             const std::vector<std::string>& attributeLabels);

// The line under the panel's table: "Ejes 1 y 2: 63,43 % + 28,46 % = 91,89 % de la inercia";
// for a refused result or before any computation, how to get one.
std::string resumenInercia(const ResultadoAnalisis& result, const core::NumberSeparators& separators);

}  // namespace vendora::positioning

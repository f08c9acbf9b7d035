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
// result); numbers are written with `separators` (no digit grouping: every figure is small).
// Empty for a refused result or before any computation.
core::TextTable tablaCalidad(const ResultadoAnalisis& result, const std::vector<std::string>& brandLabels,
                             const std::vector<std::string>& attributeLabels, const core::NumberSeparators& separators);

// The line under the panel's table: "Ejes 1 y 2: 63,43 % + 28,46 % = 91,89 % de la inercia";
// for a refused result or before any computation, how to get one.
std::string resumenInercia(const ResultadoAnalisis& result, const core::NumberSeparators& separators);

}  // namespace vendora::positioning

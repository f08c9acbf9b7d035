// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report of one quarter: 70 lines of decisions, results and accumulated results of
// the three firms, with the figures written in the user's separators.

#include "core/NumberText.h"
#include "simulator/Simulacion.h"

#include <string>
#include <vector>

namespace vendora::simulator {

// The report's lines for period p (1 ≤ p ≤ state.t), without line ends.
std::vector<std::string> informeLineas(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

// The report as one text, each line ended by CR LF, as the results output window receives it.
std::string informeTexto(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

// The period list entry of period p: "  AÑO 1 - Trimestre 2".
std::string entradaPeriodo(int p);

}  // namespace vendora::simulator

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quarter's debrief for one firm, in words and in the figures the results window shows: why its
// market share moved (its prices against the others', its share of the advertising, its points of
// sale, stock-outs and urgent purchases), what cost it the most and how its profit came about.
// It tells what happened in the game, never the model's formulas.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "simulator/Simulacion.h"

namespace vendora::simulator {

// Firm f in period p (1 ≤ p ≤ state.t). Empty when the teacher switched the explanations off.
core::Explanation explicarTrimestre(const EstadoSimulacion& state, int f, int p,
                                    const core::NumberSeparators& separators);

// The debriefs of period p for every firm a team plays, in firm order (firm 1 alone in an
// ordinary game); empty when the teacher switched the explanations off.
core::Explanation explicarEquipos(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

// The printed report of period p (informeTexto) followed by those debriefs under "Explicación:",
// wrapped to the report's width, each line ended by CR LF.
std::string informeConExplicacion(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

// The firm's part of the three firms' advertising in period p; 0 when none advertised.
double cuotaPublicidad(const EstadoSimulacion& state, int f, int p);

}  // namespace vendora::simulator

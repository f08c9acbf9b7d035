// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher of a class takes out of a game ("Modo aula", though it serves any game): every
// stored quarter's figures as a table for a spreadsheet, and the league of the three firms by the
// accumulated efficiency index.

#include "core/NumberText.h"
#include "core/TextTable.h"
#include "simulator/Simulacion.h"

#include <array>
#include <string>
#include <vector>

namespace vendora::simulator {

// One row per quarter 1..t and firm: the period, year, quarter, firm, who plays it, the two
// indices, then every figure of the results window's rows (decisions, results, indicators and
// accumulated results), money in euros and percentages as such.
core::TextTable tablaTrimestres(const EstadoSimulacion& state);

// Who plays firm f: "Equipo f" or "Sistema".
std::string jugadaPor(const EstadoSimulacion& state, int f);

// The firms in league order at period p: by accumulated revenue × accumulated profit (the order
// of the accumulated efficiency index), largest first; a tie in firm order, as EmpresaGanadora.
std::array<int, kFirms> clasificacion(const EstadoSimulacion& state, int p);

// The league table of period p as the lines the results output window prints.
std::vector<std::string> clasificacionLineas(const EstadoSimulacion& state, int p,
                                             const core::NumberSeparators& separators);
std::string clasificacionTexto(const EstadoSimulacion& state, int p, const core::NumberSeparators& separators);

}  // namespace vendora::simulator

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report of the positioning exercise, "&Imprimir": the ratings table and the
// character map in Courier New, built from the case and the stored coordinates (not from the
// windows) as a styled report, which ui::ReportPrinter prints and the command line writes as text.

#include "core/StyledReport.h"
#include "positioning/PerceptualMap.h"

#include <string>
#include <vector>

namespace vendora::positioning {

struct DatosInforme {
    std::vector<std::string> marcas;                     // the names of brands 1..p (current p)
    std::vector<std::string> cabecerasAtributos;         // "1. Hidratante", ... (current q)
    std::vector<std::vector<std::string>> valoraciones;  // q rows of p cell texts
    CoordenadasMapa coordenadas;                         // p = 0 before any computation
};

inline constexpr const char* kFuenteInforme = "Courier New";
inline constexpr const char* kLineaCredito = "Simulador de aplicaciones de marketing - Vendora";

// The report's lines, each in the size and style the course's report printed it: the title block
// bold (italic for the program's name, underlined for the exercise's), the tables at 10 points
// (8 with more than 6 brands), the map at 6.
core::StyledReport InformePosicionamiento(const DatosInforme& data);

}  // namespace vendora::positioning

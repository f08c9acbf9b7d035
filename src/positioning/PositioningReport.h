#pragma once
// The printed report of the positioning exercise: the ratings table and the character map, as
// lines of Courier New text each with its size and style, built from the case and the stored
// coordinates (not from the windows).

#include "positioning/PerceptualMap.h"

#include <string>
#include <vector>

namespace vendora::positioning {

struct LineaInforme {
    std::string texto;
    double puntos = 10;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;  // from the first non-blank character
};

struct DatosInforme {
    std::vector<std::string> marcas;                     // the names of brands 1..p (current p)
    std::vector<std::string> cabecerasAtributos;         // "1. Hidratante", ... (current q)
    std::vector<std::vector<std::string>> valoraciones;  // q rows of p cell texts
    CoordenadasMapa coordenadas;                         // p = 0 before any computation
};

inline constexpr const char* kFuenteInforme = "Courier New";
inline constexpr const char* kLineaCredito = "Simulador de aplicaciones de marketing - Vendora";

std::vector<LineaInforme> InformePosicionamiento(const DatosInforme& data);

}  // namespace vendora::positioning

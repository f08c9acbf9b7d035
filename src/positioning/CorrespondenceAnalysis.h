// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Correspondence analysis of a brands-by-attributes table of ratings, the computation behind
// "&Obtener mapa". The brand profiles give a symmetric cross-product matrix whose eigenvectors,
// found by Jacobi's method, place brands and attributes on the first two axes of a perceptual map.

#include "positioning/MapQuality.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::positioning {

inline constexpr int kMinBrands = 3;
inline constexpr int kMaxBrands = 8;
inline constexpr int kMinAttributes = 3;
inline constexpr int kMaxAttributes = 10;

inline constexpr std::string_view kFaltanDatos = "¡Faltan datos en la tabla!";
inline constexpr std::string_view kTituloAdvertencia = "ADVERTENCIA";
inline constexpr std::string_view kErrorAritmetico =
    "Se ha producido un error. Defina los atributos de los competidores.";

// n(j, i): the rating of attribute j (row) for brand i (column), rows 1..q of p values each.
using Valoraciones = std::vector<std::vector<double>>;

// A point of the map: axis 1 (horizontal) and axis 2 (vertical).
using Punto = std::array<double, 2>;

enum class Rechazo {
    Ninguno,
    FaltanDatos,      // a blank cell: beep, titled "ADVERTENCIA", focus back to the table
    ColumnaSinDatos,  // a brand whose ratings add up to 0 or less: beep
    ErrorAritmetico,  // anything else the arithmetic cannot handle: titled "ADVERTENCIA"
};

struct ResultadoAnalisis {
    Rechazo rechazo = Rechazo::Ninguno;
    std::string mensaje;  // the refusal's text
    std::string titulo;   // the refusal's message box title; empty for the application's
    bool pitido = false;  // a beep before the message

    int p = 0;
    int q = 0;
    // The non-trivial principal inertias, decreasing: min(p, q) − 1 of them. Empty when refused.
    std::vector<double> autovalores;
    // F(i, ·) for brands 1..p and G(j, ·) for attributes 1..q; all 0 when refused.
    std::vector<Punto> marcas;
    std::vector<Punto> atributos;
    // What the map shows of each point and axis (zeros when refused).
    CalidadMapa calidad;
    int rotaciones = 0;

    bool ok() const { return rechazo == Rechazo::Ninguno; }
};

// The table as typed: cells[j][i] is the text of attribute j's cell for brand i; a cell that is
// empty once trimmed is missing data. `brandNames` name the brands in the refusal of an empty column.
ResultadoAnalisis AnalizarTabla(const std::vector<std::vector<std::string>>& cells,
                                const std::vector<std::string>& brandNames);

// The same on ratings already read.
ResultadoAnalisis AnalizarCorrespondencias(const Valoraciones& n, const std::vector<std::string>& brandNames);

// Jacobi's iteration stops after this many rotations with the arithmetic error: valid tables
// need a few dozen.
inline constexpr int kMaxRotaciones = 10000;

}  // namespace vendora::positioning

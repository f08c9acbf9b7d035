#pragma once
// The two-way table of a row variable r (R = A(r) categories) by a column variable k
// (K = A(k) categories) over the N cases, and its fixed-width text report.
//
//   F(a, b)  cases whose code for r is a and for k is b; a case with an empty or out-of-range
//            code for either variable is left out
//   RT(a) = Σb F(a, b),  CT(b) = Σa F(a, b),  G = Σb CT(b)
//   inside the table the percentages are column percentages, 100 · F(a, b) / CT(b); in the total
//   column they are shares of the grand total, 100 · RT(a) / G; both 0 when the base is 0.

#include "core/NumberText.h"
#include "crosstab/Database.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::crosstab {

// The refusal of "T A B U L A R", checked in this order; `fila` and `columna` are the chosen
// variables (1-based) or nothing when none is selected.
std::optional<std::string> comprobarTabulacion(int v, int n, std::optional<int> fila, std::optional<int> columna);

struct Tabulacion {
    int fila = 1, columna = 1;                                 // r and k, 1-based
    std::string textoFila, textoColumna;                       // T(r), T(k)
    std::vector<std::string> etiquetasFila, etiquetasColumna;  // L(1..R, r), L(1..K, k)
    std::vector<std::vector<int>> frecuencias;                 // F, R rows of K
    std::vector<int> totalesFila, totalesColumna;              // RT, CT
    int total = 0;                                             // G
    // The result table's texts as the grid shows them: R + 4 rows of 2K + 3 columns.
    std::vector<std::vector<std::string>> celdas;

    int categoriasFila() const { return static_cast<int>(etiquetasFila.size()); }
    int categoriasColumna() const { return static_cast<int>(etiquetasColumna.size()); }
};

// Tabulates variable `fila` against `columna` (both 1 to V, possibly the same). Percentages are
// written with "##0.0" in the separators given.
Tabulacion tabular(const BaseDatos& base, int fila, int columna, const core::NumberSeparators& separators);

// The report handed to the results output window: lines ended by CR LF. Every category column
// is 12 characters wide and starts at column 35 + 12 · (b − 1), below its label.
std::string informeTabulacion(const Tabulacion& tabla);

}  // namespace vendora::crosstab

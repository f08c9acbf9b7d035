// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-way table of a row variable r (R = A(r) categories) by a column variable k
// (K = A(k) categories) over the N cases, and its fixed-width text report.
//
//   F(a, b)  cases whose code for r is a and for k is b; a case with an empty or out-of-range
//            code for either variable is left out
//   RT(a) = Σb F(a, b),  CT(b) = Σa F(a, b),  G = Σb CT(b)
//   inside the table the percentages are column percentages, 100 · F(a, b) / CT(b); in the total
//   column they are shares of the grand total, 100 · RT(a) / G; both 0 when the base is 0. On
//   request they are row percentages (100 · F / RT, the total row then holding CT / G) or shares
//   of the grand total everywhere.
//
// Beside the table, the chi-square test of independence of F (core/ChiSquare.h), written
// once as text lines that the window, the report and the CLI all show.

#include "core/ChiSquare.h"
#include "core/NumberText.h"
#include "core/TextTable.h"
#include "crosstab/Database.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::crosstab {

// The refusal of "T A B U L A R", checked in this order; `fila` and `columna` are the chosen
// variables (1-based) or nothing when none is selected.
std::optional<std::string> comprobarTabulacion(int v, int n, std::optional<int> fila, std::optional<int> columna);

// What the percentages of the table are shares of.
enum class Porcentajes { Columna, Fila, Total };

struct Tabulacion {
    int fila = 1, columna = 1;                                 // r and k, 1-based
    std::string textoFila, textoColumna;                       // T(r), T(k)
    std::vector<std::string> etiquetasFila, etiquetasColumna;  // L(1..R, r), L(1..K, k)
    std::vector<std::vector<int>> frecuencias;                 // F, R rows of K
    std::vector<int> totalesFila, totalesColumna;              // RT, CT
    int total = 0;                                             // G
    Porcentajes porcentajes = Porcentajes::Columna;
    // The result table's texts as the grid shows them: R + 4 rows of 2K + 3 columns.
    std::vector<std::vector<std::string>> celdas;

    core::ChiSquareTest prueba;
    // The test as text: the figures' line, then the notes (rows or columns left out, a doubtful
    // approximation), or the reason there is no test.
    std::vector<std::string> textoPrueba;
    // Expected counts and adjusted residuals as shown, R rows of K texts; empty for the cells of
    // a row or column left out of the test. A residual beyond ±1.96 is marked with "*".
    std::vector<std::vector<std::string>> textoEsperadas, textoResiduos;
    // The result table in the shape of `celdas` with, in place of each frequency and percentage,
    // the expected count and the adjusted residual ("Esperada", "Residuo" in row 2); the totals
    // keep their frequencies.
    std::vector<std::vector<std::string>> celdasResiduos;

    int categoriasFila() const { return static_cast<int>(etiquetasFila.size()); }
    int categoriasColumna() const { return static_cast<int>(etiquetasColumna.size()); }
};

// Tabulates variable `fila` against `columna` (both 1 to V, possibly the same). Percentages are
// written with "##0.0" in the separators given.
Tabulacion tabular(const BaseDatos& base, int fila, int columna, const core::NumberSeparators& separators,
                   Porcentajes porcentajes = Porcentajes::Columna);

// The test's p as shown: "p = 0,0123", or "p < 0,0001" below that.
std::string textoP(double p, const core::NumberSeparators& separators);

// The captions of the choice of percentages, in the order of Porcentajes.
const std::vector<std::string>& nombresPorcentajes();

// Whether a residual lies beyond ±1.96 (a cell that departs from independence at the 5 % level).
bool residuoSenalado(double residuo);

// The result table taken out of the program (clipboard, CSV, the command line) in the grid's
// layout, with its percentages (one decimal) or with the expected counts and adjusted residuals
// (two decimals; a cell left out of the test empty, no "*": the note says where the bound lies),
// all of them number cells; then the kind of percentages when not the column's, the test's
// heading row and figures (p to four significant digits) and its notes, or why there is no test.
core::TextTable tablaResultados(const Tabulacion& tabla, bool residuos = false);

// The report handed to the results output window: lines ended by CR LF. Every category column
// is 12 characters wide and starts at column 35 + 12 · (b − 1), below its label. The test's lines
// follow the table after an empty line (and the kind of percentages, when not the column's).
std::string informeTabulacion(const Tabulacion& tabla);

}  // namespace vendora::crosstab

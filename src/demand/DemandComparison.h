// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Comparar modelos": the eight demand models fitted to the same observations, side by side.
//
// Each model's own R² is measured on the scale its line was fitted on (ln Q for the power and
// exponential models, ln(w/(1 − w)) for the logistic...), so two models' R² do not compare. The
// sum of squared errors on Q itself, SSE = Σ(Q − E)², does: the best model is the one with the
// smallest SSE. A model the data cannot fit keeps its refusal as its reason.

#include "core/TextTable.h"
#include "demand/DemandCase.h"

#include <array>
#include <string>
#include <vector>

namespace vendora::demand {

struct ModeloComparado {
    ResultadoEstimacion resultado;  // its refusal, when the data cannot fit the model
    double sse = 0;                 // Σ(Q − E)² over the observations, when fitted
    bool mejor = false;
};

struct ComparacionModelos {
    std::array<ModeloComparado, kModelCount> modelos;  // in model order
    int mejor = -1;                                    // the model with the smallest SSE; -1 when none fits
};

// The potentials of models 5, 6 and 7, from their own boxes.
std::array<double, 3> potenciales(const DemandCase& demandCase);

// Every model fitted to the pairs (table order), each of models 5 to 7 with its own potential.
ComparacionModelos compararModelos(const std::vector<Observacion>& observaciones,
                                   const std::array<double, 3>& potenciales);

// The model's short name and its function, for tables: "Lineal", "Q = a + bX".
const char* nombreModelo(int modelo);
const char* funcionModelo(int modelo);

// The comparison as a table: a heading row, then one row per model: its row number (1 to 8),
// name, function, a, b, c (quadratic only), R², SSE (headed "Σ(Q - E)²"), the figures as number
// cells to six significant digits, and "Mejor ajuste" or the reason it was not fitted.
core::TextTable tablaComparacion(const ComparacionModelos& comparacion);

inline constexpr const char* kMejorAjuste = "Mejor ajuste";
// The reason of models 5 to 7 when their potential is 0 (an empty box, no --potential).
inline constexpr const char* kFaltaPotencial = "Falta el potencial del mercado";

// A figure of the comparison (coefficient, R², SSE) as its table writes it: six significant digits.
std::string cifraComparacion(double value, const core::NumberSeparators& separators);

}  // namespace vendora::demand

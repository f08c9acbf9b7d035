// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight demand functions Q = f(X) fitted by least squares to observed pairs (X, Q), X being
// the price or another commercial instrument and Q the quantity demanded.

#include "core/NumberText.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::demand {

// The models, numbered as their option buttons.
enum ModeloDemanda {
    kLineal = 0,                 // Q = a + bX
    kCuadratica = 1,             // Q = a + bX + cX²
    kLogaritmica = 2,            // Q = a + b·ln X
    kPotencia = 3,               // Q = a·X^b
    kExponencial = 4,            // Q = a·e^(bX)
    kExponencialModificada = 5,  // Q = P·(1 − e^(−bX))
    kLogistica = 6,              // Q = P / (1 + e^(−(a + bX)))
    kGompertz = 7,               // Q = P·a^(b^X)
};
constexpr int kModelCount = 8;

// The option's caption and the small texts drawn after it as exponents, and the graph's title;
// `spoken` is the whole formula as a screen reader says it, exponents included.
struct ModelInfo {
    const char* caption;
    std::vector<const char*> exponents;
    const char* title;
    bool usesPotential;
    const char* spoken;
};
const ModelInfo& modelInfo(int model);

struct Observacion {
    double x = 0;
    double q = 0;
};

struct EntradaEstimacion {
    int modelo = kLineal;
    std::vector<Observacion> observaciones;  // in table order
    double potencial = 0;                    // P, read by models 5, 6 and 7
};

struct ResultadoEstimacion {
    int modelo = kLineal;

    // A refusal: its text, and whether the caller clears the chosen model option (the potential
    // was the fault, so clicking the option again after correcting it estimates again).
    std::string rechazo;
    bool limpiarOpcion = false;
    bool ok() const { return rechazo.empty(); }

    std::string titulo;
    double a = 0, b = 0, c = 0;  // c: quadratic only
    double r2 = 0;
    double potencial = 0;

    // The pairs in working order (ascending X, equal X in table order), the table index of each,
    // and the estimated demand E of each.
    std::vector<double> x;
    std::vector<double> q;
    std::vector<int> orden;
    std::vector<double> e;

    // The fitted line on the model's own scale: v = alpha + beta·u. The estimates are computed
    // from it rather than from a and b, which can underflow or lose digits (a = e^(−e^alpha)).
    double alpha = 0, beta = 0;
    // Quadratic: Q = q0 + q1·t + q2·t² on t = (X − centre) / scale, the well-conditioned form.
    double centre = 0, scale = 1, q0 = 0, q1 = 0, q2 = 0;
};

// Fits the chosen model. The caller has ensured there is no empty X or Q cell among the rows.
ResultadoEstimacion EstimarDemanda(const EntradaEstimacion& entrada);

// The model's estimate formula at X (the value the table shows beside each row).
double estimarEn(const ResultadoEstimacion& resultado, double x);
// The estimate column's text at X, as the window's table and the CLI show it: "#######0.00".
std::string textoEstimacion(const ResultadoEstimacion& resultado, double x, const core::NumberSeparators& separators);

// Headings of the observation table's columns the window and the CLI share.
inline constexpr const char* kEncabezadoPrecio = "Precio";
inline constexpr const char* kEncabezadoEstimada = "Demanda estimada (E)";
inline constexpr const char* kEncabezadoIngresos = "Ingresos (P · Q)";
inline constexpr const char* kEncabezadoCostes = "Costes  (c · Q)";
// The profit column: the instrument's own cost X is subtracted too when X is not the price.
inline const char* encabezadoBeneficios(bool instrument) {
    return instrument ? "Beneficios  (P - c)Q - X" : "Beneficios  (P - c)Q";
}

// The one-line summary of the coefficients drawn above the demand graph.
std::string TextoCoeficientes(const ResultadoEstimacion& resultado, const core::NumberSeparators& separators);

// One row of the observation table: its X and Q cells' texts as typed (and as a .dda file holds them).
struct DemandRow {
    std::string x;
    std::string q;
};

// The pairs of the rows, or nothing when an X or Q cell is empty after trimming blanks.
std::optional<std::vector<Observacion>> observacionesDeTabla(const std::vector<DemandRow>& filas);

// Messages the windows and the command line share.
inline constexpr const char* kMensajeFaltanDatos = "Complete los datos que faltan";
inline constexpr const char* kMensajeInsuficientes = "Número de observaciones insuficiente";

}  // namespace vendora::demand

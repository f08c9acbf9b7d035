// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandComparison.h"

#include <cmath>

namespace vendora::demand {
namespace {

// The display text of one model: its short name and its function written as a formula.
struct ModelName {
    const char* name;
    const char* function;
};

// Indexed by model number, so kNames[m] describes model m; the order must follow the model
// constants.
const std::array<ModelName, kModelCount> kNames{{
    {"Lineal", "Q = a + bX"},
    {"Cuadrática", "Q = a + bX + cX²"},
    {"Logarítmica", "Q = a + b·ln X"},
    {"De potencia", "Q = a·X^b"},
    {"Exponencial", "Q = a·e^(bX)"},
    {"Exponencial modificada", "Q = P·(1 - e^(-bX))"},
    {"Logística", "Q = P/(1 + e^(-(a + bX)))"},
    {"De Gompertz", "Q = P·a^(b^X)"},
}};

}  // namespace

// at() throws std::out_of_range for a model number outside 0 to kModelCount − 1.
const char* nombreModelo(int modelo) {
    return kNames.at(std::size_t(modelo)).name;
}
const char* funcionModelo(int modelo) {
    return kNames.at(std::size_t(modelo)).function;
}

// Same order as the potentials array passed to compararModelos: slot m − kExponencialModificada
// belongs to model m.
std::array<double, 3> potenciales(const DemandCase& demandCase) {
    return {potencialDe(demandCase, kExponencialModificada), potencialDe(demandCase, kLogistica),
            potencialDe(demandCase, kGompertz)};
}

ComparacionModelos compararModelos(const std::vector<Observacion>& observaciones,
                                   const std::array<double, 3>& potencialesModelos) {
    ComparacionModelos comparison;
    // A single input is reused for every model: only modelo and potencial change on each pass.
    EntradaEstimacion input{kLineal, observaciones, 0};
    for (int model = 0; model < kModelCount; ++model) {
        input.modelo = model;
        // Models that use a potential read their own slot (model 7 reads index 2); all other
        // models get 0.
        input.potencial =
            modelInfo(model).usesPotential ? potencialesModelos[std::size_t(model - kExponencialModificada)] : 0;
        ModeloComparado& entry = comparison.modelos[std::size_t(model)];
        // An empty potential box (or no --potential) is a potential not given, not one too small.
        if (modelInfo(model).usesPotential && input.potencial == 0) {
            // EstimarDemanda is never called for such a model. Its sse stays 0, but it can never
            // become the best, because the best test comes only after a successful fit.
            entry.resultado.rechazo = kFaltaPotencial;
            continue;
        }
        entry.resultado = EstimarDemanda(input);
        if (!entry.resultado.ok()) continue;
        const ResultadoEstimacion& fit = entry.resultado;
        double sse = 0;
        // SSE is measured on demand itself: Q = 10, 12 against E = 11, 11 gives 1 + 1 = 2.
        for (std::size_t i = 0; i < fit.q.size(); ++i) sse += (fit.q[i] - fit.e[i]) * (fit.q[i] - fit.e[i]);
        // sse is stored even when it is infinite or NaN, so the table shows it, but the best test
        // below skips it.
        entry.sse = sse;
        // Only a finite error can be the smallest; ties go to the simpler model, the lower number.
        if (std::isfinite(sse) && (comparison.mejor < 0 || sse < comparison.modelos[std::size_t(comparison.mejor)].sse))
            comparison.mejor = model;
    }
    // The flag is set only after the loop, when the final winner is known; setting it inside the
    // loop would leave earlier leaders marked as well.
    if (comparison.mejor >= 0) comparison.modelos[std::size_t(comparison.mejor)].mejor = true;
    return comparison;
}

std::string cifraComparacion(double value, const core::NumberSeparators& separators) {
    // Uses the same six-digit cell as tablaComparacion, so a figure quoted elsewhere matches the
    // table.
    return core::TableCell::significant(value, 6).shown(separators);
}

core::TextTable tablaComparacion(const ComparacionModelos& comparacion) {
    core::TextTable table;
    table.rows.push_back({"Nº", "Modelo", "Función", "a", "b", "c", "R²", "Σ(Q - E)²", "Resultado"});
    // Six significant digits: enough to tell the models apart, few enough to read across a row.
    const auto number = [](double value) { return core::TableCell::significant(value, 6); };
    for (int model = 0; model < kModelCount; ++model) {
        const ModeloComparado& entry = comparacion.modelos[std::size_t(model)];
        const ResultadoEstimacion& fit = entry.resultado;
        // Rows are counted from 1, as a reader counts them.
        core::TableRow row{core::TableCell::number(model + 1, 0), nombreModelo(model), funcionModelo(model)};
        if (!fit.ok()) {
            // An unfitted model gets five empty figure cells and then its refusal in the result
            // column, keeping the row at nine cells.
            row.insert(row.end(), {"", "", "", "", "", fit.rechazo});
        } else {
            row.insert(row.end(),
                       {number(fit.a), number(fit.b), model == kCuadratica ? number(fit.c) : core::TableCell(),
                        number(fit.r2), number(entry.sse), entry.mejor ? kMejorAjuste : ""});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vendora::demand

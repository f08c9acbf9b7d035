// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/CaseGenerator.h"

#include "demand/Explanation.h"

#include "core/NumberText.h"
#include "demand/DemandFile.h"

#include <cmath>
#include <sstream>

namespace vendora::demand {
namespace {

// The quantity of `model` at price x, with the shape's figures drawn once per case.
struct Shape {
    int model = kCuadratica;
    double a = 0, b = 0, c = 0;

    // Each formula falls as the price x rises over the drawn prices; `default` covers the
    // exponential and any other model number, so a shape always gives a quantity.
    double at(double x) const {
        switch (model) {
        case kCuadratica: return a + c * (x - b) * (x - b);
        case kLogaritmica: return a - b * std::log(x);
        case kPotencia: return a * std::pow(x, -b);
        default: return a * std::exp(-b * x);
        }
    }
};

// Each shape is anchored at highestPrice: the logarithmic, power and exponential cases give
// exactly lowestQuantity there. For example, logarithmic with b = 300 and highestPrice = 60 gives
// a = 300·ln 60 + lowestQuantity, so at x = 60 the log terms cancel.
Shape drawnShape(core::CaseRandom& random, double highestPrice) {
    Shape shape;
    shape.model = int(random.between(kCuadratica, kExponencial));
    const double lowestQuantity = double(random.between(40, 200));
    switch (shape.model) {
    case kCuadratica:
        shape.c = double(random.between(2, 8)) / 10;
        // At highestPrice the quadratic gives lowestQuantity + c·d², with d the 5 to 30 added
        // here; with c = 0.5 and d = 10 that is lowestQuantity + 50.
        shape.b = highestPrice + double(random.between(5, 30));  // the vertex beyond the prices
        shape.a = lowestQuantity;
        break;
    case kLogaritmica:
        shape.b = double(random.between(200, 600));
        shape.a = shape.b * std::log(highestPrice) + lowestQuantity;
        break;
    case kPotencia:
        shape.b = double(random.between(8, 20)) / 10;
        shape.a = lowestQuantity * std::pow(highestPrice, shape.b);
        break;
    default:
        shape.b = double(random.between(2, 8)) / 100;
        shape.a = lowestQuantity * std::exp(shape.b * highestPrice);
        break;
    }
    return shape;
}

// Draws 10 to 20 distinct prices from 5 to 60 and passes the last of them to drawnShape as
// highestPrice.
DemandCase drawnCase(core::CaseRandom& random) {
    const int n = int(random.between(10, 20));
    const std::vector<long long> prices = random.distinct(n, 5, 60);
    const Shape shape = drawnShape(random, double(prices.back()));
    DemandCase c;
    for (const long long price : prices) {
        // Up to 3 % either way: observed sales are never exactly on the curve.
        const double noise = 1 + double(random.between(-30, 30)) / 1000;
        // Rounding to whole units with a floor of 1 keeps every quantity positive.
        const double quantity = std::max(1.0, std::round(shape.at(double(price)) * noise));
        c.rows.push_back({std::to_string(price), decimalText(quantity)});
    }
    return c;
}

std::string figure(double value) {
    return core::formatNumber(value, "###,###,##0.0000", core::NumberSeparators::spanish());
}

}  // namespace

// Passes zeros as the three market potentials, so only the models that need no potential are
// fitted meaningfully.
ComparacionModelos compareWithoutPotential(const DemandCase& demandCase) {
    return compararModelos(valoresDeTabla(demandCase.rows), {0, 0, 0});
}

// A case is accepted only if it has a best model whose Σ(Q - E)² is at most kClearlyBest times
// that of every other model that fitted with a finite sum. Refused or non-finite fits cannot veto
// the case.
bool goodCase(const ComparacionModelos& comparison) {
    if (comparison.mejor < 0) return false;
    const double best = comparison.modelos[std::size_t(comparison.mejor)].sse;
    for (int model = 0; model < kModelCount; ++model) {
        const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
        if (model == comparison.mejor || !entry.resultado.ok() || !std::isfinite(entry.sse)) continue;
        if (best > kClearlyBest * entry.sse) return false;
    }
    return true;
}

// Redraws until a case passes goodCase; there is no limit on attempts.
DemandCase drawCase(core::CaseRandom& random) {
    for (;;) {
        DemandCase c = drawnCase(random);
        if (goodCase(compareWithoutPotential(c))) return c;
    }
}

// Builds the exercise text, the data table, the worked solution and the answer key from one drawn
// case.
core::PersonalCase personalCase(core::CaseRandom& random) {
    const DemandCase c = drawCase(random);
    // The comparison is run again on the accepted case. Its best index is non-negative because
    // goodCase refuses any case without a best model.
    const ComparacionModelos comparison = compareWithoutPotential(c);
    const ModeloComparado& best = comparison.modelos[std::size_t(comparison.mejor)];

    core::PersonalCase result;
    std::ostringstream file;
    writeDemandFile(file, c);
    result.caseFile = file.str();
    result.task = "Estas " + std::to_string(c.rows.size()) +
                  " observaciones recogen las ventas (Q) de un producto a distintos precios (X). Ajuste los "
                  "modelos de demanda que no necesitan potencial de mercado (del 0 al 4), compárelos por la "
                  "suma de los cuadrados de los errores Σ(Q - E)² y dé el número del modelo que mejor se "
                  "ajusta, sus coeficientes a y b y su Σ(Q - E)².";
    result.data.rows.push_back({kEncabezadoPrecio, "Cantidad (Q)"});
    for (const DemandRow& row : c.rows) result.data.rows.push_back({row.x, row.q});

    std::string& s = result.solution;
    s += "Comparación de modelos (Σ(Q - E)²):\n";
    for (int model = 0; model < kModelCount; ++model) {
        const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
        // A refused model shows its refusal text instead of a sum.
        s += "  " + std::to_string(model) + ". " + nombreModelo(model) + " (" + funcionModelo(model) +
             "): " + (entry.resultado.ok() ? figure(entry.sse) : entry.resultado.rechazo) +
             (entry.mejor ? std::string("  ") + kMejorAjuste : "") + "\n";
    }
    s += "Mejor modelo: " + std::to_string(comparison.mejor) + ". " + nombreModelo(comparison.mejor) + "\n";
    s += TextoCoeficientes(best.resultado, core::NumberSeparators::spanish()) + "\n";
    s += "a = " + figure(best.resultado.a) + "\n";
    s += "b = " + figure(best.resultado.b) + "\n";
    // Only the quadratic has a third coefficient.
    if (comparison.mejor == kCuadratica) s += "c = " + figure(best.resultado.c) + "\n";
    s += "Σ(Q - E)² = " + figure(best.sse) + "\n";
    result.explanation = caseExplanation(c, comparison);
    // The key holds the best model's number, its a and b, and its Σ(Q - E)², in that order.
    result.key = {double(comparison.mejor), best.resultado.a, best.resultado.b, best.sse};
    return result;
}

core::Explanation caseExplanation(const DemandCase& c, const ComparacionModelos& comparison) {
    // With no best model, the explanation is built from a null result.
    const ResultadoEstimacion* best =
        comparison.mejor < 0 ? nullptr : &comparison.modelos[std::size_t(comparison.mejor)].resultado;
    return explicarDemanda(comparison, best, c.instrument, c.name, core::NumberSeparators::spanish());
}

}  // namespace vendora::demand

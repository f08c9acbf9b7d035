// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Explanation.h"

#include <cmath>
#include <numeric>

namespace vendora::demand {

// Each model's derivative is given in closed form, and several cases reuse e, the estimate at x.
// Example: a quadratic with b = −3 and c = 0.1 at x = 10 gives −3 + 2·0.1·10 = −1.
double pendienteEn(const ResultadoEstimacion& r, double x) {
    const double e = estimarEn(r, x);
    switch (r.modelo) {
    case kLineal: return r.b;
    case kCuadratica: return r.b + 2 * r.c * x;
    // At x = 0 this division gives a non-finite slope, and slopeParagraph then drops its
    // paragraph.
    case kLogaritmica: return r.b / x;
    case kPotencia: return r.b * e / x;
    case kExponencial: return r.b * e;
    // The slope is b·(P − e), which shrinks towards 0 as the estimate nears the potential.
    case kExponencialModificada: return r.b * (r.potencial - e);
    // This is largest in size where e = P/2, the middle of the S.
    case kLogistica: return r.b * e * (1 - e / r.potencial);
    // Q = P·a^(b^X) with ln a = −e^alpha and ln b = beta.
    case kGompertz: return -e * r.beta * std::exp(r.alpha + r.beta * x);
    }
    // This is reached only for a `modelo` outside the eight cases.
    return 0;
}

namespace {

// Writer formats every figure with the caller's separators; it only holds a reference, so the
// separators must outlive it, as they do inside explicarDemanda.
class Writer {
public:
    explicit Writer(const core::NumberSeparators& separators) : separators_(separators) {}
    // Coefficients as the graph's summary writes them.
    std::string coefficient(double value) const { return core::formatNumber(value, "#########0.0###", separators_); }
    std::string r2(double value) const { return core::formatNumber(value, "##0.0#####", separators_); }
    std::string figure(double value) const { return cifraComparacion(value, separators_); }
    std::string twoDecimals(double value) const { return core::formatNumber(value, "#,##0.00", separators_); }
    std::string plain(double value) const { return core::plainNumber(value, separators_); }

private:
    const core::NumberSeparators& separators_;
};

// It wraps the model's name in guillemets for use inside the sentences.
std::string named(int model) {
    return std::string("«") + nombreModelo(model) + "»";
}

// It builds one sentence per model. The quadratic and the last three models write their own
// opening, because they list c or the potential P instead of only a and b.
std::string functionInWords(const ResultadoEstimacion& r, const std::string& x, const Writer& w) {
    const std::string a = w.coefficient(r.a);
    const std::string b = w.coefficient(r.b);
    const std::string head = "La función ajustada, " + std::string(funcionModelo(r.modelo)) + " con a = " + a +
                             " y b = " + b;
    switch (r.modelo) {
    case kLineal:
        return head + ", es una recta: cada unidad más de " + x + " cambia la demanda estimada en " + b +
               " unidades, sea cual sea " + x + ".";
    case kCuadratica: {
        std::string text = "La función ajustada, " + std::string(funcionModelo(r.modelo)) + " con a = " + a +
                           ", b = " + b + " y c = " + w.coefficient(r.c) +
                           ", es una parábola: el efecto de cada unidad más de " + x + " (la pendiente, b + 2cX) " +
                           "cambia con " + x + ".";
        // With c = 0 there is no vertex and the sentence stops. Example: b = 6 and c = −0.5 give X
        // = −6 / (2·−0.5) = 6, a maximum because c < 0.
        if (r.c != 0)
            text += std::string(" Tiene su ") + (r.c < 0 ? "máximo" : "mínimo") + " en " + x + " = " +
                    w.coefficient(-r.b / (2 * r.c)) + "; a un lado de ese punto la demanda estimada sube con " + x +
                    " y al otro baja.";
        return text;
    }
    case kLogaritmica:
        return head + ": cada vez que " + x + " aumenta un 1 %, la demanda estimada cambia en unas b / 100 = " +
               w.coefficient(r.b / 100) + " unidades, así que cada unidad más de " + x +
               " pesa menos cuanto mayor es " + x + ".";
    case kPotencia:
        return head + ", tiene elasticidad constante, igual a b: un 1 % más de " + x +
               " cambia la demanda estimada en un " + b + " % aproximadamente, en cualquier punto de la curva.";
    case kExponencial:
        // The factor uses r.beta, not r.b. For example, beta = −0.05 gives e^beta ≈ 0.951, a
        // change of about −4.88 %.
        return head + ": cada unidad más de " + x + " multiplica la demanda estimada por e^b = " +
               w.coefficient(std::exp(r.beta)) + ", es decir, la cambia en un " +
               w.twoDecimals(100 * (std::exp(r.beta) - 1)) + " %, sea cual sea " + x + ".";
    case kExponencialModificada:
        return "La función ajustada, " + std::string(funcionModelo(r.modelo)) + " con el potencial P = " +
               w.plain(r.potencial) + " y b = " + b + ", " +
               (r.b > 0 ? "crece con " + x + " cada vez más despacio y se acerca al potencial sin llegar a él."
                        : "no crece hacia el potencial con b = " + b + ": describe mal estos datos.");
    case kLogistica:
        return "La función ajustada, " + std::string(funcionModelo(r.modelo)) + " con P = " + w.plain(r.potencial) +
               ", a = " + a + " y b = " + b + ", es una curva en S entre 0 y el potencial P que " +
               (r.b > 0 ? "crece" : "decrece") + " con " + x +
               (r.b != 0 ? "; cambia más deprisa donde la demanda es la mitad del potencial, en " + x + " = −a / b = " +
                               w.coefficient(-r.a / r.b) + "."
                         : ".");
    case kGompertz:
        return "La función ajustada, " + std::string(funcionModelo(r.modelo)) + " con P = " + w.plain(r.potencial) +
               ", a = " + a + " y b = " + b + ", es una curva en S asimétrica que " +
               (r.beta < 0 ? "crece con " + x + " hacia el potencial P." : r.beta > 0 ? "decrece con " + x + "."
                                                                                      : "no cambia con " + x + ".");
    }
    // A model outside the eight cases gives an empty sentence.
    return {};
}

std::string slopeParagraph(const ResultadoEstimacion& r, bool instrument, const std::string& x, const Writer& w) {
    // The slope and the elasticity are both evaluated at the mean of the observed X stored in the
    // result.
    const double mean = std::accumulate(r.x.begin(), r.x.end(), 0.0) / double(r.x.size());
    const double estimate = estimarEn(r, mean);
    const double slope = pendienteEn(r, mean);
    // When the estimate or the slope is not finite (for example the logarithmic model at a mean of
    // 0), the paragraph is dropped; the caller skips an empty string.
    if (!std::isfinite(estimate) || !std::isfinite(slope)) return {};
    // For another instrument there is no price elasticity, only the change in Q per unit of X.
    if (instrument)
        return "En torno a la media observada de " + x + " (" + w.coefficient(mean) + "), la demanda estimada es " +
               w.twoDecimals(estimate) + " y cada unidad más de " + x + " la cambia en unas " +
               w.twoDecimals(slope) + " unidades.";
    std::string text = "Elasticidad-precio en el precio medio observado (X = " + w.coefficient(mean) +
                       "), donde la demanda estimada es " + w.twoDecimals(estimate) + ": ";
    // A zero or negative estimate would make ε divide by it or flip its sign, so the sentence ends
    // here.
    if (estimate <= 0) return text + "con una demanda estimada que no es positiva, la elasticidad no tiene sentido.";
    // This is the point elasticity ε = (dQ/dX)·X/E. Example: a slope of −20 at a mean of 20 with
    // an estimate of 500 gives −0.8, inelastic.
    const double elasticity = slope * mean / estimate;
    const std::string e = w.twoDecimals(elasticity);
    const std::string magnitude = w.twoDecimals(std::fabs(elasticity));
    text += "ε = " + e + ". ";
    // The comparison is made on the two-decimal text, so any ε that prints as −1.00 (say −0.996 or
    // −1.004) is unitary before the strict < −1 test.
    if (w.twoDecimals(elasticity) == w.twoDecimals(-1.0))
        return text + "La demanda tiene elasticidad unitaria: un 1 % más de precio baja la demanda un 1 % y los "
                      "ingresos apenas cambian.";
    if (elasticity < -1)
        return text + "La demanda es elástica: un 1 % más de precio baja la demanda estimada un " + magnitude +
               " %, más que el precio, y los ingresos bajan; una pequeña bajada del precio los aumentaría.";
    if (elasticity < 0)
        return text + "La demanda es inelástica: un 1 % más de precio baja la demanda estimada solo un " + magnitude +
               " %, y los ingresos suben con una pequeña subida del precio.";
    // Only an ε of exactly 0 lands here; any positive value falls through to the last sentence.
    if (elasticity == 0) return text + "La demanda estimada no responde al precio en ese punto.";
    return text + "La demanda estimada crece con el precio, al revés de lo que se espera: revise los datos o el modelo.";
}

}  // namespace

// The paragraphs come in a fixed order: the chosen model's refusal, if any; the best model by Σ(Q
// − E)²; why R² does not decide; the function in words; the slope or elasticity; and the range
// caution.
core::Explanation explicarDemanda(const ComparacionModelos& comparacion, const ResultadoEstimacion* elegido,
                                  bool instrumento, std::string_view nombre,
                                  const core::NumberSeparators& separators) {
    core::Explanation paragraphs;
    const Writer w(separators);
    const std::string x = "X";
    // X is named as the price, the instrument's name in guillemets, or "el instrumento" when that
    // name is empty.
    const std::string meaning = instrumento ? (nombre.empty() ? std::string("el instrumento") : "«" + std::string(nombre) + "»")
                                            : std::string("el precio");

    if (elegido && !elegido->ok())
        paragraphs.push_back("El modelo " + named(elegido->modelo) + " no se puede ajustar a estos datos: «" +
                             elegido->rechazo + "».");

    std::vector<std::string> refused;
    int fitted = 0;
    int highestR2 = -1;
    // This walks every model: each refusal is collected with its reason, fits are counted, and the
    // highest R² among fitted models is tracked. On ties the earlier model stays, since only a
    // strictly greater R² replaces it.
    for (int model = 0; model < kModelCount; ++model) {
        const ModeloComparado& entry = comparacion.modelos[std::size_t(model)];
        if (!entry.resultado.ok()) {
            refused.push_back(named(model) + " (" + entry.resultado.rechazo + ")");
            continue;
        }
        ++fitted;
        if (highestR2 < 0 || entry.resultado.r2 > comparacion.modelos[std::size_t(highestR2)].resultado.r2)
            highestR2 = model;
    }
    // A negative `mejor` means no model fitted, so only the chosen model's refusal (if any) and
    // this sentence are returned.
    if (comparacion.mejor < 0) {
        paragraphs.push_back("Ninguno de los ocho modelos se puede ajustar a estos datos.");
        return paragraphs;
    }
    const int best = comparacion.mejor;
    const ModeloComparado& bestEntry = comparacion.modelos[std::size_t(best)];
    std::string choice = "De los " + std::to_string(fitted) + " modelos que se pueden ajustar, el que mejor se ajusta "
                         "es " + named(best) + " (" + funcionModelo(best) +
                         "): su suma de cuadrados de los errores, Σ(Q − E)² = " + w.figure(bestEntry.sse) +
                         ", es la menor; es decir, sus estimaciones E quedan en conjunto más cerca de la demanda "
                         "observada Q.";
    if (!refused.empty()) {
        choice += " No se pueden ajustar: ";
        // Refusals are joined with "; " and have no separator before the first.
        for (std::size_t i = 0; i < refused.size(); ++i) choice += (i ? "; " : "") + refused[i];
        choice += ".";
    }
    paragraphs.push_back(choice);

    std::string r2 = "El R² no decide entre modelos: cada uno calcula el suyo en la escala en que ajusta su recta "
                     "(ln Q en el de potencia y el exponencial, una transformación de Q y del potencial en el "
                     "exponencial modificado, el logístico y el de Gompertz), así que dos R² no se comparan; "
                     "Σ(Q − E)² mide los errores de todos sobre la misma Q.";
    // The highest R² is mentioned only when it belongs to a different model from the best by Σ(Q −
    // E)².
    if (highestR2 >= 0 && highestR2 != best) {
        const ModeloComparado& top = comparacion.modelos[std::size_t(highestR2)];
        r2 += " Aquí el de mayor R² es " + named(highestR2) + " (R² = " + w.r2(top.resultado.r2) +
              "), pero su Σ(Q − E)² = " + w.figure(top.sse) + " es mayor que la del mejor.";
    }
    // The chosen model's Σ(Q − E)² is looked up in the comparison by its model number.
    if (elegido && elegido->ok() && elegido->modelo != best)
        r2 += " El modelo elegido, " + named(elegido->modelo) + ", tiene Σ(Q − E)² = " +
              w.figure(comparacion.modelos[std::size_t(elegido->modelo)].sse) + ".";
    if (best == kCuadratica)
        r2 += " Ojo: el cuadrático tiene un coeficiente más que el lineal y a los mismos datos siempre se ajusta al "
              "menos igual de bien; prefiéralo solo si su curva tiene sentido para el mercado.";
    paragraphs.push_back(r2);

    // The model read out is the chosen one when it fitted, otherwise the best one.
    const ResultadoEstimacion& shown = elegido && elegido->ok() ? *elegido : bestEntry.resultado;
    paragraphs.push_back(functionInWords(shown, x, w) + " (X es " + meaning + ".)");
    if (std::string slope = slopeParagraph(shown, instrumento, x, w); !slope.empty())
        paragraphs.push_back(std::move(slope));

    // The range's ends are the first and last X stored in the shown result.
    std::string caution = "Las observaciones van de " + x + " = " + w.plain(shown.x.front()) + " a " +
                          w.plain(shown.x.back()) +
                          ": fuera de ese intervalo la curva es una extrapolación, y ni la forma elegida ni sus "
                          "coeficientes están respaldados por los datos.";
    paragraphs.push_back(caution);
    return paragraphs;
}

}  // namespace vendora::demand

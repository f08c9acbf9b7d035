// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

namespace vendora::demand {
namespace {

constexpr const char* kInsuficientesCuadratica = "Se necesitan 3 observaciones como mínimo";
constexpr const char* kPotencialMayor = "El potencial debe ser mayor";
constexpr const char* kMensajeLogaritmo =
    "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada";
constexpr const char* kMensajePotencia =
    "No se puede calcular la potencia de un número igual o menor que 0.  Estimación cancelada";

// Cases no domain rule catches, each of which would divide by zero or take the logarithm of a
// number that is not positive.
constexpr const char* kPotencialPositivo = "El potencial del mercado debe ser positivo";
// A potential so large that Q/P vanishes beside 1 for some demand: the models' transformations
// (1 − Q/P, Q/(P − Q)) lose every figure of Q, and what is left reads as demands of 0.
constexpr const char* kPotencialDesmedido =
    "El potencial del mercado es tan grande frente a las demandas que no se puede estimar la función.  "
    "Estimación cancelada";
constexpr const char* kDemandaNoPositiva =
    "No se puede calcular el logaritmo de una demanda igual o menor que 0.  Estimación cancelada";
constexpr const char* kMismaX =
    "Todas las observaciones tienen el mismo valor de X: no se puede estimar la función.  Estimación cancelada";
constexpr const char* kMismaDemanda =
    "La demanda es la misma en todas las observaciones: no se puede estimar la función.  Estimación cancelada";
constexpr const char* kTresDistintas =
    "La función cuadrática necesita al menos 3 valores distintos de X.  Estimación cancelada";
constexpr const char* kTodasXCero =
    "Todos los valores de X son 0: no se puede estimar la función.  Estimación cancelada";
constexpr const char* kTodasQCero = "Todas las demandas son 0: no se puede estimar la función.  Estimación cancelada";
constexpr const char* kDesbordamiento =
    "Los resultados de la estimación son demasiado grandes para representarlos.  Estimación cancelada";

const ModelInfo kModels[kModelCount] = {
    {"Lineal: Q = a + bX", {}, "FUNCIÓN LINEAL", false, "Lineal: Q = a + bX"},
    {"Cuadrática: Q = a + bX + cX^", {"2"}, "FUNCIÓN CUADRÁTICA", false, "Cuadrática: Q = a + bX + cX²"},
    {"Logarítmica: Q = a + bLnX", {}, "FUNCIÓN LOGARÍTMICA", false, "Logarítmica: Q = a + b por logaritmo de X"},
    {"De potencia: Q = aX^", {"b"}, "FUNCIÓN GEOMÉTRICA (de potencia)", false, "De potencia: Q = a por X elevado a b"},
    {"Exponencial: Q = ae^", {"bX"}, "FUNCIÓN EXPONENCIAL", false, "Exponencial: Q = a por e elevado a bX"},
    {"Exponencial modificada: Q = a(1 - e^",
     {"-bX", ")"},
     "FUNCIÓN EXPONENCIAL MODIFICADA",
     true,
     "Exponencial modificada: Q = a por (1 menos e elevado a menos bX)"},
    {"Logística: Q = P/(1 + e^",
     {"-(a + bX)", ")"},
     "FUNCIÓN LOGÍSTICA",
     true,
     "Logística: Q = P entre (1 más e elevado a menos (a + bX))"},
    {"De Gompertz: Q = P^",
     {"a^", "b^", "X"},
     "FUNCIÓN DE GOMPERTZ",
     true,
     "De Gompertz: Q = P elevado a (a elevado a (b elevado a X))"},
};

bool allEqual(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The mean, corrected by a second pass over the deviations so that large values with small
// spreads (X = 100000000.1, .2, .3) keep their digits.
double mean(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double m = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double correction = 0;
    for (double v : values) correction += v - m;
    return m + correction / n;
}

// The straight line v = alpha + beta·u by least squares, on deviations from the means:
//   Sxx = Σ(u − ū)², Syy = Σ(v − v̄)², Sxy = Σ(u − ū)(v − v̄),
//   beta = Sxy / Sxx, alpha = v̄ − beta·ū, r = Sxy / (√Sxx·√Syy), R2 = r².
// The one-pass form Suu − Su²/n cancels catastrophically on real data; this one does not.
struct LineFit {
    const char* refusal = nullptr;
    double alpha = 0, beta = 0, r2 = 0;
};

LineFit fitLine(const std::vector<double>& u, const std::vector<double>& v) {
    LineFit fit;
    if (allEqual(u)) {
        fit.refusal = kMismaX;
        return fit;
    }
    if (allEqual(v)) {
        fit.refusal = kMismaDemanda;
        return fit;
    }
    const double mu = mean(u);
    const double mv = mean(v);
    double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double du = u[i] - mu;
        const double dv = v[i] - mv;
        sxx += du * du;
        syy += dv * dv;
        sxy += du * dv;
    }
    if (!std::isfinite(sxx) || !std::isfinite(syy) || !std::isfinite(sxy)) {
        fit.refusal = kDesbordamiento;
        return fit;
    }
    // Distinct values whose deviations underflow when squared.
    if (sxx == 0) {
        fit.refusal = kMismaX;
        return fit;
    }
    if (syy == 0) {
        fit.refusal = kMismaDemanda;
        return fit;
    }
    fit.beta = sxy / sxx;
    fit.alpha = mv - fit.beta * mu;
    const double r = sxy / std::sqrt(sxx) / std::sqrt(syy);
    fit.r2 = std::clamp(r * r, 0.0, 1.0);
    return fit;
}

// Q = a + bX + cX², fitted on t = (X − x̄) / s with s the largest |X − x̄|, so that the columns
// 1, t, t² are of the same size; the fit is a QR factorisation by modified Gram–Schmidt, which
// never forms the ill-conditioned normal equations.
struct QuadraticFit {
    const char* refusal = nullptr;
    double centre = 0, scale = 1, q0 = 0, q1 = 0, q2 = 0;
};

QuadraticFit fitQuadratic(const std::vector<double>& x, const std::vector<double>& q) {
    QuadraticFit fit;
    std::vector<double> distinct = x;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() < 3) {
        fit.refusal = kTresDistintas;
        return fit;
    }
    if (allEqual(q)) {
        fit.refusal = kMismaDemanda;
        return fit;
    }
    const std::size_t n = x.size();
    fit.centre = mean(x);
    fit.scale = 0;
    for (double v : x) fit.scale = std::max(fit.scale, std::fabs(v - fit.centre));
    if (!std::isfinite(fit.centre) || !std::isfinite(fit.scale)) {
        fit.refusal = kDesbordamiento;
        return fit;
    }

    std::vector<double> col[3] = {std::vector<double>(n, 1.0), std::vector<double>(n), std::vector<double>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = (x[i] - fit.centre) / fit.scale;
        col[1][i] = t;
        col[2][i] = t * t;
    }
    std::vector<double> y = q;
    double r[3][3] = {};
    double z[3] = {};
    const auto dot = [n](const std::vector<double>& a, const std::vector<double>& b) {
        double s = 0;
        for (std::size_t i = 0; i < n; ++i) s += a[i] * b[i];
        return s;
    };
    for (int k = 0; k < 3; ++k) {
        const double norm = std::sqrt(dot(col[k], col[k]));
        if (!std::isfinite(norm)) {
            fit.refusal = kDesbordamiento;
            return fit;
        }
        if (!(norm > 0)) {
            fit.refusal = kTresDistintas;
            return fit;
        }
        r[k][k] = norm;
        for (double& v : col[k]) v /= norm;
        for (int j = k + 1; j < 3; ++j) {
            r[k][j] = dot(col[k], col[j]);
            for (std::size_t i = 0; i < n; ++i) col[j][i] -= r[k][j] * col[k][i];
        }
        z[k] = dot(col[k], y);
        for (std::size_t i = 0; i < n; ++i) y[i] -= z[k] * col[k][i];
    }
    fit.q2 = z[2] / r[2][2];
    fit.q1 = (z[1] - r[1][2] * fit.q2) / r[1][1];
    fit.q0 = (z[0] - r[0][1] * fit.q1 - r[0][2] * fit.q2) / r[0][0];
    return fit;
}

ResultadoEstimacion refuse(ResultadoEstimacion result, const char* text, bool clearOption = false) {
    result.rechazo = text;
    result.limpiarOpcion = clearOption;
    return result;
}

}  // namespace

const ModelInfo& modelInfo(int model) {
    return kModels[std::clamp(model, 0, kModelCount - 1)];
}

double estimarEn(const ResultadoEstimacion& r, double x) {
    switch (r.modelo) {
    case kLineal: return r.a + r.b * x;
    case kCuadratica: {
        const double t = (x - r.centre) / r.scale;
        return r.q0 + r.q1 * t + r.q2 * t * t;
    }
    case kLogaritmica: return r.a + r.b * std::log(x);
    case kPotencia: return std::exp(r.alpha + r.beta * std::log(x));  // a·X^b
    case kExponencial: return std::exp(r.alpha + r.beta * x);         // a·e^(bX)
    case kExponencialModificada: return r.a * -std::expm1(-r.b * x);  // a(1 − e^(−bX))
    case kLogistica: return r.potencial / (1 + std::exp(-(r.a + r.b * x)));
    case kGompertz: return r.potencial * std::exp(-std::exp(r.alpha + r.beta * x));  // P·a^(b^X)
    default: return 0;
    }
}

namespace {

// Why a pair lies outside the model's domain, or nothing.
const char* domainRefusal(int model, double x, double q) {
    switch (model) {
    case kLogaritmica: return x <= 0 ? kMensajeLogaritmo : nullptr;
    case kPotencia:
        if (x <= 0) return kMensajePotencia;
        return q <= 0 ? kDemandaNoPositiva : nullptr;
    case kExponencial:
    case kLogistica:
    case kGompertz: return q <= 0 ? kMensajePotencia : nullptr;
    default: return nullptr;
    }
}

// The quadratic model, fitted on t = (X − m) / s and brought back to X; R2 on the untransformed Q.
const char* fitQuadraticModel(ResultadoEstimacion& result) {
    const std::vector<double>& xs = result.x;
    const std::vector<double>& qs = result.q;
    const QuadraticFit fit = fitQuadratic(xs, qs);
    if (fit.refusal) return fit.refusal;
    result.centre = fit.centre;
    result.scale = fit.scale;
    result.q0 = fit.q0;
    result.q1 = fit.q1;
    result.q2 = fit.q2;
    // Back from t = (X − m) / s to X: Q = q0 + q1·t + q2·t².
    const double m = fit.centre;
    const double s = fit.scale;
    result.c = fit.q2 / (s * s);
    result.b = fit.q1 / s - 2 * fit.q2 * m / (s * s);
    result.a = fit.q0 - fit.q1 * m / s + fit.q2 * (m / s) * (m / s);
    for (double x : xs) result.e.push_back(estimarEn(result, x));
    // R2 = 1 − SSE/SST on the untransformed Q.
    const double mq = mean(qs);
    double sse = 0, sst = 0;
    for (std::size_t i = 0; i < qs.size(); ++i) {
        sse += (qs[i] - result.e[i]) * (qs[i] - result.e[i]);
        sst += (qs[i] - mq) * (qs[i] - mq);
    }
    if (sst == 0) return kMismaDemanda;
    result.r2 = std::clamp(1 - sse / sst, 0.0, 1.0);
    return nullptr;
}

// y = ln((P − Q)/P) = −b·X, a line through the origin:
//   b = −Σ(X·y) / ΣX², r = b·√ΣX² / √Σy², R2 = r².
const char* fitModifiedExponential(ResultadoEstimacion& result) {
    const std::vector<double>& xs = result.x;
    const std::vector<double>& qs = result.q;
    const double potential = result.potencial;
    if (std::all_of(xs.begin(), xs.end(), [](double v) { return v == 0; })) return kTodasXCero;
    if (std::all_of(qs.begin(), qs.end(), [](double v) { return v == 0; })) return kTodasQCero;
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double y = std::log1p(-qs[i] / potential);
        sxx += xs[i] * xs[i];
        sxy += xs[i] * y;
        syy += y * y;
    }
    if (!std::isfinite(sxx) || !std::isfinite(sxy) || !std::isfinite(syy)) return kDesbordamiento;
    if (sxx == 0) return kTodasXCero;
    if (syy == 0) return kTodasQCero;
    result.a = potential;
    result.b = -sxy / sxx;
    const double r = result.b * std::sqrt(sxx) / std::sqrt(syy);
    result.r2 = std::clamp(r * r, 0.0, 1.0);
    for (double x : xs) result.e.push_back(estimarEn(result, x));
    return nullptr;
}

// The pair (u, v) a model is a straight line v = α + β·u in.
std::pair<double, double> linearised(int model, double x, double q, double potential) {
    switch (model) {
    case kLogaritmica: return {std::log(x), q};
    case kPotencia: return {std::log(x), std::log(q)};
    case kExponencial: return {x, std::log(q)};
    // ln(w / (1 − w)) with w = Q/P, written as ln(Q / (P − Q)).
    case kLogistica: return {x, std::log(q) - std::log(potential - q)};
    case kGompertz: return {x, std::log(std::log(potential) - std::log(q))};
    default: return {x, q};  // kLineal
    }
}

// The models that are straight lines once transformed, fitted by least squares on (u, v).
const char* fitLinearised(ResultadoEstimacion& result) {
    const int model = result.modelo;
    const std::size_t n = result.x.size();
    std::vector<double> u(n), v(n);
    for (std::size_t i = 0; i < n; ++i)
        std::tie(u[i], v[i]) = linearised(model, result.x[i], result.q[i], result.potencial);
    if (!std::all_of(v.begin(), v.end(), [](double value) { return std::isfinite(value); })) return kDesbordamiento;
    const LineFit fit = fitLine(u, v);
    if (fit.refusal) return fit.refusal;
    result.alpha = fit.alpha;
    result.beta = fit.beta;
    result.r2 = fit.r2;
    switch (model) {
    case kPotencia:
    case kExponencial:
        result.a = std::exp(fit.alpha);
        result.b = fit.beta;
        break;
    case kGompertz:
        result.a = std::exp(-std::exp(fit.alpha));
        result.b = std::exp(fit.beta);
        break;
    default:
        result.a = fit.alpha;
        result.b = fit.beta;
        break;
    }
    for (double x : result.x) result.e.push_back(estimarEn(result, x));
    return nullptr;
}

}  // namespace

ResultadoEstimacion EstimarDemanda(const EntradaEstimacion& entrada) {
    ResultadoEstimacion result;
    result.modelo = std::clamp(entrada.modelo, 0, kModelCount - 1);
    const int model = result.modelo;
    const double potential = entrada.potencial;
    result.potencial = potential;
    const std::size_t n = entrada.observaciones.size();

    if (n < 2) return refuse(result, kMensajeInsuficientes);
    if (model == kCuadratica && n < 3) return refuse(result, kInsuficientesCuadratica);

    // Working order: ascending X, pairs with equal X in table order.
    result.orden.resize(n);
    std::iota(result.orden.begin(), result.orden.end(), 0);
    std::stable_sort(result.orden.begin(), result.orden.end(), [&](int l, int r) {
        return entrada.observaciones[static_cast<std::size_t>(l)].x <
               entrada.observaciones[static_cast<std::size_t>(r)].x;
    });
    for (int index : result.orden) {
        result.x.push_back(entrada.observaciones[static_cast<std::size_t>(index)].x);
        result.q.push_back(entrada.observaciones[static_cast<std::size_t>(index)].q);
    }
    const std::vector<double>& xs = result.x;
    const std::vector<double>& qs = result.q;

    if (!std::all_of(xs.begin(), xs.end(), [](double v) { return std::isfinite(v); }) ||
        !std::all_of(qs.begin(), qs.end(), [](double v) { return std::isfinite(v); }) || !std::isfinite(potential))
        return refuse(result, kDesbordamiento);

    if (modelInfo(model).usesPotential) {
        if (potential <= *std::max_element(qs.begin(), qs.end())) return refuse(result, kPotencialMayor, true);
        if (model == kExponencialModificada && potential <= 0) return refuse(result, kPotencialPositivo, true);
        for (double q : qs)
            if (q > 0 && 1.0 - q / potential == 1.0) return refuse(result, kPotencialDesmedido, true);
    }

    // The model's domain, pair by pair in working order: the first pair outside it refuses.
    for (std::size_t i = 0; i < n; ++i)
        if (const char* refusal = domainRefusal(model, xs[i], qs[i])) return refuse(result, refusal);

    const char* refusal = model == kCuadratica              ? fitQuadraticModel(result)
                          : model == kExponencialModificada ? fitModifiedExponential(result)
                                                            : fitLinearised(result);
    if (refusal) return refuse(result, refusal);

    if (!allFinite({result.a, result.b, result.c, result.r2}) ||
        !std::all_of(result.e.begin(), result.e.end(), [](double value) { return std::isfinite(value); }))
        return refuse(result, kDesbordamiento);
    result.titulo = modelInfo(model).title;
    return result;
}

std::string TextoCoeficientes(const ResultadoEstimacion& r, const core::NumberSeparators& separators) {
    const auto coefficient = [&](double v) { return core::formatNumber(v, "#########0.0###", separators); };
    const std::string r2 = " R2 = " + core::formatNumber(r.r2, "##0.0#####", separators);
    if (r.modelo == kCuadratica)
        return "  a = " + coefficient(r.a) + "   " + "  b = " + coefficient(r.b) + "   " + "  c = " + coefficient(r.c) +
               "   " + r2;
    return "  a = " + coefficient(r.a) + "     " + "  b = " + coefficient(r.b) + "     " + r2;
}

std::optional<std::vector<Observacion>> observacionesDeTabla(const std::vector<DemandRow>& filas) {
    const auto blank = [](const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; };
    std::vector<Observacion> pairs;
    for (const DemandRow& fila : filas) {
        if (blank(fila.x) || blank(fila.q)) return std::nullopt;
        pairs.push_back({core::ValorNumerico(fila.x), core::ValorNumerico(fila.q)});
    }
    return pairs;
}

std::string textoEstimacion(const ResultadoEstimacion& resultado, double x, const core::NumberSeparators& separators) {
    return core::formatNumber(estimarEn(resultado, x), "#######0.00", separators);
}

}  // namespace vendora::demand

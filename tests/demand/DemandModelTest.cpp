// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vendora::demand {
namespace {

// Point and comma decimal separators, used to check the coefficient text in both.
const core::NumberSeparators C = core::NumberSeparators::c();
const core::NumberSeparators ES = core::NumberSeparators::spanish();

std::vector<Observacion> pairs(std::vector<double> x, std::vector<double> q) {
    std::vector<Observacion> out;
    for (std::size_t i = 0; i < x.size(); ++i) out.push_back({x[i], q[i]});
    return out;
}

// Runs one model on the pairs in table order; the potential defaults to 0.
ResultadoEstimacion estimate(int model, std::vector<double> x, std::vector<double> q, double potential = 0) {
    return EstimarDemanda({model, pairs(std::move(x), std::move(q)), potential});
}

// With mean X 3 and mean Q 6.4, Σ(x − 3)(q − 6.4) = −19 and Σ(x − 3)² = 10, so b = −1.9 and a =
// 6.4 + 1.9·3 = 12.1. Σ(q − 6.4)² = 37.2 then gives R² = 19²/(10·37.2).
TEST(EstimarDemanda, LinearWorkedExample) {
    const ResultadoEstimacion r = estimate(kLineal, {1, 2, 3, 4, 5}, {10, 8, 7, 5, 2});
    ASSERT_TRUE(r.ok()) << r.rechazo;
    EXPECT_NEAR(r.a, 12.1, 1e-12);
    EXPECT_NEAR(r.b, -1.9, 1e-12);
    // r = −0.9851041, R2 = 361 / 372.
    EXPECT_NEAR(r.r2, 361.0 / 372.0, 1e-12);
    EXPECT_NEAR(r.r2, 0.9704301, 1e-7);
    EXPECT_EQ(r.titulo, "FUNCIÓN LINEAL");
    // E = 12.1 − 1.9X at X = 1 to 5, not the observed Q.
    const std::vector<double> expected{10.2, 8.3, 6.4, 4.5, 2.6};
    ASSERT_EQ(r.e.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(r.e[i], expected[i], 1e-12) << i;
    // The same figures appear in both separators, with R² rounded to 0.97043.
    EXPECT_EQ(TextoCoeficientes(r, C), "  a = 12.1       b = -1.9      R2 = 0.97043");
    EXPECT_EQ(TextoCoeficientes(r, ES), "  a = 12,1       b = -1,9      R2 = 0,97043");
}

// Q = 3X exactly, so ln Q = ln 3 + 1·ln X, giving a = 3 and b = 1.
TEST(EstimarDemanda, PowerWorkedExample) {
    const ResultadoEstimacion r = estimate(kPotencia, {1, 2, 4}, {3, 6, 12});
    ASSERT_TRUE(r.ok()) << r.rechazo;
    EXPECT_NEAR(r.a, 3, 1e-12);
    EXPECT_NEAR(r.b, 1, 1e-12);
    EXPECT_NEAR(r.r2, 1, 1e-12);
    EXPECT_EQ(r.titulo, "FUNCIÓN GEOMÉTRICA (de potencia)");
    EXPECT_EQ(TextoCoeficientes(r, C), "  a = 3.0       b = 1.0      R2 = 1.0");
}

// Q = X² comes back as a = b = 0 and c = 1; when c is present the text uses narrower gaps.
TEST(EstimarDemanda, QuadraticWorkedExample) {
    const ResultadoEstimacion r = estimate(kCuadratica, {1, 2, 3}, {1, 4, 9});
    ASSERT_TRUE(r.ok()) << r.rechazo;
    EXPECT_NEAR(r.a, 0, 1e-12);
    EXPECT_NEAR(r.b, 0, 1e-12);
    EXPECT_NEAR(r.c, 1, 1e-12);
    EXPECT_NEAR(r.r2, 1, 1e-12);
    EXPECT_EQ(TextoCoeficientes(r, C), "  a = 0.0     b = 0.0     c = 1.0    R2 = 1.0");
}

// Data generated from each model's own formula with known coefficients: the fit must find them
// and R2 = 1.
struct ExactFit {
    const char* name;
    int model;
    std::vector<double> x;
    std::vector<double> q;
    double potential;
    double a, b;
    const char* title;
};

// The modified exponential data are 100(1 − 2^(−X)), and a reports P. The logistic data are 100/(1
// + e^(2 − X)), which is 50 at X = 2. The Gompertz data are 100·0.5^(0.5^X).
TEST(EstimarDemanda, RecoversTheCoefficientsOfExactData) {
    const double ln2 = std::log(2.0);
    const double e = std::exp(1.0);
    const ExactFit cases[] = {
        {"logarithmic Q = 2 + 3 ln X",
         kLogaritmica,
         {1, 2, 4},
         {2, 2 + 3 * ln2, 2 + 6 * ln2},
         0,
         2,
         3,
         "FUNCIÓN LOGARÍTMICA"},
        {"exponential Q = 5 e^(0.5 X)",
         kExponencial,
         {0, 2, 4},
         {5, 5 * e, 5 * e * e},
         0,
         5,
         0.5,
         "FUNCIÓN EXPONENCIAL"},
        {"modified exponential P = 100, b = ln 2",
         kExponencialModificada,
         {1, 2, 3},
         {50, 75, 87.5},
         100,
         100,
         ln2,
         "FUNCIÓN EXPONENCIAL MODIFICADA"},
        {"logistic P = 100, a = -2, b = 1",
         kLogistica,
         {0, 2, 4},
         {100 / (1 + std::exp(2.0)), 50, 100 / (1 + std::exp(-2.0))},
         100,
         -2,
         1,
         "FUNCIÓN LOGÍSTICA"},
        {"Gompertz P = 100, a = 0.5, b = 0.5",
         kGompertz,
         {0, 1, 2},
         {50, 100 * std::pow(0.5, 0.5), 100 * std::pow(0.5, 0.25)},
         100,
         0.5,
         0.5,
         "FUNCIÓN DE GOMPERTZ"},
    };
    for (const ExactFit& c : cases) {
        const ResultadoEstimacion r = estimate(c.model, c.x, c.q, c.potential);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.rechazo;
        EXPECT_NEAR(r.a, c.a, 1e-9) << c.name;
        EXPECT_NEAR(r.b, c.b, 1e-9) << c.name;
        EXPECT_NEAR(r.r2, 1, 1e-9) << c.name;
        EXPECT_EQ(r.titulo, c.title) << c.name;
        for (std::size_t i = 0; i < c.q.size(); ++i) {
            EXPECT_NEAR(r.e[i], c.q[i], 1e-9) << c.name << " E" << i;
            // estimarEn at each working X must reproduce the stored estimate exactly.
            EXPECT_DOUBLE_EQ(estimarEn(r, r.x[i]), r.e[i]) << c.name << " row " << i;
        }
    }
}

struct Refusal {
    const char* name;
    int model;
    std::vector<double> x;
    std::vector<double> q;
    double potential;
    const char* message;
    // The expected limpiarOpcion; among these cases it is set only where the potential is at
    // fault.
    bool clearsOption;
};

TEST(EstimarDemanda, RefusesWithTheExactMessageInOrder) {
    const char* few = "Número de observaciones insuficiente";
    const char* three = "Se necesitan 3 observaciones como mínimo";
    const char* larger = "El potencial debe ser mayor";
    const char* log = "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada";
    const char* power = "No se puede calcular la potencia de un número igual o menor que 0.  Estimación cancelada";
    const char* positive = "El potencial del mercado debe ser positivo";
    const char* logQ = "No se puede calcular el logaritmo de una demanda igual o menor que 0.  Estimación cancelada";
    const char* sameX =
        "Todas las observaciones tienen el mismo valor de X: no se puede estimar la función.  Estimación cancelada";
    const char* sameQ =
        "La demanda es la misma en todas las observaciones: no se puede estimar la función.  Estimación cancelada";
    const char* distinct = "La función cuadrática necesita al menos 3 valores distintos de X.  Estimación cancelada";
    const char* xZero = "Todos los valores de X son 0: no se puede estimar la función.  Estimación cancelada";
    const char* qZero = "Todas las demandas son 0: no se puede estimar la función.  Estimación cancelada";
    const char* overflow =
        "Los resultados de la estimación son demasiado grandes para representarlos.  Estimación cancelada";
    const char* vast =
        "El potencial del mercado es tan grande frente a las demandas que no se puede estimar la función.  "
        "Estimación cancelada";

    // The cases fix the order of the checks. The count comes before the quadratic's minimum of 3,
    // and the potential before ln's domain. For the power model, the first pair in ascending X
    // decides: with X = 0 first, the X message wins over the Q one.
    const Refusal cases[] = {
        {"one pair", kLineal, {1}, {2}, 0, few, false},
        {"one pair, quadratic: the count comes first", kCuadratica, {1}, {2}, 0, few, false},
        {"two pairs, quadratic", kCuadratica, {1, 2}, {1, 4}, 0, three, false},
        {"potential equal to the largest Q", kExponencialModificada, {1, 2}, {5, 8}, 8, larger, true},
        {"empty potential box reads 0", kLogistica, {1, 2}, {5, 8}, 0, larger, true},
        {"potential checked before the domain", kGompertz, {1, 2}, {0, 8}, 8, larger, true},
        {"X = 0, logarithmic, other X positive", kLogaritmica, {3, 0, 2}, {1, 2, 3}, 0, log, false},
        {"X = 0, power", kPotencia, {0, 1}, {1, 2}, 0, power, false},
        {"Q = 0, exponential", kExponencial, {1, 2}, {0, 3}, 0, power, false},
        {"Q = 0, logistic", kLogistica, {1, 2}, {3, 0}, 10, power, false},
        {"Q = 0, Gompertz", kGompertz, {1, 2}, {3, 0}, 10, power, false},
        {"Q = 0, power: the logarithm of Q", kPotencia, {1, 2}, {0, 3}, 0, logQ, false},
        {"power: the first pair in ascending X decides", kPotencia, {2, 0}, {0, 3}, 0, power, false},
        {"potential 0 or less under model 5", kExponencialModificada, {1, 2}, {-5, -3}, -1, positive, true},
        {"every X equal (0.7 three times)", kLineal, {0.7, 0.7, 0.7}, {1, 2, 3}, 0, sameX, false},
        {"every X equal, logarithmic", kLogaritmica, {2, 2}, {1, 3}, 0, sameX, false},
        {"every Q equal", kLineal, {1, 2, 3}, {4, 4, 4}, 0, sameQ, false},
        {"every Q equal, exponential", kExponencial, {1, 2}, {4, 4}, 0, sameQ, false},
        {"every Q equal, quadratic", kCuadratica, {1, 2, 3}, {4, 4, 4}, 0, sameQ, false},
        {"two distinct X, quadratic", kCuadratica, {1, 1, 2}, {1, 2, 3}, 0, distinct, false},
        {"every X = 0, model 5", kExponencialModificada, {0, 0}, {1, 2}, 10, xZero, false},
        {"every Q = 0, model 5", kExponencialModificada, {1, 2}, {0, 0}, 10, qZero, false},
        {"exponential whose a overflows", kExponencial, {1, 2}, {1e300, 1e-300}, 0, overflow, false},
        {"linear whose sums overflow", kLineal, {1e308, 0}, {1, 2}, 0, overflow, false},
        {"quadratic whose mean overflows", kCuadratica, {1.5e308, 1.6e308, 1.7e308}, {1, 2, 3}, 0, overflow, false},
        // Q/P vanishes beside 1: the transformed demands would all read 0.
        {"potential 1e308, model 5", kExponencialModificada, {1, 2, 3}, {10, 8, 7}, 1e308, vast, true},
        {"potential 1e308, logistic", kLogistica, {1, 2, 3}, {10, 8, 7}, 1e308, vast, true},
        {"potential 1e308, Gompertz", kGompertz, {1, 2, 3}, {10, 8, 7}, 1e308, vast, true},
    };
    // Each case is matched on the exact message text, not merely on being refused.
    for (const Refusal& c : cases) {
        const ResultadoEstimacion r = estimate(c.model, c.x, c.q, c.potential);
        EXPECT_EQ(r.rechazo, c.message) << c.name;
        EXPECT_EQ(r.limpiarOpcion, c.clearsOption) << c.name;
    }
}

// The one-pass sums Suu − Su²/n cancel catastrophically on these; the fit must not.
TEST(EstimarDemanda, LargeXWithSmallSpreadsFitSoundly) {
    // X near 1e8 with a spread of 0.1, and Q rising 10 per step of 0.1, gives a slope of 100.
    const ResultadoEstimacion linear = estimate(kLineal, {100000000.1, 100000000.2, 100000000.3}, {10, 20, 30});
    ASSERT_TRUE(linear.ok()) << linear.rechazo;
    EXPECT_NEAR(linear.b, 100, 1e-4);
    EXPECT_NEAR(linear.r2, 1, 1e-9);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(linear.e[i], linear.q[i], 1e-6);

    const ResultadoEstimacion quadratic = estimate(kCuadratica, {100000000.1, 100000000.2, 100000000.3}, {1, 4, 9});
    ASSERT_TRUE(quadratic.ok()) << quadratic.rechazo;
    EXPECT_NEAR(quadratic.r2, 1, 1e-9);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(quadratic.e[i], quadratic.q[i], 1e-6);
}

TEST(EstimarDemanda, EveryModelGivesFiniteFiguresAndR2WithinZeroAndOne) {
    // Noisy data that no model fits exactly.
    const std::vector<double> x{3, 7, 1, 12, 5, 9, 2};
    // A potential of 80 lies above the largest Q, 55, so the three models that need one can also
    // fit.
    const std::vector<double> q{40, 22, 55, 9, 37, 20, 41};
    for (int model = 0; model < kModelCount; ++model) {
        const ResultadoEstimacion r = estimate(model, x, q, 80);
        ASSERT_TRUE(r.ok()) << model << ": " << r.rechazo;
        EXPECT_GE(r.r2, 0) << model;
        EXPECT_LE(r.r2, 1) << model;
        for (double v : {r.a, r.b, r.c, r.r2}) EXPECT_TRUE(std::isfinite(v)) << model;
        ASSERT_EQ(r.e.size(), x.size());
        for (double v : r.e) EXPECT_TRUE(std::isfinite(v)) << model;
    }
}

TEST(EstimarDemanda, WorkingOrderIsAscendingXKeepingTableOrderForEqualX) {
    // Sorted by X: 0.5 (index 3), 1 (index 1), then the two 2s in table order, index 0 before
    // index 2. orden records those source indices.
    const ResultadoEstimacion r = estimate(kLineal, {2, 1, 2, 0.5}, {5, 9, 3, 11});
    ASSERT_TRUE(r.ok()) << r.rechazo;
    EXPECT_EQ(r.orden, (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(r.x, (std::vector<double>{0.5, 1, 2, 2}));
    EXPECT_EQ(r.q, (std::vector<double>{11, 9, 5, 3}));
    // Two pairs with the same X have the same estimate, each in its own place.
    EXPECT_DOUBLE_EQ(r.e[2], r.e[3]);
}

// 2 shows as 2.0, −1.23456 rounds to −1.2346, and 0.1234567 rounds to 0.123457.
TEST(TextoCoeficientes, RoundsEachFigureToItsPattern) {
    ResultadoEstimacion r;
    r.modelo = kLineal;
    r.a = 2;
    r.b = -1.23456;
    r.r2 = 0.1234567;
    EXPECT_EQ(TextoCoeficientes(r, C), "  a = 2.0       b = -1.2346      R2 = 0.123457");
}

// Any blank cell, even spaces only, yields no observations at all. Otherwise each cell gives its
// leading number, so " 2" reads as 2 and "3x" as 3.
TEST(ObservacionesDeTabla, AnEmptyOrBlankCellMeansDataAreMissing) {
    EXPECT_FALSE(observacionesDeTabla({{"1", "2"}, {"3", ""}}));
    EXPECT_FALSE(observacionesDeTabla({{"  ", "2"}}));
    const auto pairs = observacionesDeTabla({{"1.5", " 2"}, {"3x", "0"}});
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 2u);
    EXPECT_EQ((*pairs)[0].x, 1.5);
    EXPECT_EQ((*pairs)[0].q, 2);
    EXPECT_EQ((*pairs)[1].x, 3);
    EXPECT_EQ((*pairs)[1].q, 0);
}

}  // namespace
}  // namespace vendora::demand

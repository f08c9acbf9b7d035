// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandComparison.h"
#include "demand/DemandTables.h"
#include "support/SpanishCsv.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace vendora::demand {
namespace {

// Pairs x[i] with q[i] for each index of x, in table order. q must hold at least as many entries
// as x.
std::vector<Observacion> pairs(const std::vector<double>& x, const std::vector<double>& q) {
    std::vector<Observacion> out;
    for (std::size_t i = 0; i < x.size(); ++i) out.push_back({x[i], q[i]});
    return out;
}

// An independent fit of each model, by Eigen's least squares on the model's own design matrix:
// R² on the scale the model is fitted on, and the estimates' squared errors on Q.
struct Reference {
    double r2 = 0;
    double sse = 0;
};

// Fits each model independently. The quadratic regresses Q on 1, X and X². The modified
// exponential regresses its transformed demand on X with no intercept. Every other model
// transforms X and Q into u and v and fits a line v = α + βu. The fitted values are mapped back to
// Q's scale as E, so SSE compares across models while R² stays on the fitted scale. p is the
// market potential; only the three models that use it read it.
Reference reference(int model, const std::vector<double>& x, const std::vector<double>& q, double p) {
    const Eigen::Index n = Eigen::Index(x.size());
    // The Maps view the vectors' own storage, so x and q must outlive X and Q during this call.
    const Eigen::Map<const Eigen::VectorXd> X(x.data(), n), Q(q.data(), n);
    // The centred total Σ(v − mean)² suits fits with an intercept, and the uncentred Σv² suits a
    // line forced through the origin. With v = (1, 2, 3) and fitted = (1, 2, 3), either form gives
    // 1.
    const auto r2Of = [](const Eigen::VectorXd& v, const Eigen::VectorXd& fitted, bool centred) {
        const double total = centred ? (v.array() - v.mean()).square().sum() : v.squaredNorm();
        return 1 - (v - fitted).squaredNorm() / total;
    };
    Eigen::VectorXd e(n);
    double r2 = 0;
    if (model == kCuadratica) {
        Eigen::MatrixXd a(n, 3);
        a << Eigen::VectorXd::Ones(n), X, X.array().square().matrix();
        // Column-pivoting QR solves the overdetermined system in the least-squares sense. The
        // coefficients come out in column order: constant, X, X².
        const Eigen::VectorXd coef = a.colPivHouseholderQr().solve(Q);
        e = a * coef;
        r2 = r2Of(Q, e, true);
    } else if (model == kExponencialModificada) {
        // ln((P − Q)/P) = −b·X, a line through the origin.
        const Eigen::VectorXd y = ((p - Q.array()) / p).log().matrix();
        // Least squares through the origin gives the slope X·y / X·X. For P = 100, X = 1, 2, 3 and
        // Q = 50, 75, 87.5, y = −ln 2·(1, 2, 3), so the slope is exactly −ln 2.
        const double minusB = X.dot(y) / X.squaredNorm();
        // Uncentred, because this fit has no intercept to absorb the mean.
        r2 = r2Of(y, minusB * X, false);
        // Inverts the transform as Q = P(1 − e^(slope·X)). With slope −ln 2 and X = 1 this gives
        // 100(1 − 0.5) = 50.
        e = (p * (1 - (minusB * X.array()).exp())).matrix();
    } else {
        Eigen::VectorXd u = X, v = Q;
        if (model == kLogaritmica || model == kPotencia) u = X.array().log().matrix();
        if (model == kPotencia || model == kExponencial) v = Q.array().log().matrix();
        // The logit of Q/P, defined only when 0 < Q < P.
        if (model == kLogistica) v = ((Q.array() / p) / (1 - Q.array() / p)).log().matrix();
        // ln(ln P − ln Q) needs 0 < Q < P, so that ln P − ln Q is positive.
        if (model == kGompertz) v = (std::log(p) - Q.array().log()).log().matrix();
        Eigen::MatrixXd a(n, 2);
        a << Eigen::VectorXd::Ones(n), u;
        const Eigen::Vector2d line = a.colPivHouseholderQr().solve(v);
        // R² is taken on v, the scale the line was fitted on, not on Q.
        r2 = r2Of(v, a * line, true);
        const Eigen::ArrayXd fitted = (a * line).array();
        // Maps the fitted line back to Q. Linear and logarithmic need nothing, and power and
        // exponential take exp. The logistic uses P/(1 + e^(−v)), and Gompertz uses P·e^(−e^v),
        // which inverts v = ln(ln P − ln Q).
        switch (model) {
        case kLineal:
        case kLogaritmica: e = fitted.matrix(); break;
        case kPotencia:
        case kExponencial: e = fitted.exp().matrix(); break;
        case kLogistica: e = (p / (1 + (-fitted).exp())).matrix(); break;
        case kGompertz: e = (p * (-fitted.exp()).exp()).matrix(); break;
        }
    }
    // SSE is on Q's own scale for every model, so the smallest value ranks the models.
    return {r2, (Q - e).squaredNorm()};
}

// Six trials with a fixed seed, so the same data arise on every run. Demand follows 2000·X^(−0.6)
// with ±15% multiplicative noise. The values are positive and falling, and no model fits them
// exactly, so the models' SSEs differ and a single best can be picked.
TEST(CompararModelos, AgreesWithEigenLeastSquaresOnRandomData) {
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 6; ++trial) {
        // Trial 0 has 5 observations and trial 5 has 5 + 5·19 = 100.
        const int n = 5 + trial * 19;  // 5 to 100 observations
        std::uniform_real_distribution<double> price(1, 60), noise(0.85, 1.15);
        std::vector<double> x, q;
        for (int i = 0; i < n; ++i) {
            x.push_back(price(random));
            q.push_back(2000 * std::pow(x.back(), -0.6) * noise(random));
        }
        // 1.4 times the largest Q lies above every Q. Q/P therefore stays within (0, 1), and the
        // logit, Gompertz and modified exponential transforms are all defined.
        const double potential = 1.4 * *std::max_element(q.begin(), q.end());
        // The same potential goes to each of the three models that take one.
        const ComparacionModelos comparison = compararModelos(pairs(x, q), {potential, potential, potential});
        // Tracks the least reference SSE; the strict comparison keeps the earlier model on a tie.
        int best = -1;
        double bestSse = 0;
        for (int model = 0; model < kModelCount; ++model) {
            const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
            ASSERT_TRUE(entry.resultado.ok()) << trial << " " << model << " " << entry.resultado.rechazo;
            const Reference expected = reference(model, x, q, potential);
            // R² is scale-free, so an absolute tolerance suffices. SSE grows with Q's scale, so
            // its tolerance is relative.
            EXPECT_NEAR(entry.resultado.r2, expected.r2, 1e-9) << trial << " " << model;
            EXPECT_NEAR(entry.sse, expected.sse, 1e-8 * expected.sse) << trial << " " << model;
            if (best < 0 || expected.sse < bestSse) {
                best = model;
                bestSse = expected.sse;
            }
        }
        // The comparison must pick the model the independent fits rank first, and flag that entry
        // alone.
        EXPECT_EQ(comparison.mejor, best) << trial;
        for (int model = 0; model < kModelCount; ++model)
            EXPECT_EQ(comparison.modelos[std::size_t(model)].mejor, model == best) << trial << " " << model;
    }
}

// The table's cells as a Spanish spreadsheet reads them from the CSV.
std::vector<std::vector<std::string>> cells(const core::TextTable& table) {
    // Going through the Spanish reader, a decimal appears as "12,1" rather than "12.1".
    return test::readSpanishCsv(core::toCsv(table)).rows;
}

TEST(CompararModelos, LinearWorkedExampleAsATable) {
    // Q = 12.1 − 1.9X leaves the errors −0.2, −0.3, 0.6, 0.5, −0.6: SSE = 1.1; R² = 361/372.
    const ComparacionModelos comparison = compararModelos(pairs({1, 2, 3, 4, 5}, {10, 8, 7, 5, 2}), {0, 0, 0});
    const std::vector<std::vector<std::string>> table = cells(tablaComparacion(comparison));
    // One header row plus one row per model.
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[0],
              (std::vector<std::string>{"Nº", "Modelo", "Función", "a", "b", "c", "R²", "Σ(Q - E)²", "Resultado"}));
    // Rows are numbered from 1, as a reader counts them.
    EXPECT_EQ(table[1],
              (std::vector<std::string>{"1", "Lineal", "Q = a + bX", "12,1", "-1,9", "", "0,97043", "1,1", ""}));
    EXPECT_EQ(table[8][0], "8");
    // The quadratic nests the line, so it fits at least as well; here it is the best.
    EXPECT_EQ(comparison.mejor, kCuadratica);
    // Row 2 holds the second model, the quadratic; its last cell carries the best-fit mark.
    EXPECT_EQ(table[2].back(), kMejorAjuste);
    // Without a potential the three models that need one say it is missing; one too small says so.
    const ComparacionModelos small = compararModelos(pairs({1, 2, 3, 4, 5}, {10, 8, 7, 5, 2}), {9, 10, 1});
    // Models 5, 6 and 7 take a potential. A model's row is its index plus 1, past the header.
    for (int model : {5, 6, 7}) {
        EXPECT_EQ(table[std::size_t(model) + 1].back(), "Falta el potencial del mercado") << model;
        // Column 6, R², stays empty for a refused model.
        EXPECT_EQ(table[std::size_t(model) + 1][6], "") << model;
        EXPECT_EQ(small.modelos[std::size_t(model)].resultado.rechazo, "El potencial debe ser mayor") << model;
    }
}

// Under the C locale the window used to write a = 139,762 as "139.762", which a Spanish
// spreadsheet reads as 139762. Every figure of the CSV is the model's own, read back as Spanish.
TEST(CompararModelos, ExportedFiguresReadBackAsTheModelsFiguresInAnyLocale) {
    // Every potential exceeds the largest Q, 118.6, so every model can fit and its row carries
    // figures.
    const ComparacionModelos comparison =
        compararModelos(pairs({5, 10, 15, 20, 25, 30}, {118.6, 97.1, 76.2, 55.4, 35.9, 12.5}), {130, 200, 150});
    ASSERT_GE(comparison.mejor, 0);
    // The same checks run under the C locale and a Spanish one, so the CSV must not depend on the
    // process locale.
    test::inCAndSpanishLocales([&] {
        std::vector<test::ExpectedFigure> figures;
        for (int model = 0; model < kModelCount; ++model) {
            const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
            const std::size_t row = std::size_t(model) + 1;
            // Column 0 holds the row number, model + 1, with no decimals.
            figures.push_back(test::atDecimals(row, 0, model + 1, 0));
            if (!entry.resultado.ok()) continue;
            // Columns 3 to 7 hold a, b, c, R² and SSE, each compared to 6 significant figures;
            // only the quadratic has a c.
            figures.push_back(test::atSignificant(row, 3, entry.resultado.a, 6));
            figures.push_back(test::atSignificant(row, 4, entry.resultado.b, 6));
            if (model == kCuadratica) figures.push_back(test::atSignificant(row, 5, entry.resultado.c, 6));
            figures.push_back(test::atSignificant(row, 6, entry.resultado.r2, 6));
            figures.push_back(test::atSignificant(row, 7, entry.sse, 6));
        }
        // Writes the table to CSV under the current locale and checks that each expected figure
        // reads back at its row and column.
        test::expectFigures(core::toCsv(tablaComparacion(comparison)), figures);
    });
}

// refused lists the models expected to decline; best is −1 when no model fits.
TEST(CompararModelos, ModelsTheDataCannotFitKeepTheirReason) {
    struct Case {
        const char* name;
        std::vector<double> x, q;
        std::vector<int> refused;
        int best;
    };
    // With an X of 0, the logarithmic and power models cannot take ln X, and with potential 0
    // models 5 to 7 decline, so the quadratic is best of the rest. A single observation is too few
    // for any model.
    const Case cases[] = {
        {"una X igual a 0", {0, 1, 2, 3}, {9, 7, 4, 1}, {kLogaritmica, kPotencia, 5, 6, 7}, kCuadratica},
        {"una sola observación", {1}, {5}, {0, 1, 2, 3, 4, 5, 6, 7}, -1},
    };
    for (const Case& c : cases) {
        const ComparacionModelos comparison = compararModelos(pairs(c.x, c.q), {0, 0, 0});
        EXPECT_EQ(comparison.mejor, c.best) << c.name;
        for (int model = 0; model < kModelCount; ++model) {
            // A model must be refused exactly when the case lists it.
            const bool refused = std::find(c.refused.begin(), c.refused.end(), model) != c.refused.end();
            EXPECT_EQ(!comparison.modelos[std::size_t(model)].resultado.ok(), refused) << c.name << " " << model;
        }
    }
    const ComparacionModelos single = compararModelos(pairs({1}, {5}), {0, 0, 0});
    // The single-pair refusal uses the shared too-few-observations message.
    EXPECT_EQ(single.modelos[0].resultado.rechazo, kMensajeInsuficientes);
    const ComparacionModelos zero = compararModelos(pairs({0, 1, 2, 3}, {9, 7, 4, 1}), {0, 0, 0});
    EXPECT_EQ(zero.modelos[kLogaritmica].resultado.rechazo,
              "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada");
}

// An instrument case whose name carries spaces, with X in point-decimal text and one row missing
// its Q.
TEST(TablaDemanda, EstimatesOrRevenueFiguresReadBackAsNumbersInAnyLocale) {
    DemandCase demandCase;
    demandCase.instrument = true;
    demandCase.name = " Publicidad ";
    demandCase.rows = {{"1.5", "10"}, {"2", ""}, {"1234.25", "3"}};
    demandCase.price = "3";
    demandCase.unitCost = "0.5";

    // The line through (1, 12) and (2, 8) is Q = 16 − 4X.
    const ResultadoEstimacion line = EstimarDemanda({kLineal, pairs({1, 2}, {12, 8}), 0});  // Q = 16 − 4X
    test::inCAndSpanishLocales([&] {
        // Without revenue columns but with an estimate, the table has X, Q and E. E is computed
        // even for the row without Q: 16 − 4·2 = 8, and 16 − 4·1234.25 = −4921.
        const core::TextTable estimated = tablaDemanda(demandCase, false, line);
        EXPECT_EQ(cells(estimated),
                  (std::vector<std::vector<std::string>>{{"Publicidad (X)", "Demanda real (Q)", "Demanda estimada (E)"},
                                                         {"1,5", "10", "10,00"},
                                                         {"2", "", "8,00"},
                                                         {"1234,25", "3", "-4921,00"}}));
        // Besides the text, each figure must parse back to the computed value at 2 decimals, in
        // either locale.
        test::expectFigures(core::toCsv(estimated),
                            {test::atDecimals(1, 0, 1.5, 2), test::atDecimals(1, 2, 16 - 4 * 1.5, 2),
                             test::atDecimals(3, 0, 1234.25, 2), test::atDecimals(3, 2, 16 - 4 * 1234.25, 2)});
        // Without an estimate, a row has only X and Q.
        EXPECT_EQ(cells(tablaDemanda(demandCase, false, std::nullopt))[1], (std::vector<std::string>{"1,5", "10"}));

        // Revenue = P·Q, cost = c·Q, profit = revenue − cost − X; the row without Q has none.
        const core::TextTable revenue = tablaDemanda(demandCase, true, std::nullopt);
        EXPECT_EQ(cells(revenue)[0].back(), "Beneficios  (P - c)Q - X");
        // The row without Q keeps its X and an empty Q, and gets no revenue figures.
        EXPECT_EQ(cells(revenue)[2], (std::vector<std::string>{"2", ""}));
        // With P = 3 and c = 0.5, row 1 (X = 1.5, Q = 10) gives revenue 30, cost 5 and profit 30 −
        // 5 − 1.5 = 23.5. Row 3 gives 9, 1.5 and 9 − 1.5 − 1234.25.
        test::expectFigures(core::toCsv(revenue),
                            {test::atDecimals(1, 2, 30, 9), test::atDecimals(1, 3, 5, 9),
                             test::atDecimals(1, 4, 23.5, 9), test::atDecimals(3, 2, 9, 9),
                             test::atDecimals(3, 3, 1.5, 9), test::atDecimals(3, 4, 9 - 1.5 - 1234.25, 9)});
    });
}

}  // namespace
}  // namespace vendora::demand

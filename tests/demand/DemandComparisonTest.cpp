#include "demand/DemandComparison.h"
#include "demand/DemandTables.h"

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace vendora::demand {
namespace {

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

Reference reference(int model, const std::vector<double>& x, const std::vector<double>& q, double p) {
    const Eigen::Index n = Eigen::Index(x.size());
    const Eigen::Map<const Eigen::VectorXd> X(x.data(), n), Q(q.data(), n);
    const auto r2Of = [](const Eigen::VectorXd& v, const Eigen::VectorXd& fitted, bool centred) {
        const double total = centred ? (v.array() - v.mean()).square().sum() : v.squaredNorm();
        return 1 - (v - fitted).squaredNorm() / total;
    };
    Eigen::VectorXd e(n);
    double r2 = 0;
    if (model == kCuadratica) {
        Eigen::MatrixXd a(n, 3);
        a << Eigen::VectorXd::Ones(n), X, X.array().square().matrix();
        const Eigen::VectorXd coef = a.colPivHouseholderQr().solve(Q);
        e = a * coef;
        r2 = r2Of(Q, e, true);
    } else if (model == kExponencialModificada) {
        // ln((P − Q)/P) = −b·X, a line through the origin.
        const Eigen::VectorXd y = ((p - Q.array()) / p).log().matrix();
        const double minusB = X.dot(y) / X.squaredNorm();
        r2 = r2Of(y, minusB * X, false);
        e = (p * (1 - (minusB * X.array()).exp())).matrix();
    } else {
        Eigen::VectorXd u = X, v = Q;
        if (model == kLogaritmica || model == kPotencia) u = X.array().log().matrix();
        if (model == kPotencia || model == kExponencial) v = Q.array().log().matrix();
        if (model == kLogistica) v = ((Q.array() / p) / (1 - Q.array() / p)).log().matrix();
        if (model == kGompertz) v = (std::log(p) - Q.array().log()).log().matrix();
        Eigen::MatrixXd a(n, 2);
        a << Eigen::VectorXd::Ones(n), u;
        const Eigen::Vector2d line = a.colPivHouseholderQr().solve(v);
        r2 = r2Of(v, a * line, true);
        const Eigen::ArrayXd fitted = (a * line).array();
        switch (model) {
        case kLineal:
        case kLogaritmica: e = fitted.matrix(); break;
        case kPotencia:
        case kExponencial: e = fitted.exp().matrix(); break;
        case kLogistica: e = (p / (1 + (-fitted).exp())).matrix(); break;
        case kGompertz: e = (p * (-fitted.exp()).exp()).matrix(); break;
        }
    }
    return {r2, (Q - e).squaredNorm()};
}

TEST(CompararModelos, AgreesWithEigenLeastSquaresOnRandomData) {
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 6; ++trial) {
        const int n = 5 + trial * 19;  // 5 to 100 observations
        std::uniform_real_distribution<double> price(1, 60), noise(0.85, 1.15);
        std::vector<double> x, q;
        for (int i = 0; i < n; ++i) {
            x.push_back(price(random));
            q.push_back(2000 * std::pow(x.back(), -0.6) * noise(random));
        }
        const double potential = 1.4 * *std::max_element(q.begin(), q.end());
        const ComparacionModelos comparison = compararModelos(pairs(x, q), {potential, potential, potential});
        int best = -1;
        double bestSse = 0;
        for (int model = 0; model < kModelCount; ++model) {
            const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
            ASSERT_TRUE(entry.resultado.ok()) << trial << " " << model << " " << entry.resultado.rechazo;
            const Reference expected = reference(model, x, q, potential);
            EXPECT_NEAR(entry.resultado.r2, expected.r2, 1e-9) << trial << " " << model;
            EXPECT_NEAR(entry.sse, expected.sse, 1e-8 * expected.sse) << trial << " " << model;
            if (best < 0 || expected.sse < bestSse) {
                best = model;
                bestSse = expected.sse;
            }
        }
        EXPECT_EQ(comparison.mejor, best) << trial;
        for (int model = 0; model < kModelCount; ++model)
            EXPECT_EQ(comparison.modelos[std::size_t(model)].mejor, model == best) << trial << " " << model;
    }
}

TEST(CompararModelos, LinearWorkedExampleAsATable) {
    // Q = 12.1 − 1.9X leaves the errors −0.2, −0.3, 0.6, 0.5, −0.6: SSE = 1.1; R² = 361/372.
    const ComparacionModelos comparison = compararModelos(pairs({1, 2, 3, 4, 5}, {10, 8, 7, 5, 2}), {0, 0, 0});
    const core::TextTable table = tablaComparacion(comparison, core::NumberSeparators::spanish());
    ASSERT_EQ(table.rows.size(), 9u);
    EXPECT_EQ(table.rows[0],
              (std::vector<std::string>{"Nº", "Modelo", "Función", "a", "b", "c", "R²", "Σ(Q - E)²", "Resultado"}));
    EXPECT_EQ(table.rows[1],
              (std::vector<std::string>{"0", "Lineal", "Q = a + bX", "12,1", "-1,9", "", "0,97043", "1,1", ""}));
    // The quadratic nests the line, so it fits at least as well; here it is the best.
    EXPECT_EQ(comparison.mejor, kCuadratica);
    EXPECT_EQ(table.rows[2].back(), kMejorAjuste);
    // Without a potential the three models that need one give the reason.
    for (int model : {5, 6, 7}) {
        EXPECT_EQ(table.rows[std::size_t(model) + 1].back(), "El potencial debe ser mayor") << model;
        EXPECT_EQ(table.rows[std::size_t(model) + 1][6], "") << model;
    }
}

TEST(CompararModelos, ModelsTheDataCannotFitKeepTheirReason) {
    struct Case {
        const char* name;
        std::vector<double> x, q;
        std::vector<int> refused;
        int best;
    };
    const Case cases[] = {
        {"una X igual a 0", {0, 1, 2, 3}, {9, 7, 4, 1}, {kLogaritmica, kPotencia, 5, 6, 7}, kCuadratica},
        {"una sola observación", {1}, {5}, {0, 1, 2, 3, 4, 5, 6, 7}, -1},
    };
    for (const Case& c : cases) {
        const ComparacionModelos comparison = compararModelos(pairs(c.x, c.q), {0, 0, 0});
        EXPECT_EQ(comparison.mejor, c.best) << c.name;
        for (int model = 0; model < kModelCount; ++model) {
            const bool refused = std::find(c.refused.begin(), c.refused.end(), model) != c.refused.end();
            EXPECT_EQ(!comparison.modelos[std::size_t(model)].resultado.ok(), refused) << c.name << " " << model;
        }
    }
    const ComparacionModelos single = compararModelos(pairs({1}, {5}), {0, 0, 0});
    EXPECT_EQ(single.modelos[0].resultado.rechazo, kMensajeInsuficientes);
    const ComparacionModelos zero = compararModelos(pairs({0, 1, 2, 3}, {9, 7, 4, 1}), {0, 0, 0});
    EXPECT_EQ(zero.modelos[kLogaritmica].resultado.rechazo,
              "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada");
}

TEST(TablaDemanda, EstimatesOrRevenueFiguresWithADecimalComma) {
    DemandCase demandCase;
    demandCase.instrument = true;
    demandCase.name = " Publicidad ";
    demandCase.rows = {{"1.5", "10"}, {"2", ""}};
    demandCase.price = "3";
    demandCase.unitCost = "0.5";
    const core::NumberSeparators es = core::NumberSeparators::spanish();

    const ResultadoEstimacion line = EstimarDemanda({kLineal, pairs({1, 2}, {12, 8}), 0});  // Q = 16 − 4X
    const core::TextTable estimated = tablaDemanda(demandCase, false, line, es);
    EXPECT_EQ(estimated.rows,
              (std::vector<std::vector<std::string>>{{"Publicidad (X)", "Demanda real (Q)", "Demanda estimada (E)"},
                                                     {"1,5", "10", "10,00"},
                                                     {"2", "", "8,00"}}));
    EXPECT_EQ(tablaDemanda(demandCase, false, std::nullopt, es).rows[1], (std::vector<std::string>{"1,5", "10"}));

    // Revenue = P·Q = 30, cost = c·Q = 5, profit = 30 − 5 − X = 23.5; the row without Q has none.
    const core::TextTable revenue = tablaDemanda(demandCase, true, std::nullopt, es);
    EXPECT_EQ(revenue.rows[0].back(), "Beneficios  (P - c)Q - X");
    EXPECT_EQ(revenue.rows[1], (std::vector<std::string>{"1,5", "10", "30", "5", "23,5"}));
    EXPECT_EQ(revenue.rows[2], (std::vector<std::string>{"2", ""}));
}

}  // namespace
}  // namespace vendora::demand

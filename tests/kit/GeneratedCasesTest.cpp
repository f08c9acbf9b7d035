// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise's personal cases on many seeds, each read back from its own case file and solved
// again by an independent method: the LP and integer optima by GLPK, the fits and the map's axes
// by Eigen, the chi-square by its textbook formula with Boost's incomplete gamma; and the
// properties the generators promise asserted on each.
#include "breakeven/CaseGenerator.h"
#include "crosstab/CaseGenerator.h"
#include "crosstab/TabFile.h"
#include "demand/CaseGenerator.h"
#include "demand/DemandFile.h"
#include "kit/KitExercises.h"
#include "mediaplan/CaseGenerator.h"
#include "positioning/PositioningFile.h"
#include "sampling/CaseGenerator.h"
#include "transport/TransportFile.h"

#include <glpk.h>
#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <sstream>

namespace vendora::kit {
namespace {

// Each generator property is checked on seeds 1 to 200, and the crosstab test uses twice as many.
constexpr int kSeeds = 200;

// Each seed also gets its own student id, "alumno-<seed>", so the id part of the personal seed
// changes too.
core::PersonalCase caseOf(const char* exercise, int seed) {
    return studentCase(*findKitExercise(exercise), std::uint64_t(seed), "alumno-" + std::to_string(seed));
}

template <typename Reader>
auto readBack(const std::string& bytes, Reader reader) {
    std::istringstream in(bytes);
    auto read = reader(in);
    EXPECT_TRUE(read.ok()) << read.problem().line << ": " << read.problem().message;
    return *read;
}

// True when value has no fractional part, for example 40.0 but not 40.5.
bool whole(double value) {
    return value == std::round(value);
}

// --- transport -----------------------------------------------------------------------------

// The least cost of the case, with the cell (i, j) held at `atLeast` units or more when given.
double transportOptimum(const transport::TransportCase& c, std::vector<double>* plan = nullptr, int cell = -1,
                        double atLeast = 0) {
    // Rows 1 to m fix each origin's shipments to its supply, and rows m+1 to m+n fix each
    // destination's receipts to its demand. GLPK numbers rows and columns from 1.
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    const int m = c.origins, n = c.destinations;
    glp_add_rows(lp, m + n);
    for (int i = 0; i < m; ++i) glp_set_row_bnds(lp, i + 1, GLP_FX, c.available[i], c.available[i]);
    for (int j = 0; j < n; ++j) glp_set_row_bnds(lp, m + j + 1, GLP_FX, c.demanded[j], c.demanded[j]);
    glp_add_cols(lp, m * n);
    // glp_load_matrix reads its triplets from index 1, so each array begins with an unused 0 and
    // the count passed is size − 1.
    std::vector<int> rows{0}, columns{0};
    std::vector<double> values{0};
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            // Cell (i, j) becomes column i·n + j + 1, so column − 1 equals the cell argument. With
            // n = 4, cell (1, 2) is column 7, which is cell 6.
            const int column = i * n + j + 1;
            // Only the chosen cell has atLeast as its lower bound. With GLP_LO, the upper-bound
            // argument is ignored.
            glp_set_col_bnds(lp, column, GLP_LO, column - 1 == cell ? atLeast : 0, 0);
            glp_set_obj_coef(lp, column, c.cost[i][j]);
            // Each shipment enters its origin row and its destination row with coefficient 1.
            for (int row : {i + 1, m + j + 1}) {
                rows.push_back(row);
                columns.push_back(column);
                values.push_back(1);
            }
        }
    glp_load_matrix(lp, int(rows.size()) - 1, rows.data(), columns.data(), values.data());
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    EXPECT_EQ(glp_simplex(lp, &parameters), 0);
    // Any status other than optimal, such as a forced cell that makes the problem infeasible, is
    // returned as infinity, which exceeds every finite optimum.
    const double optimum = glp_get_status(lp) == GLP_OPT ? glp_get_obj_val(lp) : INFINITY;
    // The plan is appended in cell order, so plan[cell] is that cell's shipment.
    if (plan)
        for (int k = 1; k <= m * n; ++k) plan->push_back(glp_get_col_prim(lp, k));
    glp_delete_prob(lp);
    return optimum;
}

// Starting at cell (0, 0), each step ships the lesser of the remaining supply and demand, then
// moves down when the origin is used up and right otherwise. With supplies 30, 20 and demands 20,
// 30, it ships 20 at (0,0) and moves right, 10 at (0,1) and moves down, then 20 at (1,1), for a
// cost of 20·c00 + 10·c01 + 20·c11.
double northWestCost(const transport::TransportCase& c) {
    std::array<double, transport::kMaxOrigins> supply = c.available;
    std::array<double, transport::kMaxDestinations> demand = c.demanded;
    double cost = 0;
    int i = 0, j = 0;
    while (i < c.origins && j < c.destinations) {
        const double units = std::min(supply[i], demand[j]);
        cost += units * c.cost[i][j];
        supply[i] -= units;
        demand[j] -= units;
        // Exact comparison with zero holds because every amount is a whole multiple of ten.
        if (supply[i] == 0)
            ++i;
        else
            ++j;
    }
    return cost;
}

TEST(GeneratedCases, TransportHasOneOptimalPlanReachedInStepsFromTheNorthWestCorner) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const core::PersonalCase pc = caseOf("transport", seed);
        const transport::TransportCase c = readBack(pc.caseFile, transport::readTransportFile).transportCase;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(c.origins >= 3 && c.origins <= 4 && c.destinations >= 3 && c.destinations <= 5);
        double supply = 0, demand = 0;
        for (int i = 0; i < c.origins; ++i) {
            EXPECT_EQ(std::fmod(c.available[i], 10), 0);
            EXPECT_GT(c.available[i], 0);
            supply += c.available[i];
            for (int j = 0; j < c.destinations; ++j)
                EXPECT_TRUE(whole(c.cost[i][j]) && c.cost[i][j] >= 1 && c.cost[i][j] <= 30);
        }
        for (int j = 0; j < c.destinations; ++j) {
            EXPECT_EQ(std::fmod(c.demanded[j], 10), 0);
            EXPECT_GT(c.demanded[j], 0);
            demand += c.demanded[j];
        }
        // Balanced totals make the equality rows in transportOptimum feasible.
        EXPECT_EQ(supply, demand);

        std::vector<double> plan;
        const double optimum = transportOptimum(c, &plan);
        EXPECT_NEAR(pc.key[0], optimum, 1e-6);
        // With whole costs and amounts in tens, every plan's cost is whole. A gap above 0.5
        // therefore means the corner plan is not already optimal, so the student must improve it.
        EXPECT_GT(northWestCost(c), optimum + 0.5);
        // Vertices of a case in tens are in tens: another optimal plan would send 10 units or
        // more along a route this one leaves empty, at no extra cost.
        for (int cell = 0; cell < c.origins * c.destinations; ++cell)
            if (plan[std::size_t(cell)] < 1e-9) {
                // If forcing a unit onto each empty cell makes the cost higher or the problem
                // infeasible, the plan GLPK found is the only optimum.
                EXPECT_GT(transportOptimum(c, nullptr, cell, 1), optimum + 1e-6) << cell;
            }
    }
}

// --- media planning ------------------------------------------------------------------------

// GLPK's optimum of the plan: integer or linear, maximising the audience or, with `budgetWeight`,
// the audience first and then the investment (sign +1) or its saving (sign −1).
double mediaOptimum(const mediaplan::MediaPlanInput& input, bool integer, double* investment = nullptr, int sign = 0) {
    // A single row limits the total cost to the budget, and each medium is bounded between its
    // minimum and maximum insertions.
    glp_prob* problem = glp_create_prob();
    glp_set_obj_dir(problem, GLP_MAX);
    const int n = int(input.media.size());
    glp_add_rows(problem, 1);
    glp_set_row_bnds(problem, 1, GLP_UP, 0, input.budget);
    glp_add_cols(problem, n);
    std::vector<int> rows(1, 0), columns(1, 0);
    std::vector<double> values(1, 0);
    for (int j = 1; j <= n; ++j) {
        const mediaplan::Medium& m = input.media[std::size_t(j - 1)];
        if (integer) glp_set_col_kind(problem, j, GLP_IV);
        glp_set_col_bnds(problem, j, GLP_DB, m.minimum, m.maximum);
        // With sign 0, the objective is the audience. With sign ±1, it is audience·(budget + 1) ±
        // cost: with whole audiences, one more unit of audience gains budget + 1, more than any
        // spending gap within the budget can give back. Among the plans with the best audience,
        // this picks the one that spends most (+1) or least (−1). For a budget of 100, audience 5
        // and cost 20 with sign +1, the coefficient is 5·101 + 20 = 525.
        glp_set_obj_coef(problem, j,
                         m.audience * (input.budget + 1) * (sign ? 1 : 0) + (sign ? sign * m.cost : m.audience));
        rows.push_back(1);
        columns.push_back(j);
        values.push_back(m.cost);
    }
    glp_load_matrix(problem, n, rows.data(), columns.data(), values.data());
    double optimum = NAN;
    std::vector<double> x(std::size_t(n) + 1, 0);
    if (integer) {
        glp_iocp parameters;
        glp_init_iocp(&parameters);
        parameters.presolve = GLP_ON;
        parameters.msg_lev = GLP_MSG_OFF;
        EXPECT_EQ(glp_intopt(problem, &parameters), 0);
        for (int j = 1; j <= n; ++j) x[std::size_t(j)] = glp_mip_col_val(problem, j);
    } else {
        glp_smcp parameters;
        glp_init_smcp(&parameters);
        parameters.msg_lev = GLP_MSG_OFF;
        EXPECT_EQ(glp_simplex(problem, &parameters), 0);
        for (int j = 1; j <= n; ++j) x[std::size_t(j)] = glp_get_col_prim(problem, j);
    }
    // Audience and spending are recomputed from the column values, so the weighted objective never
    // leaks into the returned figures.
    optimum = 0;
    double spent = 0;
    for (int j = 1; j <= n; ++j) {
        optimum += input.media[std::size_t(j - 1)].audience * x[std::size_t(j)];
        spent += input.media[std::size_t(j - 1)].cost * x[std::size_t(j)];
    }
    if (investment) *investment = spent;
    glp_delete_prob(problem);
    return optimum;
}

TEST(GeneratedCases, MediaPlanNeedsACutAndItsBestPlansAllCostTheSame) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const core::PersonalCase pc = caseOf("mediaplan", seed);
        const mediaplan::MediaPlanInput input = mediaplan::planInput(readBack(pc.caseFile, mediaplan::readPlanFile));
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(input.media.size() >= 4 && input.media.size() <= 8);
        EXPECT_TRUE(whole(input.budget));
        for (const mediaplan::Medium& m : input.media)
            EXPECT_TRUE(whole(m.audience) && whole(m.cost) && whole(m.minimum) && whole(m.maximum) && m.maximum > 0);
        const double best = mediaOptimum(input, true);
        EXPECT_NEAR(pc.key[0], best, 1e-6);
        // The linear relaxation must beat the integer optimum, so rounding the LP answer is not
        // enough.
        EXPECT_GT(mediaOptimum(input, false), best + 1e-6);
        // The most and least spending among the best-audience plans must both equal key[1], which
        // proves every best plan costs the same.
        double most = 0, least = 0;
        mediaOptimum(input, true, &most, +1);
        mediaOptimum(input, true, &least, -1);
        EXPECT_NEAR(pc.key[1], most, 1e-6);
        EXPECT_NEAR(pc.key[1], least, 1e-6);
    }
}

// --- positioning ---------------------------------------------------------------------------

TEST(GeneratedCases, PositioningMapsHoldMostOfTheInertiaOnTheirFirstTwoAxes) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const core::PersonalCase pc = caseOf("positioning", seed);
        const positioning::CasoPosicionamiento c = readBack(pc.caseFile, positioning::readPositioningFile);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(c.p() >= 4 && c.p() <= 8 && c.q() >= 6 && c.q() <= 10);
        // Element (j, i) holds the rating from valoraciones[j][i], always a whole number from 1 to
        // 9.
        Eigen::MatrixXd n(c.q(), c.p());
        for (int j = 0; j < c.q(); ++j)
            for (int i = 0; i < c.p(); ++i) {
                const int rating = std::stoi(c.valoraciones[std::size_t(j)][std::size_t(i)]);
                EXPECT_TRUE(rating >= 1 && rating <= 9);
                n(j, i) = rating;
            }
        // The standardised residuals' singular values squared are the principal inertias.
        const Eigen::MatrixXd p = n / n.sum();
        const Eigen::VectorXd r = p.rowwise().sum(), k = p.colwise().sum().transpose();
        const Eigen::MatrixXd s = r.cwiseSqrt().cwiseInverse().asDiagonal() * (p - r * k.transpose()) *
                                  k.cwiseSqrt().cwiseInverse().asDiagonal();
        const Eigen::VectorXd sigma = Eigen::JacobiSVD<Eigen::MatrixXd>(s).singularValues();
        // JacobiSVD returns singular values in decreasing order, so sigma(0) and sigma(1) are the
        // two largest. Their squares, divided by the total inertia, give the percentages of the
        // first two axes.
        const double total = sigma.squaredNorm();
        const double first = 100 * sigma(0) * sigma(0) / total, second = 100 * sigma(1) * sigma(1) / total;
        EXPECT_NEAR(pc.key[0], first, 1e-4);  // the engine's Jacobi sweeps stop at its own tolerance
        EXPECT_NEAR(pc.key[1], second, 1e-4);
        // Together, the first two axes must hold at least 60% of the inertia.
        EXPECT_GE(first + second, 60);
    }
}

// --- demand --------------------------------------------------------------------------------

struct Fit {
    // sse starts at infinity, so an unfitted Fit never wins a comparison.
    double a = 0, b = 0, sse = INFINITY;
};

// Models 0 to 4 fitted by least squares on each model's own scale, the error measured on Q.
Fit fitModel(int model, const std::vector<double>& x, const std::vector<double>& q) {
    // The quadratic model adds an x² column. The logarithmic and power models regress on ln x, the
    // power and exponential models regress ln q and undo it with exp, and any other model is
    // fitted as q = a + b·x. For the power model, ln q = β0 + β1·ln x, so a = exp(β0): β0 = ln 50
    // gives a = 50.
    const Eigen::Index n = Eigen::Index(x.size());
    const int columns = model == demand::kCuadratica ? 3 : 2;
    Eigen::MatrixXd design(n, columns);
    Eigen::VectorXd target(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double u = model == demand::kLogaritmica || model == demand::kPotencia ? std::log(x[i]) : x[i];
        design(i, 0) = 1;
        design(i, 1) = u;
        if (columns == 3) design(i, 2) = x[i] * x[i];
        target(i) = model == demand::kPotencia || model == demand::kExponencial ? std::log(q[i]) : q[i];
    }
    // Column-pivoted QR gives the least-squares β of this overdetermined system.
    const Eigen::VectorXd beta = design.colPivHouseholderQr().solve(target);
    Fit fit;
    fit.a = model == demand::kPotencia || model == demand::kExponencial ? std::exp(beta(0)) : beta(0);
    fit.b = beta(1);
    fit.sse = 0;
    // The error is summed on Q's own scale, after exp where the fit was made on logarithms, so
    // every model's SSE is comparable.
    for (Eigen::Index i = 0; i < n; ++i) {
        double e = design.row(i).dot(beta);
        if (model == demand::kPotencia || model == demand::kExponencial) e = std::exp(e);
        fit.sse += (q[i] - e) * (q[i] - e);
    }
    return fit;
}

TEST(GeneratedCases, DemandHasOneModelClearlyBest) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const core::PersonalCase pc = caseOf("demand", seed);
        const demand::DemandCase c = readBack(pc.caseFile, [](std::istream& in) { return demand::readDemandFile(in); });
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(c.rows.size() >= 10 && c.rows.size() <= 20);
        std::vector<double> x, q;
        for (const demand::DemandRow& row : c.rows) {
            x.push_back(std::stod(row.x));
            q.push_back(std::stod(row.q));
        }
        std::vector<Fit> fits;
        for (int model = 0; model <= demand::kExponencial; ++model) fits.push_back(fitModel(model, x, q));
        int best = 0;
        for (int model = 1; model <= demand::kExponencial; ++model)
            if (fits[std::size_t(model)].sse < fits[std::size_t(best)].sse) best = model;
        // The key names the model with the smallest SSE and then gives its a, b and SSE, each
        // within a relative 1e-6.
        ASSERT_EQ(int(pc.key[0]), best);
        EXPECT_NEAR(pc.key[1], fits[std::size_t(best)].a, 1e-6 * std::fabs(fits[std::size_t(best)].a));
        EXPECT_NEAR(pc.key[2], fits[std::size_t(best)].b, 1e-6 * std::fabs(fits[std::size_t(best)].b));
        EXPECT_NEAR(pc.key[3], fits[std::size_t(best)].sse, 1e-6 * fits[std::size_t(best)].sse);
        // Every other model's SSE must be at least 1.25 times the best one's (best ≤ 0.8·other),
        // so the choice is never close.
        for (int model = 0; model <= demand::kExponencial; ++model)
            if (model != best) {
                EXPECT_LE(fits[std::size_t(best)].sse, 0.8 * fits[std::size_t(model)].sse) << model;
            }
        // The models that need a potential cannot be fitted from the file, which keeps none.
        const demand::ComparacionModelos comparison = demand::compareWithoutPotential(c);
        for (int model = demand::kExponencialModificada; model < demand::kModelCount; ++model)
            EXPECT_FALSE(comparison.modelos[std::size_t(model)].resultado.ok()) << model;
    }
}

// --- cross-tabulation ----------------------------------------------------------------------

TEST(GeneratedCases, CrosstabAsksForAnAssociatedPairAboutHalfOfTheTime) {
    // Counts the cases that are associated at 5%. Out of 400 cases, the count must fall strictly
    // between 120 and 280.
    int associated = 0;
    constexpr int kCases = 2 * kSeeds;
    for (int seed = 1; seed <= kCases; ++seed) {
        const core::PersonalCase pc = caseOf("crosstab", seed);
        const crosstab::BaseDatos base =
            readBack(pc.caseFile, [](std::istream& in) { return crosstab::readTabFile(in); });
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(base.numeroVariables() >= 3 && base.numeroVariables() <= 5);
        EXPECT_TRUE(base.numeroCasos() >= 150 && base.numeroCasos() <= 600);
        // key[0] and key[1] are 1-based variable numbers.
        const int row = int(pc.key[0]), column = int(pc.key[1]);
        ASSERT_TRUE(row >= 1 && column >= 1 && row <= base.numeroVariables() && column <= base.numeroVariables());
        ASSERT_NE(row, column);
        const int rows = base.variables[std::size_t(row - 1)].respuestas;
        const int columns = base.variables[std::size_t(column - 1)].respuestas;
        std::vector<std::vector<double>> counts(std::size_t(rows), std::vector<double>(std::size_t(columns), 0));
        // Each case line holds one answer digit per variable, coded from '1', so subtracting '1'
        // gives the 0-based category: '3' becomes 2.
        for (const std::string& line : base.casos)
            counts[std::size_t(line[std::size_t(row - 1)] - '1')][std::size_t(line[std::size_t(column - 1)] - '1')] +=
                1;
        double total = 0;
        std::vector<double> rowTotals(std::size_t(rows), 0), columnTotals(std::size_t(columns), 0);
        for (int a = 0; a < rows; ++a)
            for (int b = 0; b < columns; ++b) {
                rowTotals[std::size_t(a)] += counts[std::size_t(a)][std::size_t(b)];
                columnTotals[std::size_t(b)] += counts[std::size_t(a)][std::size_t(b)];
                total += counts[std::size_t(a)][std::size_t(b)];
            }
        double chi2 = 0;
        for (int a = 0; a < rows; ++a)
            for (int b = 0; b < columns; ++b) {
                // The expected count is row total × column total / total, for example 100 × 60 /
                // 300 = 20. Every expected count must be at least 5.
                const double expected = rowTotals[std::size_t(a)] * columnTotals[std::size_t(b)] / total;
                EXPECT_GE(expected, 5);
                chi2 += std::pow(counts[std::size_t(a)][std::size_t(b)] - expected, 2) / expected;
            }
        const int df = (rows - 1) * (columns - 1);
        // The p-value is the upper regularized incomplete gamma Q(df/2, χ²/2), which is the
        // chi-square survival function. A 2 × 3 table gives df = 2.
        const double p = boost::math::gamma_q(df / 2.0, chi2 / 2);
        EXPECT_NEAR(pc.key[2], chi2, 1e-9 * chi2);
        EXPECT_EQ(pc.key[3], df);
        EXPECT_NEAR(pc.key[4], p, 1e-9);
        // Cramér's V is sqrt(χ² / (N·(min(rows, columns) − 1))).
        EXPECT_NEAR(pc.key[5], std::sqrt(chi2 / (total * (std::min(rows, columns) - 1))), 1e-9);
        // p never falls between 0.01 and 0.10, so the verdict at 5% is never borderline.
        EXPECT_TRUE(p < 0.01 || p > 0.10) << p;
        associated += p < 0.05;
    }
    EXPECT_GT(associated, kCases * 3 / 10);
    EXPECT_LT(associated, kCases * 7 / 10);
}

// --- break-even and sample size -------------------------------------------------------------

TEST(GeneratedCases, BreakEvenFiguresByHand) {
    // Two generators with the same seed let drawCase supply the raw figures and personalCase the
    // key, and both are expected to describe the same case.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        core::CaseRandom random(core::personalSeed("breakeven", std::uint64_t(seed), "x"));
        const breakeven::BreakEvenCase c = breakeven::drawCase(random);
        core::CaseRandom again(core::personalSeed("breakeven", std::uint64_t(seed), "x"));
        const core::PersonalCase pc = breakeven::personalCase(again);
        const double price = c.input.price, cost = c.input.variableCost, fixed = c.input.fixedCosts,
                     sales = c.expectedSales;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_GT(price, cost);
        EXPECT_GT(fixed, 0);
        // Break-even units are fixed / (price − cost). With fixed costs of 12000, a price of 50
        // and a cost of 20, that gives 400.
        const double breakEven = fixed / (price - cost);
        EXPECT_GT(sales, breakEven);
        EXPECT_NEAR(pc.key[0], breakEven, 1e-9 * breakEven);
        // The safety margin is the percentage by which expected sales exceed break-even: sales of
        // 500 give 20%.
        EXPECT_NEAR(pc.key[1], 100 * (sales - breakEven) / sales, 1e-9);
        // Operating leverage is the contribution over the profit: 500·30 = 15000 over 15000 −
        // 12000 = 3000 gives 5.
        EXPECT_NEAR(pc.key[2], sales * (price - cost) / (sales * (price - cost) - fixed), 1e-9);
    }
}

TEST(GeneratedCases, SampleSizeNearTheTextbookFormula) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        core::CaseRandom random(core::personalSeed("sampling", std::uint64_t(seed), "x"));
        const sampling::SamplingCase c = sampling::drawCase(random);
        core::CaseRandom again(core::personalSeed("sampling", std::uint64_t(seed), "x"));
        const core::PersonalCase pc = sampling::personalCase(again);
        // p comes from hundredths and e from ten-thousandths, so 500 becomes 0.05.
        const double k = c.k, p = c.proportionHundredths / 100.0, e = c.errorHundredths / 10000.0;
        // With k = 2, p = 0.5 and e = 0.05, n = 4·0.25 / 0.0025 = 400.
        double n = k * k * p * (1 - p) / (e * e);
        // The finite-population correction for a population of 1000 turns 400 into 1000·400 / 1399
        // ≈ 285.9.
        if (c.population) n = *c.population * n / (*c.population - 1 + n);
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The window settles its coupled bars on a size whose error, to hundredths, is the one set.
        EXPECT_NEAR(pc.key[0], n, std::max(1.0, 0.01 * n));
        // The key must be whole and lie within max(1, 1% of n) of the formula.
        EXPECT_TRUE(whole(pc.key[0]));
    }
}

}  // namespace
}  // namespace vendora::kit

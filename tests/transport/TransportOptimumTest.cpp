// SPDX-License-Identifier: GPL-3.0-or-later
// Generated balanced cases of every grid size, many of them degenerate, run press by press to the
// optimum; the optimum is checked against GLPK's simplex, and every move against the rules of a
// loop: closed, alternating columns and rows, θ from the giving cells, quantities kept.
#include "transport/Calcular.h"
#include "transport/StartingSolution.h"

#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace vendora::transport {
namespace {

// Presses needed at most, far above what any generated case has needed.
constexpr int kMaxPresses = 20;

// Builds the case as a linear program and solves it with GLPK's simplex. There is one fixed-value
// row per supply and per demand, and one nonnegative column per cell costed at the cell's cost,
// minimized. The objective value is the reference optimum the steps must reach.
double glpkOptimum(const TransportCase& c) {
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    const int m = c.origins, n = c.destinations;
    glp_add_rows(lp, m + n);
    // Rows 1..m are supplies and m+1..m+n demands, since GLPK counts from 1. GLP_FX makes each row
    // sum equal its bound, so only balanced cases have a solution.
    for (int i = 0; i < m; ++i) glp_set_row_bnds(lp, i + 1, GLP_FX, c.available[i], c.available[i]);
    for (int j = 0; j < n; ++j) glp_set_row_bnds(lp, m + j + 1, GLP_FX, c.demanded[j], c.demanded[j]);
    glp_add_cols(lp, m * n);
    // glp_load_matrix reads its arrays from index 1, so each starts with a placeholder at index 0
    // and the count passed is size − 1.
    std::vector<int> rows{0}, columns{0};
    std::vector<double> values{0};
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            // Cell (i, j), counted from 0, becomes column i·n + j + 1; with n = 5, cell (1, 2) is
            // column 8.
            const int column = i * n + j + 1;
            glp_set_col_bnds(lp, column, GLP_LO, 0, 0);
            glp_set_obj_coef(lp, column, c.cost[i][j]);
            // Each cell's variable enters its origin's row and its destination's row with
            // coefficient 1, giving 2·m·n matrix entries.
            for (int row : {i + 1, m + j + 1}) {
                rows.push_back(row);
                columns.push_back(column);
                values.push_back(1);
            }
        }
    glp_load_matrix(lp, static_cast<int>(rows.size()) - 1, rows.data(), columns.data(), values.data());
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    const int status = glp_simplex(lp, &parameters);
    // Both the solver's return code and the solution status are checked. On failure the test is
    // marked, but the objective is still returned and the problem freed.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(glp_get_status(lp), GLP_OPT);
    const double optimum = glp_get_obj_val(lp);
    glp_delete_prob(lp);
    return optimum;
}

// Whole quantities in hundreds, with the demands often cut at the supplies' running sums so that
// partial sums meet and the corner rule and the moves give degenerate solutions.
TransportCase generatedCase(std::mt19937& random) {
    std::uniform_int_distribution<int> originCount(kMinOrigins, kMaxOrigins);
    std::uniform_int_distribution<int> destinationCount(kMinDestinations, kMaxDestinations);
    TransportCase c = newCase(originCount(random), destinationCount(random));
    std::uniform_int_distribution<int> hundreds(1, 6);
    int total = 0;
    // Supplies are 100 to 600 in steps of 100, and total is their sum.
    for (int i = 0; i < c.origins; ++i) total += static_cast<int>(c.available[i] = 100.0 * hundreds(random));
    // n − 1 cuts of the total into n positive demands.
    std::set<int> cuts;
    // Each running sum of supplies except the whole total becomes a cut with probability one half,
    // while fewer than n − 1 cuts exist. This makes partial sums of demands equal partial sums of
    // supplies.
    std::bernoulli_distribution atSupplyBoundary(0.5);
    int running = 0;
    for (int i = 0; i + 1 < c.origins; ++i) {
        running += static_cast<int>(c.available[i]);
        if (static_cast<int>(cuts.size()) < c.destinations - 1 && atSupplyBoundary(random)) cuts.insert(running);
    }
    // Further cuts are random hundreds strictly between 0 and the total. The set drops duplicates,
    // so the loop runs until there are n − 1 distinct cuts or every inner hundred is taken.
    std::uniform_int_distribution<int> cutAt(1, total / 100 - 1);
    while (static_cast<int>(cuts.size()) < c.destinations - 1 && static_cast<int>(cuts.size()) < total / 100 - 1)
        cuts.insert(100 * cutAt(random));
    // When the total has too few inner hundreds, no case can be cut from it and a fresh one is
    // drawn. For example, total 300 with 5 destinations allows only 2 cuts.
    if (static_cast<int>(cuts.size()) < c.destinations - 1) return generatedCase(random);
    int previous = 0, j = 0;
    // Differences of consecutive sorted cuts give the first n − 1 demands, and the remainder gives
    // the last. Cuts {200, 500} of total 900 give 200, 300 and 400. Distinct cuts inside the total
    // keep every demand positive.
    for (int cut : cuts) c.demanded[j++] = cut - std::exchange(previous, cut);
    c.demanded[j] = total - previous;
    // Small costs give many equal indices and alternative optima.
    std::uniform_int_distribution<int> cost(0, random() % 2 ? 3 : 9);
    for (int i = 0; i < c.origins; ++i)
        for (int k = 0; k < c.destinations; ++k) c.cost[i][k] = cost(random);
    return c;
}

// One-line text of counts, supplies, demands and costs, attached to every failure message so a
// failing case can be rebuilt by hand.
std::string describe(const TransportCase& c) {
    std::ostringstream text;
    text << c.origins << "x" << c.destinations << " a=";
    for (int i = 0; i < c.origins; ++i) text << c.available[i] << " ";
    text << "b=";
    for (int j = 0; j < c.destinations; ++j) text << c.demanded[j] << " ";
    text << "c=";
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) text << c.cost[i][j] << (j + 1 < c.destinations ? "," : "; ");
    return text.str();
}

double at(const Table& table, Cell cell) {
    // Cells count from 1 and tables from 0.
    return table[cell.origin - 1][cell.destination - 1];
}

// The move of one press, from the solution shown to the one the case now holds.
void expectValidMove(const TransportCase& after, const StepResult& step, const std::string& name) {
    // A press that is not optimal must have moved, with both an entering cell and θ.
    ASSERT_TRUE(step.entering && step.theta) << name;
    const std::vector<Cell>& loop = step.loop;
    ASSERT_GE(loop.size(), 4u) << name;
    ASSERT_EQ(loop.size() % 2, 0u) << name;
    // The loop alternates columns and rows, so its length is even and at least 4. Each row holds
    // at most two of its cells, so it has at most 2·min(m, n) cells.
    ASSERT_LE(loop.size(), 2u * std::min(after.origins, after.destinations)) << name;
    EXPECT_EQ(loop.front(), *step.entering) << name;
    EXPECT_EQ(at(step.allocation, loop.front()), 0) << name << ": the entering cell was empty";
    std::set<std::pair<int, int>> distinct;
    // Even positions step along a column to another origin, odd ones along a row to another
    // destination. The wrap to the front checks that the loop closes.
    for (std::size_t t = 0; t < loop.size(); ++t) {
        const Cell& cell = loop[t];
        const Cell& next = loop[(t + 1) % loop.size()];
        distinct.insert({cell.origin, cell.destination});
        if (t % 2 == 0)
            EXPECT_TRUE(cell.destination == next.destination && cell.origin != next.origin) << name << " at " << t;
        else
            EXPECT_TRUE(cell.origin == next.origin && cell.destination != next.destination) << name << " at " << t;
    }
    // No cell may appear twice in the loop.
    EXPECT_EQ(distinct.size(), loop.size()) << name;

    // θ is the smallest quantity among odd positions, the cells that give up units. The loop cost
    // alternates +, − starting at the entering cell.
    double theta = at(step.allocation, loop[1]), loopCost = 0;
    for (std::size_t t = 0; t < loop.size(); ++t) {
        if (t % 2 == 1) theta = std::min(theta, at(step.allocation, loop[t]));
        loopCost += (t % 2 == 0 ? 1 : -1) * after.costAt(loop[t]);
    }
    EXPECT_EQ(*step.theta, theta) << name;
    EXPECT_GT(theta, 0) << name;
    // The entering cell's index must equal the cost change per unit sent around the loop and be
    // negative, so the total falls by θ times that change.
    EXPECT_EQ(at(step.indices, loop.front()), loopCost) << name << ": the index is the loop's cost change";
    EXPECT_LT(loopCost, 0) << name;
    EXPECT_DOUBLE_EQ(after.totalCost(), step.cost + theta * loopCost) << name;

    // Each new quantity is the shown one plus θ on receiving positions and minus θ on giving ones,
    // and none may go below zero.
    for (int i = 0; i < after.origins; ++i)
        for (int j = 0; j < after.destinations; ++j) {
            double expected = step.allocation[i][j];
            for (std::size_t t = 0; t < loop.size(); ++t)
                if (loop[t] == Cell{i + 1, j + 1}) expected += t % 2 == 0 ? theta : -theta;
            EXPECT_EQ(after.allocation[i][j], expected) << name;
            EXPECT_GE(after.allocation[i][j], 0) << name;
        }
    // After the move every supply is still sent in full and every demand met exactly.
    for (int i = 0; i < after.origins; ++i) {
        double sent = 0;
        for (int j = 0; j < after.destinations; ++j) sent += after.allocation[i][j];
        EXPECT_EQ(sent, after.available[i]) << name;
    }
    for (int j = 0; j < after.destinations; ++j) {
        double received = 0;
        for (int i = 0; i < after.origins; ++i) received += after.allocation[i][j];
        EXPECT_EQ(received, after.demanded[j]) << name;
    }
}

TEST(TransportOptimum, GeneratedCasesReachTheLinearProgrammingOptimum) {
    std::mt19937 random(20261213);
    int degenerate = 0, mostPresses = 0;
    constexpr int kCases = 4000;
    for (int k = 0; k < kCases; ++k) {
        TransportCase c = generatedCase(random);
        const std::string name = "case " + std::to_string(k) + ": " + describe(c);
        const double optimum = glpkOptimum(c);
        int presses = 0;
        // Each call to Calcular is one press: it returns the step shown and moves the case on,
        // until a step reports optimal.
        for (;;) {
            ++presses;
            ASSERT_LE(presses, kMaxPresses) << name;
            const StepResult step = Calcular(c, core::NumberSeparators::c());
            ASSERT_FALSE(step.refusal) << name;
            int allocatedCount = 0;
            for (const auto& row : step.allocation)
                for (double units : row) allocatedCount += units > 0 ? 1 : 0;
            // Counts degenerate steps, not cases: a step with fewer than m + n − 1 positive cells.
            if (allocatedCount < c.origins + c.destinations - 1) ++degenerate;
            if (step.optimal) {
                // The optimal step must match GLPK, carry no move, and have no negative index in
                // any cell.
                EXPECT_NEAR(step.cost, optimum, 1e-9) << name;
                EXPECT_TRUE(step.loop.empty() && !step.entering && !step.theta) << name;
                for (int i = 0; i < c.origins; ++i)
                    for (int j = 0; j < c.destinations; ++j) EXPECT_GE(step.indices[i][j], 0) << name;
                break;
            }
            expectValidMove(c, step, name + ", press " + std::to_string(presses));
            // Returns at the first failure of any kind, so no later case runs.
            if (HasFatalFailure() || HasFailure()) return;
        }
        mostPresses = std::max(mostPresses, presses);
    }
    // The generator must keep producing the degenerate steps this test is about.
    EXPECT_GT(degenerate, kCases / 2);
    // Recorded as test properties, alongside the assertions.
    RecordProperty("most_presses", mostPresses);
    RecordProperty("degenerate_steps", degenerate);
}

// Least cost and Vogel's approximation start elsewhere; the same steps must still reach GLPK's
// optimum. Each first solution must itself be a plan: every supply sent, every demand met, on at
// most m + n − 1 routes, costing no less than the optimum.
TEST(TransportOptimum, EveryStartingMethodReachesTheOptimum) {
    std::mt19937 random(7026);
    constexpr int kCases = 1500;
    // The generator's stream continues across methods, so each method is given different cases.
    for (const StartMethod method : {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel}) {
        int cheaperStarts = 0;
        for (int k = 0; k < kCases; ++k) {
            TransportCase c = generatedCase(random);
            const std::string name = startMethodName(method) + ", case " + std::to_string(k) + ": " + describe(c);
            const double optimum = glpkOptimum(c);
            // The start is computed on a copy so that c stays untouched for Calcular.
            TransportCase start = c;
            startingSolution(start, method);
            int routes = 0;
            for (int i = 0; i < c.origins; ++i) {
                double sent = 0;
                for (int j = 0; j < c.destinations; ++j) {
                    ASSERT_GE(start.allocation[i][j], 0) << name;
                    sent += start.allocation[i][j];
                    routes += start.allocation[i][j] > 0 ? 1 : 0;
                }
                ASSERT_EQ(sent, c.available[i]) << name;
            }
            for (int j = 0; j < c.destinations; ++j) {
                double received = 0;
                for (int i = 0; i < c.origins; ++i) received += start.allocation[i][j];
                ASSERT_EQ(received, c.demanded[j]) << name;
            }
            // A start must use at most m + n − 1 routes.
            ASSERT_LE(routes, c.origins + c.destinations - 1) << name;
            // The tolerance absorbs rounding in GLPK's floating-point objective.
            ASSERT_GE(start.totalCost(), optimum - 1e-9) << name;

            for (int presses = 1;; ++presses) {
                ASSERT_LE(presses, kMaxPresses) << name;
                // The first press must show exactly the start computed on the copy, and record
                // which method produced it.
                const StepResult step = Calcular(c, core::NumberSeparators::c(), method);
                if (presses == 1) {
                    ASSERT_EQ(step.startedFrom, method) << name;
                    ASSERT_EQ(step.allocation, start.allocation) << name;
                    EXPECT_DOUBLE_EQ(step.cost, start.totalCost()) << name;
                    if (method != StartMethod::NorthWest) {
                        TransportCase corner = c;
                        startingSolution(corner, StartMethod::NorthWest);
                        // Counts starts that cost no more than the northwest corner's start on the
                        // same case.
                        cheaperStarts += start.totalCost() <= corner.totalCost() ? 1 : 0;
                    }
                } else {
                    ASSERT_FALSE(step.startedFrom) << name;
                }
                if (step.optimal) {
                    EXPECT_NEAR(step.cost, optimum, 1e-9) << name;
                    break;
                }
                expectValidMove(c, step, name + ", press " + std::to_string(presses));
                if (HasFatalFailure() || HasFailure()) return;
            }
        }
        // The cost-aware rules start, as a rule, no dearer than the corner.
        if (method != StartMethod::NorthWest) {
            // More than 80% of the cases, 1200 of 1500, must start no dearer than the corner.
            EXPECT_GT(cheaperStarts, kCases * 8 / 10) << startMethodName(method);
        }
    }
}

}  // namespace
}  // namespace vendora::transport

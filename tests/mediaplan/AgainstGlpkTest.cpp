// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's plans against GLPK's integer solver on thousands of generated plans: each plan
// written must keep every constraint and reach GLPK's optimal audience.
#include "mediaplan/Explanation.h"
#include "mediaplan/MediaPlan.h"

#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace vendora::mediaplan {
namespace {

double glpkOptimum(const MediaPlanInput& input) {
    glp_prob* problem = glp_create_prob();
    glp_set_obj_dir(problem, GLP_MAX);
    const int n = static_cast<int>(input.media.size());
    glp_add_rows(problem, 1);
    glp_set_row_bnds(problem, 1, GLP_UP, 0, input.budget);
    glp_add_cols(problem, n);
    std::vector<int> rows(1, 0), columns(1, 0);
    std::vector<double> values(1, 0);
    for (int j = 1; j <= n; ++j) {
        const Medium& m = input.media[static_cast<std::size_t>(j - 1)];
        glp_set_col_kind(problem, j, GLP_IV);
        const double lower = m.minimum > 0 ? m.minimum : 0;
        if (m.maximum > 0)
            glp_set_col_bnds(problem, j, lower == m.maximum ? GLP_FX : GLP_DB, lower, m.maximum);
        else
            glp_set_col_bnds(problem, j, GLP_LO, lower, 0);
        glp_set_obj_coef(problem, j, m.audience);
        rows.push_back(1);
        columns.push_back(j);
        values.push_back(m.cost);
    }
    glp_load_matrix(problem, n, rows.data(), columns.data(), values.data());
    glp_iocp parameters;
    glp_init_iocp(&parameters);
    parameters.presolve = GLP_ON;
    parameters.msg_lev = GLP_MSG_OFF;
    const int error = glp_intopt(problem, &parameters);
    const double optimum = error == 0 && glp_mip_status(problem) == GLP_OPT ? glp_mip_obj_val(problem) : NAN;
    glp_delete_prob(problem);
    return optimum;
}

// A valid plan of 2 to 10 media: whole figures as the window's boxes hold them, minimums within
// their maximums and within the budget. Budgets from a few insertions to a few hundred.
MediaPlanInput generatedPlan(std::mt19937& random) {
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    MediaPlanInput input;
    const int n = uniform(2, 10);
    const bool minimums = uniform(0, 1) == 1;
    const bool maximums = uniform(0, 1) == 1;
    const int costScale = uniform(0, 2) == 0 ? 100 : 5000;
    double minimumsCost = 0;
    for (int i = 0; i < n; ++i) {
        Medium m;
        m.audience = uniform(1, 1000);
        m.cost = uniform(10, costScale);
        if (maximums && uniform(0, 2) > 0) m.maximum = uniform(1, 15);
        if (minimums && uniform(0, 2) == 0) {
            m.minimum = uniform(1, 4);
            if (m.maximum > 0) m.minimum = std::min(m.minimum, m.maximum);
        }
        minimumsCost += m.cost * m.minimum;
        input.media.push_back(m);
    }
    input.budget = minimumsCost + uniform(0, 30 * costScale);
    if (input.budget <= 0) input.budget = 1;
    return input;
}

std::string describe(const MediaPlanInput& input, const MediaPlanResult& result) {
    std::ostringstream text;
    text << "B=" << input.budget;
    for (std::size_t i = 0; i < input.media.size(); ++i) {
        const Medium& m = input.media[i];
        text << " [a=" << m.audience << " c=" << m.cost << " l=" << m.minimum << " u=" << m.maximum;
        if (i < result.values.size()) text << " x=" << result.values[i];
        text << "]";
    }
    return text.str();
}

TEST(MediaPlanAgainstGlpk, EveryPlanIsFeasibleAndOptimal) {
    std::mt19937 random(20261213);
    int completedByBranchAndBound = 0;
    int maxCuts = 0;
    for (int run = 0; run < 3000; ++run) {
        const MediaPlanInput input = generatedPlan(random);
        const MediaPlanResult result = solveMediaPlan(input);
        ASSERT_TRUE(result.written) << run << ": " << describe(input, result);
        if (result.completedByBranchAndBound) {
            ++completedByBranchAndBound;
            ASSERT_EQ(result.messages, std::vector<std::string>{result.trace.dynamicProgramming
                                                                    ? completedByDynamicProgrammingMessage(kCutLimit)
                                                                    : completedByBranchAndBoundMessage(kCutLimit)});
        } else {
            ASSERT_TRUE(result.messages.empty()) << run << ": " << result.messages.front();
        }
        maxCuts = std::max(maxCuts, result.cuts);

        double spent = 0, audience = 0;
        for (std::size_t i = 0; i < input.media.size(); ++i) {
            const Medium& m = input.media[i];
            const double x = result.values[i];
            ASSERT_EQ(x, std::floor(x)) << run << ": " << describe(input, result);
            ASSERT_GE(x, std::max(m.minimum, 0.0)) << run << ": " << describe(input, result);
            if (m.maximum > 0) {
                ASSERT_LE(x, m.maximum) << run << ": " << describe(input, result);
            }
            spent += m.cost * x;
            audience += m.audience * x;
        }
        ASSERT_LE(spent, input.budget) << run << ": " << describe(input, result);
        ASSERT_EQ(audience, result.totalImpacts);
        const double optimum = glpkOptimum(input);
        ASSERT_FALSE(std::isnan(optimum)) << run;
        ASSERT_EQ(audience, optimum) << run << ": " << describe(input, result);
    }
    RecordProperty("completedByBranchAndBound", completedByBranchAndBound);
    RecordProperty("maxCuts", maxCuts);
}

TEST(MediaPlanAgainstGlpk, BranchAndBoundAloneIsExact) {
    // No cut allowed: every fractional relaxation is completed by branch and bound.
    std::mt19937 random(7);
    for (int run = 0; run < 500; ++run) {
        const MediaPlanInput input = generatedPlan(random);
        const MediaPlanResult result = solveMediaPlan(input, 0);
        ASSERT_TRUE(result.written) << run << ": " << describe(input, result);
        double spent = 0;
        for (std::size_t i = 0; i < input.media.size(); ++i) {
            const Medium& m = input.media[i];
            ASSERT_GE(result.values[i], std::max(m.minimum, 0.0)) << run << ": " << describe(input, result);
            if (m.maximum > 0) {
                ASSERT_LE(result.values[i], m.maximum) << run << ": " << describe(input, result);
            }
            spent += m.cost * result.values[i];
        }
        ASSERT_LE(spent, input.budget) << run << ": " << describe(input, result);
        ASSERT_EQ(result.totalImpacts, glpkOptimum(input)) << run << ": " << describe(input, result);
    }
}

// The largest sum of whole insertions' costs within the budget, each medium up to its maximum
// (0: none): every sum reachable, marked one medium at a time. GLPK's tolerances leave it a few
// euros short on such plans, so this is the reference for them.
double largestReachableSum(const MediaPlanInput& input) {
    const std::size_t budget = static_cast<std::size_t>(input.budget);
    std::vector<char> reachable(budget + 1, 0);
    reachable[0] = 1;
    for (const Medium& m : input.media) {
        const std::size_t cost = static_cast<std::size_t>(m.cost);
        std::vector<char> next = reachable;
        for (std::size_t sum = 0; sum <= budget; ++sum) {
            if (!reachable[sum]) continue;
            for (std::size_t k = 1, total = sum + cost; total <= budget && (m.maximum <= 0 || k <= m.maximum);
                 ++k, total += cost)
                next[total] = 1;
        }
        reachable.swap(next);
    }
    std::size_t best = budget;
    while (!reachable[best]) --best;
    return static_cast<double>(best);
}

// Plans of classroom size where every medium gives one impact per euro (audience equal to cost):
// a subset sum, on which no linear bound prunes. Every one reaches the largest reachable sum and
// is said to be proven, the budget of 999,999 euros with ten media included.
TEST(MediaPlanAgainstGlpk, SubsetSumPlansReachTheirProvenOptimum) {
    std::mt19937 random(999999);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int run = 0; run < 12; ++run) {
        MediaPlanInput input;
        input.budget = run < 6 ? 999999 : uniform(100000, 999999);
        const int n = run < 6 ? 10 : uniform(4, 10);
        for (int i = 0; i < n; ++i) {
            const double cost = uniform(1000, 400000);
            input.media.push_back({cost, cost, 0, uniform(0, 3) == 0 ? double(uniform(1, 5)) : 0});
        }
        const MediaPlanResult result = solveMediaPlan(input);
        ASSERT_TRUE(result.written) << run << ": " << describe(input, result);
        EXPECT_TRUE(result.provenOptimal) << run << ": " << describe(input, result);
        // The explanation tells the method that settled the plan, not a search that did not.
        if (result.trace.dynamicProgramming) {
            const core::Explanation why = explainPlan(input, result, core::NumberSeparators::spanish());
            EXPECT_TRUE(std::any_of(why.begin(), why.end(), [](const std::string& paragraph) {
                return paragraph.find("programación dinámica") != std::string::npos;
            })) << run;
        }
        EXPECT_LE(result.totalInvestment, input.budget) << run;
        EXPECT_EQ(result.totalImpacts, largestReachableSum(input)) << run << ": " << describe(input, result);
    }
}

// The linear programme of a trace step in GLPK, with a row for every constraint so that each
// has its dual value: the budget, each maximum, each minimum, and the first `cuts` cuts as
// inequalities on the insertions. Column bounds only keep x ≥ 0.
struct LinearAnswer {
    double objective = 0;
    std::vector<double> values;
    double budgetDual = 0;
    std::vector<double> maximumDuals, minimumDuals;  // per medium, 0 where it has no such bound
    bool degenerate = false;  // a basic variable at a bound: the duals need not be unique
};

LinearAnswer glpkRelaxation(const MediaPlanInput& input, const std::vector<CutTrace>& cuts, std::size_t cutCount) {
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MAX);
    const int n = static_cast<int>(input.media.size());
    glp_add_cols(lp, n);
    std::vector<int> ia(1, 0), ja(1, 0);
    std::vector<double> ar(1, 0);
    const auto entry = [&](int row, int column, double value) {
        ia.push_back(row);
        ja.push_back(column);
        ar.push_back(value);
    };
    for (int j = 1; j <= n; ++j) {
        glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
        glp_set_obj_coef(lp, j, input.media[std::size_t(j - 1)].audience);
    }
    int row = glp_add_rows(lp, 1);
    glp_set_row_bnds(lp, row, GLP_UP, 0, input.budget);
    for (int j = 1; j <= n; ++j) entry(row, j, input.media[std::size_t(j - 1)].cost);
    std::vector<int> maximumRow(std::size_t(n), 0), minimumRow(std::size_t(n), 0);
    for (int j = 1; j <= n; ++j) {
        const Medium& m = input.media[std::size_t(j - 1)];
        if (m.maximum > 0) {
            row = maximumRow[std::size_t(j - 1)] = glp_add_rows(lp, 1);
            glp_set_row_bnds(lp, row, GLP_UP, 0, m.maximum);
            entry(row, j, 1);
        }
        if (m.minimum > 0) {
            row = minimumRow[std::size_t(j - 1)] = glp_add_rows(lp, 1);
            glp_set_row_bnds(lp, row, GLP_LO, m.minimum, 0);
            entry(row, j, 1);
        }
    }
    for (std::size_t k = 0; k < cutCount; ++k) {
        const CutTrace& cut = cuts[k];
        row = glp_add_rows(lp, 1);
        glp_set_row_bnds(lp, row, cut.atMost ? GLP_UP : GLP_LO, cut.bound, cut.bound);
        for (int j = 1; j <= n; ++j)
            if (cut.coefficients[std::size_t(j - 1)] != 0) entry(row, j, cut.coefficients[std::size_t(j - 1)]);
    }
    glp_load_matrix(lp, int(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    EXPECT_EQ(glp_simplex(lp, &parameters), 0);
    EXPECT_EQ(glp_get_status(lp), GLP_OPT);
    LinearAnswer answer;
    answer.objective = glp_get_obj_val(lp);
    for (int j = 1; j <= n; ++j) {
        answer.values.push_back(glp_get_col_prim(lp, j));
        if (glp_get_col_stat(lp, j) == GLP_BS && glp_get_col_prim(lp, j) < 1e-7) answer.degenerate = true;
    }
    for (int r = 1; r <= glp_get_num_rows(lp); ++r) {
        if (glp_get_row_stat(lp, r) != GLP_BS) continue;
        const double value = glp_get_row_prim(lp, r);
        const int type = glp_get_row_type(lp, r);
        const double bound = type == GLP_UP ? glp_get_row_ub(lp, r) : glp_get_row_lb(lp, r);
        if (std::fabs(value - bound) < 1e-7 * std::max(1.0, std::fabs(bound))) answer.degenerate = true;
    }
    answer.budgetDual = glp_get_row_dual(lp, 1);
    for (int j = 0; j < n; ++j) {
        answer.maximumDuals.push_back(maximumRow[std::size_t(j)] ? glp_get_row_dual(lp, maximumRow[std::size_t(j)]) : 0);
        answer.minimumDuals.push_back(minimumRow[std::size_t(j)] ? glp_get_row_dual(lp, minimumRow[std::size_t(j)]) : 0);
    }
    glp_delete_prob(lp);
    return answer;
}

double near(double expected) {
    return 1e-7 * std::max(1.0, std::fabs(expected));
}

// The process the window shows: the relaxation's plan and audience, the audience after each
// cut (the cuts written as inequalities on the insertions, which GLPK then takes as rows), and
// the shadow prices of the final relaxation, all against GLPK's simplex. Every cut must also
// keep the whole optimum.
TEST(MediaPlanAgainstGlpk, TheProcessAndTheShadowPrices) {
    std::mt19937 random(26026);
    int cutsChecked = 0, pricesCompared = 0, bindingBudgets = 0;
    constexpr int kPlans = 400;
    for (int k = 0; k < kPlans; ++k) {
        const MediaPlanInput input = generatedPlan(random);
        const MediaPlanResult result = solveMediaPlan(input);
        const std::string name = "plan " + std::to_string(k) + ": " + describe(input, result);
        ASSERT_TRUE(result.written) << name;
        const PlanTrace& trace = result.trace;
        ASSERT_TRUE(trace.solved) << name;

        const LinearAnswer relaxation = glpkRelaxation(input, trace.cuts, 0);
        ASSERT_NEAR(trace.relaxationAudience, relaxation.objective, near(relaxation.objective)) << name;
        if (!relaxation.degenerate) {
            for (std::size_t i = 0; i < input.media.size(); ++i)
                EXPECT_NEAR(trace.relaxationValues[i], relaxation.values[i], near(relaxation.values[i])) << name;
        }

        for (std::size_t c = 0; c < trace.cuts.size(); ++c) {
            const CutTrace& cut = trace.cuts[c];
            double lhs = 0;
            for (std::size_t i = 0; i < input.media.size(); ++i) lhs += cut.coefficients[i] * result.insertions[i];
            EXPECT_TRUE(cut.atMost ? lhs <= cut.bound + 1e-9 : lhs >= cut.bound - 1e-9)
                << name << ", cut " << c + 1 << " " << cut.inequality << " excludes the whole optimum";
            const LinearAnswer after = glpkRelaxation(input, trace.cuts, c + 1);
            ASSERT_NEAR(cut.audience, after.objective, near(after.objective)) << name << ", cut " << c + 1;
            ++cutsChecked;
        }

        const LinearAnswer final = glpkRelaxation(input, trace.cuts, trace.cuts.size());
        ASSERT_NEAR(trace.finalAudience, final.objective, near(final.objective)) << name;
        if (final.degenerate) continue;
        ++pricesCompared;
        bindingBudgets += trace.budgetPrice > 0 ? 1 : 0;
        EXPECT_NEAR(trace.budgetPrice, final.budgetDual, near(final.budgetDual)) << name;
        for (std::size_t i = 0; i < input.media.size(); ++i) {
            EXPECT_NEAR(trace.maximumPrices[i].value_or(0), final.maximumDuals[i], near(final.maximumDuals[i])) << name;
            EXPECT_NEAR(trace.minimumPrices[i].value_or(0), final.minimumDuals[i], near(final.minimumDuals[i])) << name;
        }
    }
    // Enough of each kind for the comparison to mean something. In the final relaxation the cuts
    // mostly hold the plan and the budget's price is 0; it binds in a few plans (8 of this seed).
    EXPECT_GT(cutsChecked, kPlans);
    EXPECT_GT(pricesCompared, kPlans / 2);
    EXPECT_GE(bindingBudgets, 5);
    RecordProperty("cuts_checked", cutsChecked);
    RecordProperty("prices_compared", pricesCompared);
    RecordProperty("binding_budgets", bindingBudgets);
}

}  // namespace
}  // namespace vendora::mediaplan

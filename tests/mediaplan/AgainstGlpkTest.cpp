// The solver's plans against GLPK's integer solver on thousands of generated plans: each plan
// written must keep every constraint and reach GLPK's optimal audience.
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
            ASSERT_EQ(result.messages, std::vector<std::string>{completedByBranchAndBoundMessage(kCutLimit)});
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

}  // namespace
}  // namespace vendora::mediaplan

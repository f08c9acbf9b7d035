// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds on a run: the largest budget the exact method takes, the time limit and the stop
// from the window, after which the best whole plan found is written and said not to be proven
// optimal.
#include "core/CaseFile.h"
#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vendora::mediaplan {
namespace {

// Ten media of close audiences per euro (primes over primes): the cuts crawl, and at a budget
// of 10^12 euros every insertion count runs to the billions.
MediaPlanInput hardPlan(double budget) {
    MediaPlanInput input{budget, {}};
    const double audiences[] = {37, 41, 43, 47, 53, 59, 61, 67, 71, 73};
    const double costs[] = {12, 13, 14, 15, 17, 19, 20, 22, 23, 24};
    for (int i = 0; i < 10; ++i) input.media.push_back({audiences[i], costs[i], 0, 0});
    return input;
}

void expectFeasible(const MediaPlanInput& input, const MediaPlanResult& result) {
    ASSERT_TRUE(result.written);
    double spent = 0;
    for (std::size_t i = 0; i < input.media.size(); ++i) {
        EXPECT_EQ(result.insertions[i], std::floor(result.insertions[i]));
        EXPECT_GE(result.insertions[i], input.media[i].minimum);
        spent += result.insertions[i] * input.media[i].cost;
    }
    EXPECT_LE(spent, input.budget);
}

TEST(MediaPlanBounds, TheFuzzersFiftyEightDigitBudgetIsRefusedByTheFileAndTheSolver) {
    const core::ReadResult<PlanCase> read =
        core::readFile<PlanCase>(MEDIAPLAN_TEST_DATA "/budget-58-digits.plm", &readPlanFile);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.problem().line, 2);
    EXPECT_EQ(read.problem().message, "el presupuesto total no puede superar 1.000.000.000.000 euros");

    // Typed into the window (digits only), the same rule answers at once.
    const auto start = std::chrono::steady_clock::now();
    const MediaPlanResult result = solveMediaPlan(hardPlan(4.8e57));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.messages, std::vector<std::string>{std::string(kPresupuestoExcesivo)});
    EXPECT_TRUE(solveMediaPlan(hardPlan(kBudgetLimit)).written);
}

TEST(MediaPlanBounds, ATimeLimitStopsWithTheBestWholePlanFound) {
    const MediaPlanInput input = hardPlan(kBudgetLimit);
    SolveControl control(std::chrono::milliseconds(0));
    const MediaPlanResult result = solveMediaPlan(input, control);
    expectFeasible(input, result);
    EXPECT_FALSE(result.provenOptimal);
    EXPECT_EQ(result.messages, std::vector<std::string>{
                                   "El c\u00e1lculo se ha detenido al cabo de 0 segundos: el plan que se muestra es el "
                                   "mejor plan entero encontrado, pero no est\u00e1 demostrado que sea el \u00f3ptimo"});
    // The best plan found is at least the greedy fill, within one insertion of every euro.
    EXPECT_GT(result.totalInvestment, kBudgetLimit - 24);
}

TEST(MediaPlanBounds, AStopFromTheWindowSaysSo) {
    const MediaPlanInput input = hardPlan(1e6);
    SolveControl control;
    control.requestStop();
    const MediaPlanResult result = solveMediaPlan(input, control);
    expectFeasible(input, result);
    EXPECT_FALSE(result.provenOptimal);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].rfind("C\u00e1lculo detenido: el plan que se muestra", 0), 0u) << result.messages[0];
}

TEST(MediaPlanBounds, TheLargestBudgetSettlesWithinTheTimeLimit) {
    const MediaPlanInput input = hardPlan(kBudgetLimit);
    const auto start = std::chrono::steady_clock::now();
    const MediaPlanResult result = solveMediaPlan(input);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    expectFeasible(input, result);
    EXPECT_LT(elapsed, kSearchTimeLimit + std::chrono::seconds(1));
    RecordProperty("milliseconds", int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    RecordProperty("proven", result.provenOptimal ? 1 : 0);
}

}  // namespace
}  // namespace vendora::mediaplan

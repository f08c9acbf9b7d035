// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/MediaPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vendora::mediaplan {
namespace {

double audienceOf(const MediaPlanInput& input, const MediaPlanResult& result) {
    double total = 0;
    for (std::size_t i = 0; i < input.media.size(); ++i) total += input.media[i].audience * result.values[i];
    return total;
}

TEST(MediaPlanChecks, RefuseInTheirOrderWithTheExactMessages) {
    struct Case {
        const char* name;
        MediaPlanInput input;
        std::string_view message;
    };
    const Case cases[] = {
        {"budget 0, everything else empty too", {0, {{0, 0, 0, 0}, {0, 0, 0, 0}}}, kFaltaPresupuesto},
        {"negative budget", {-5, {{10, 100, 0, 0}, {10, 100, 0, 0}}}, kFaltaPresupuesto},
        {"cost 0 comes before audience 0", {1000, {{0, 100, 0, 0}, {10, 0, 0, 0}}}, kFaltaCoste},
        {"minimum over maximum", {1000, {{10, 100, 5, 3}, {10, 100, 0, 0}}}, kMinimoSuperior},
        {"minimum over maximum before the budget check", {100, {{10, 100, 5, 3}, {10, 100, 9, 0}}}, kMinimoSuperior},
        {"minimums over the budget", {1000, {{10, 100, 6, 0}, {10, 100, 5, 0}}}, kReduzcaMinimos},
        {"minimums before audience", {1000, {{0, 100, 6, 0}, {10, 100, 5, 0}}}, kReduzcaMinimos},
        {"audience 0", {1000, {{10, 100, 0, 0}, {0, 100, 0, 0}}}, " FALTA DATO DE AUDIENCIA DEL MEDIO"},
        {"a budget of 400 digits",
         {core::ValorNumerico(std::string(400, '9')), {{10, 100, 0, 0}, {10, 100, 0, 0}}},
         kPresupuestoExcesivo},
        {"a budget one euro over the limit", {kBudgetLimit + 1, {{10, 100, 0, 0}, {10, 100, 0, 0}}}, kPresupuestoExcesivo},
        {"an audience of 400 digits",
         {1000, {{core::ValorNumerico(std::string(400, '9')), 100, 0, 0}, {10, 100, 0, 0}}},
         kDemasiadoGrande},
    };
    for (const Case& c : cases) {
        const MediaPlanResult result = solveMediaPlan(c.input);
        EXPECT_FALSE(result.written) << c.name;
        EXPECT_EQ(result.messages, std::vector<std::string>{std::string(c.message)}) << c.name;
        EXPECT_TRUE(result.insertions.empty()) << c.name;
    }
}

TEST(MediaPlanChecks, AcceptTheLimitCases) {
    struct Case {
        const char* name;
        MediaPlanInput input;
        std::vector<double> plan;
    };
    const Case cases[] = {
        // No maximum row: the minimum holds and the rest of the budget goes to the better medium.
        {"maximum 0 with minimum 5", {1000, {{1, 100, 5, 0}, {10, 100, 0, 0}}}, {5, 5}},
        {"minimum equal to maximum", {1000, {{1, 100, 3, 3}, {10, 100, 0, 0}}}, {3, 7}},
        {"minimums cost exactly the budget", {1000, {{10, 100, 6, 0}, {10, 100, 4, 0}}}, {6, 4}},
        // 3 × 0.1 is 0.3 exactly, though not in doubles.
        {"decimal minimums cost exactly the budget", {0.3, {{10, 0.1, 3, 0}, {1, 0.1, 0, 0}}}, {3, 0}},
    };
    for (const Case& c : cases) {
        const MediaPlanResult result = solveMediaPlan(c.input);
        EXPECT_TRUE(result.written) << c.name;
        EXPECT_TRUE(result.messages.empty()) << c.name;
        EXPECT_EQ(result.insertions, c.plan) << c.name;
    }
}

// Budget 1000; medium 1: 10 thousand impacts for 300 euros, medium 2: 6 for 200. The linear
// optimum spends everything on medium 1 (3⅓ insertions); the whole plans are (3, 0): 30,
// (2, 2): 32, (1, 3): 28, (0, 5): 30, so the best is two of each.
const MediaPlanInput kTwoMedia{1000, {{10, 300, 0, 0}, {6, 200, 0, 0}}};

TEST(MediaPlanSolve, CutsLeadToTheWholeOptimum) {
    const MediaPlanResult result = solveMediaPlan(kTwoMedia);
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(result.insertions, (std::vector<double>{2, 2}));
    EXPECT_EQ(result.values, result.insertions);
    EXPECT_EQ(result.investment, (std::vector<double>{600, 400}));
    EXPECT_EQ(result.impacts, (std::vector<double>{20, 12}));
    EXPECT_EQ(result.totalInvestment, 1000);
    EXPECT_EQ(result.totalImpacts, 32);
    EXPECT_GT(result.cuts, 0);
    EXPECT_FALSE(result.completedByBranchAndBound);
}

TEST(MediaPlanSolve, AWholeLinearOptimumNeedsNoCut) {
    const MediaPlanResult result = solveMediaPlan({1000, {{5, 100, 0, 0}, {1, 100, 0, 0}, {2, 250, 0, 4}}});
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.cuts, 0);
    EXPECT_EQ(result.insertions, (std::vector<double>{10, 0, 0}));
}

TEST(MediaPlanSolve, AMinimumHoldsWhateverAudienceItCosts) {
    // Giving up the one insertion of medium 1 would buy 5000 thousand impacts more: a fixed big-M
    // price of 999 on the minimum's artificial variable let the plan fall below the minimum.
    const MediaPlanInput input{3000, {{1, 1000, 1, 0}, {5000, 1000, 0, 0}}};
    const MediaPlanResult result = solveMediaPlan(input);
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(result.insertions, (std::vector<double>{1, 2}));
    EXPECT_EQ(result.totalImpacts, 10001);
}

TEST(MediaPlanSolve, BranchAndBoundCompletesWhenTheCutsRunOut) {
    const MediaPlanResult result = solveMediaPlan(kTwoMedia, 0);
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(result.completedByBranchAndBound);
    EXPECT_EQ(result.cuts, 0);
    EXPECT_EQ(result.messages, std::vector<std::string>{completedByBranchAndBoundMessage(0)});
    EXPECT_EQ(result.insertions, (std::vector<double>{2, 2}));

    const MediaPlanResult oneCut = solveMediaPlan(kTwoMedia, 1);
    ASSERT_TRUE(oneCut.written);
    EXPECT_EQ(oneCut.totalImpacts, 32);
}

TEST(MediaPlanSolve, EqualDataGiveTheSamePlan) {
    // Three media alike: every plan of 7 insertions is optimal; the same one comes back each time.
    const MediaPlanInput input{700, {{10, 100, 0, 0}, {10, 100, 0, 0}, {10, 100, 0, 0}}};
    const MediaPlanResult first = solveMediaPlan(input);
    ASSERT_TRUE(first.written);
    EXPECT_EQ(first.totalImpacts, 70);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(solveMediaPlan(input).insertions, first.insertions);
}

TEST(MediaPlanSolve, FractionalBoundsFromAFileAreRoundedInwards) {
    // A minimum of 2.5 asks for 3 insertions; a maximum of 4.5 allows 4.
    const MediaPlanInput input{1000, {{10, 100, 0, 4.5}, {1, 100, 2.5, 0}}};
    const MediaPlanResult result = solveMediaPlan(input);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.insertions, (std::vector<double>{4, 6}));
    EXPECT_EQ(audienceOf(input, result), 46);

    // 0.5 insertions at 100 euros pass the budget check of 50 euros, but a whole one does not fit.
    const MediaPlanResult none = solveMediaPlan({50, {{10, 100, 0.5, 0}, {1, 10, 0, 0}}});
    EXPECT_FALSE(none.written);
    EXPECT_EQ(none.messages, std::vector<std::string>{"No existe soluci\xC2\xA2n factible"});
}

TEST(MediaPlanSolve, DecimalCostsAreExact) {
    // Costs 0.3 and 0.2 with a budget of 1: the plan of the two-media case scaled down.
    const MediaPlanResult result = solveMediaPlan({1, {{10, 0.3, 0, 0}, {6, 0.2, 0, 0}}});
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.insertions, (std::vector<double>{2, 2}));
}

TEST(MediaPlanTexts, SolutionColumnsInTheirPatterns) {
    MediaPlanResult result;
    result.insertions = {1234, 0};
    result.investment = {1234567890123.0, 0};
    result.impacts = {98765.4, 0};
    result.totalInvestment = 1234567890123.0;
    result.totalImpacts = 98765.4;
    const SolutionTexts spanish = solutionTexts(result, core::NumberSeparators::spanish());
    EXPECT_EQ(spanish.insertions, (std::vector<std::string>{"1.234", "0"}));
    EXPECT_EQ(spanish.investment, (std::vector<std::string>{"1.234.567.890.123", "0"}));
    EXPECT_EQ(spanish.impacts, (std::vector<std::string>{"98.765", "0"}));
    EXPECT_EQ(spanish.totalInvestment, "1.234.567.890.123");
    EXPECT_EQ(spanish.totalImpacts, "98.765");
    EXPECT_EQ(solutionTexts(result, core::NumberSeparators::c()).insertions[0], "1,234");
}

TEST(MediaPlanTexts, CostPerThousandImpacts) {
    const core::NumberSeparators es = core::NumberSeparators::spanish();
    EXPECT_EQ(costPerThousandText("3", "1000", es), "333,3333");
    EXPECT_EQ(costPerThousandText("1", "1234567", core::NumberSeparators::c()), "1,234,567.0000");
    EXPECT_EQ(costPerThousandText("", "1000", es), "");
    EXPECT_EQ(costPerThousandText("3", "0", es), "");
}

// Worked by hand: medium 1 gives 0.1 thousand impacts a euro but is held at its maximum of 3,
// medium 3 is held at its minimum of 2, and the rest of the budget buys medium 2 at 0.03 a
// euro: 3 × 100 + 2 × 100 + 3 × 200 = 1100, whole at once. One euro more buys 0.03 thousand
// impacts of medium 2; one insertion more of medium 1 gives 10 and costs 100 euros of medium 2
// (3): 7; one insertion more of medium 3 gives 1 and costs 3: −2.
TEST(MediaPlanTrace, ShadowPricesAndTheirSentences) {
    const MediaPlanInput input{1100, {{10, 100, 0, 3}, {6, 200, 0, 0}, {1, 100, 2, 0}}};
    const MediaPlanResult result = solveMediaPlan(input);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.insertions, (std::vector<double>{3, 3, 2}));
    const PlanTrace& trace = result.trace;
    EXPECT_TRUE(trace.cuts.empty());
    EXPECT_DOUBLE_EQ(trace.relaxationAudience, 50);
    EXPECT_DOUBLE_EQ(trace.budgetPrice, 0.03);
    EXPECT_EQ(trace.maximumPrices, (std::vector<std::optional<double>>{7.0, std::nullopt, std::nullopt}));
    EXPECT_EQ(trace.minimumPrices, (std::vector<std::optional<double>>{std::nullopt, std::nullopt, -2.0}));

    const std::string report = processReport(input, result, core::NumberSeparators::spanish());
    for (const char* expected : {
             "Medio 1 = 3; Medio 2 = 3; Medio 3 = 2\n",
             "No hace falta ning\u00fan corte",
             "Un euro m\u00e1s de presupuesto: 0,03 miles de impactos.",
             "M\u00e1ximo del medio 1 (3): permitir una inserci\u00f3n m\u00e1s aumentar\u00eda la audiencia en 7 miles",
             "M\u00ednimo del medio 3 (2): exigir una inserci\u00f3n m\u00e1s reducir\u00eda la audiencia en 2 miles",
         })
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

TEST(MediaPlanTrace, CutsAreInequalitiesOnTheInsertions) {
    const MediaPlanResult result = solveMediaPlan(MediaPlanInput{1000, {{10, 300, 0, 0}, {6, 200, 0, 0}}});
    ASSERT_TRUE(result.written);
    const PlanTrace& trace = result.trace;
    ASSERT_EQ(trace.cuts.size(), static_cast<std::size_t>(result.cuts));
    EXPECT_NEAR(trace.relaxationValues[0], 10.0 / 3, 1e-12);
    for (const CutTrace& cut : trace.cuts) {
        EXPECT_NE(cut.inequality.find("Medio"), std::string::npos) << cut.inequality;
        EXPECT_NE(cut.inequality.find(cut.atMost ? " <= " : " >= "), std::string::npos) << cut.inequality;
        for (double a : cut.coefficients) EXPECT_EQ(a, std::floor(a)) << cut.inequality;
    }
    // Each cut lowers the relaxation's audience, down to the whole optimum's 32.
    double previous = trace.relaxationAudience;
    for (const CutTrace& cut : trace.cuts) {
        EXPECT_LE(cut.audience, previous + 1e-12);
        previous = cut.audience;
    }
    EXPECT_DOUBLE_EQ(previous, 32);
}

}  // namespace
}  // namespace vendora::mediaplan

// SPDX-License-Identifier: GPL-3.0-or-later
// The chi-square test of independence against SciPy's chi2_contingency, run on random tables
// (some with empty rows or columns, which both leave out) when the test was written; the script
// that made the figures is fixtures/chi_square_reference.py.
#include "core/ChiSquare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vendora::core {
namespace {

struct Reference {
    std::vector<std::vector<int>> counts;
    double chi2;
    int df;
    double p;
    double cramersV;
    int rowsLeftOut, columnsLeftOut;
    std::vector<std::vector<double>> expected, adjusted;
};

const Reference kReferences[] = {
#include "fixtures/chi_square_reference.inc"
};

void expectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, tolerance * std::max(1e-300, std::abs(expected))) << what;
}

TEST(ChiSquareTest, AgreesWithScipyOnRandomTablesWithEmptyRowsAndColumns) {
    int index = 0;
    for (const Reference& ref : kReferences) {
        const std::string where = "table " + std::to_string(index++);
        const ChiSquareTest test = chiSquareTest(ref.counts);
        ASSERT_TRUE(test.computed) << where;
        expectRelative(test.chi2, ref.chi2, 1e-10, where + " chi2");
        EXPECT_EQ(test.df, ref.df) << where;
        expectRelative(test.p, ref.p, 1e-8, where + " p");
        expectRelative(test.cramersV, ref.cramersV, 1e-10, where + " V");
        EXPECT_EQ(test.rowsLeftOut, ref.rowsLeftOut) << where;
        EXPECT_EQ(test.columnsLeftOut, ref.columnsLeftOut) << where;
        for (std::size_t a = 0; a < ref.counts.size(); ++a)
            for (std::size_t b = 0; b < ref.counts[a].size(); ++b) {
                const std::string cell = where + " cell " + std::to_string(a) + "," + std::to_string(b);
                if (std::isnan(ref.expected[a][b])) {
                    EXPECT_TRUE(std::isnan(test.expected[a][b])) << cell;
                    EXPECT_TRUE(std::isnan(test.adjustedResiduals[a][b])) << cell;
                    continue;
                }
                expectRelative(test.expected[a][b], ref.expected[a][b], 1e-12, cell + " expected");
                EXPECT_NEAR(test.adjustedResiduals[a][b], ref.adjusted[a][b], 1e-9) << cell << " residual";
            }
    }
}

TEST(ChiSquareTest, NoTestWithoutTwoRowsAndTwoColumnsOfCases) {
    for (const std::vector<std::vector<int>>& counts : std::vector<std::vector<std::vector<int>>>{
             {}, {{5, 3}}, {{4}, {6}}, {{0, 0}, {0, 0}}, {{3, 0}, {0, 0}, {2, 0}}}) {
        const ChiSquareTest test = chiSquareTest(counts);
        EXPECT_FALSE(test.computed);
        EXPECT_FALSE(test.approximationDoubtful());
    }
    const ChiSquareTest leftOut = chiSquareTest({{3, 0}, {0, 0}, {2, 0}});
    EXPECT_EQ(leftOut.rowsLeftOut, 1);
    EXPECT_EQ(leftOut.columnsLeftOut, 1);
}

TEST(ChiSquareTest, SmallExpectedCountsMakeTheApproximationDoubtful) {
    // 2 × 2 of 40 cases split evenly: every expected count is 10.
    EXPECT_FALSE(chiSquareTest({{10, 10}, {10, 10}}).approximationDoubtful());
    // Expected 1.5, 1.5, 18.5, 18.5: half the cells under 5.
    const ChiSquareTest sparse = chiSquareTest({{3, 0}, {16, 21}});
    EXPECT_EQ(sparse.expectedUnder5, 2);
    EXPECT_EQ(sparse.expectedUnder1, 0);
    EXPECT_TRUE(sparse.approximationDoubtful());
    // Exactly 20 % under 5 (a first column of 2 in each of five rows: expected 2 each) is
    // acceptable; one expected count under 1 is not.
    std::vector<std::vector<int>> wide(5, std::vector<int>{2, 20, 20, 20, 20});
    const ChiSquareTest fifth = chiSquareTest(wide);
    EXPECT_EQ(fifth.expectedUnder5, 5);
    EXPECT_EQ(fifth.expectedUnder1, 0);
    EXPECT_FALSE(fifth.approximationDoubtful());
    std::vector<std::vector<int>> rare(5, std::vector<int>(5, 40));
    rare[4] = {1, 0, 0, 0, 0};
    const ChiSquareTest withRare = chiSquareTest(rare);
    EXPECT_GT(withRare.expectedUnder1, 0);
    EXPECT_TRUE(withRare.approximationDoubtful());
}

TEST(ChiSquareTest, UpperTailOfKnownQuantiles) {
    // The 95 % quantiles of chi-square with 1, 4 and 10 degrees of freedom.
    EXPECT_NEAR(chiSquareUpperTail(3.841458820694124, 1), 0.05, 1e-12);
    EXPECT_NEAR(chiSquareUpperTail(9.487729036781154, 4), 0.05, 1e-12);
    EXPECT_NEAR(chiSquareUpperTail(18.307038053275146, 10), 0.05, 1e-12);
    EXPECT_EQ(chiSquareUpperTail(0, 3), 1);
}

}  // namespace
}  // namespace vendora::core

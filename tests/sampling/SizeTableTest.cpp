// SPDX-License-Identifier: GPL-3.0-or-later
// The table of sample sizes against the textbook's formulas: fixtures computed in exact rational
// arithmetic (Python's fractions, rounded to the nearest whole number with halves to even) when
// this test was written, and every p and several N against the finite-population correction in
// its other textbook form n = n₀ / (1 + (n₀ − 1) / N), with n₀ = k² p q / e².
#include "sampling/SampleSize.h"

#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace vendora::sampling {
namespace {

SamplingState stateAt(int proportionBar, long population) {
    SamplingState state = openingState();
    state = moveBar(state, Bar::Proportion, proportionBar).state;
    return moveBar(state, Bar::Population, int(population / 10)).state;
}

using Fixture = std::array<std::array<int, 5>, 10>;  // error %, infinite k=2, finite k=2, infinite k=3, finite k=3

void expectTable(const SizeTable& table, const Fixture& expected, const char* name) {
    for (std::size_t i = 0; i < 10; ++i) {
        const SizeTableRow& row = table.rows[i];
        EXPECT_EQ(
            (std::array<int, 5>{row.errorPercent, row.infinite[0], row.finite[0], row.infinite[1], row.finite[1]}),
            expected[i])
            << name << ", row " << i;
    }
}

TEST(SizeTable, AgreesWithExactFixtures) {
    // The window's opening figures: p = 0.5, N = 1,000.
    const Fixture opening{{{1, 10000, 909, 22500, 957},
                           {2, 2500, 714, 5625, 849},
                           {3, 1111, 527, 2500, 714},
                           {4, 625, 385, 1406, 585},
                           {5, 400, 286, 900, 474},
                           {6, 278, 218, 625, 385},
                           {7, 204, 170, 459, 315},
                           {8, 156, 135, 352, 260},
                           {9, 123, 110, 278, 218},
                           {10, 100, 91, 225, 184}}};
    const SizeTable atOpening = sizeTable(openingState());
    EXPECT_EQ(atOpening.p, 0.5);
    EXPECT_EQ(atOpening.population, 1000);
    expectTable(atOpening, opening, "p 0.5, N 1000");

    // The bar at 70 is q = 0.7, p = 0.3.
    const Fixture tour{{{1, 8400, 3135, 18900, 3954},
                        {2, 2100, 1479, 4725, 2430},
                        {3, 933, 787, 2100, 1479},
                        {4, 525, 475, 1181, 956},
                        {5, 336, 315, 756, 657},
                        {6, 233, 223, 525, 475},
                        {7, 171, 166, 386, 358},
                        {8, 131, 128, 295, 279},
                        {9, 104, 102, 233, 223},
                        {10, 84, 83, 189, 182}}};
    const SizeTable moved = sizeTable(stateAt(70, 5000));
    EXPECT_DOUBLE_EQ(moved.p, 0.3);
    EXPECT_DOUBLE_EQ(moved.q, 0.7);
    expectTable(moved, tour, "p 0.3, N 5000");

    // The smallest sizes (p = 0.01 or 0.99, N = 100) stay at 3 or more, the bars' minimum.
    const Fixture smallest{{{1, 396, 80, 891, 90},
                            {2, 99, 50, 223, 69},
                            {3, 44, 31, 99, 50},
                            {4, 25, 20, 56, 36},
                            {5, 16, 14, 36, 26},
                            {6, 11, 10, 25, 20},
                            {7, 8, 8, 18, 16},
                            {8, 6, 6, 14, 12},
                            {9, 5, 5, 11, 10},
                            {10, 4, 4, 9, 8}}};
    expectTable(sizeTable(stateAt(1, 100)), smallest, "p 0.99, N 100");
    expectTable(sizeTable(stateAt(99, 100)), smallest, "p 0.01, N 100");

    const Fixture largest{{{1, 10000, 9677, 22500, 20930},
                           {2, 2500, 2479, 5625, 5521},
                           {3, 1111, 1107, 2500, 2479},
                           {4, 625, 624, 1406, 1400},
                           {5, 400, 399, 900, 897},
                           {6, 278, 278, 625, 624},
                           {7, 204, 204, 459, 458},
                           {8, 156, 156, 352, 351},
                           {9, 123, 123, 278, 278},
                           {10, 100, 100, 225, 225}}};
    expectTable(sizeTable(stateAt(50, 300000)), largest, "p 0.5, N 300000");
}

TEST(SizeTable, EveryProportionAgreesWithTheOtherFormOfTheCorrection) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);  // nearbyint then rounds halves to even
    for (const long population : {100L, 1000L, 12340L, 300000L}) {
        for (int v = 1; v <= 99; ++v) {
            const SizeTable table = sizeTable(stateAt(v, population));
            const double pq = (1 - v / 100.0) * (v / 100.0);
            for (const SizeTableRow& row : table.rows) {
                const double e = row.errorPercent / 100.0;
                for (std::size_t level = 0; level < 2; ++level) {
                    const int k = level == 0 ? 2 : 3;
                    const double n0 = k * k * pq / (e * e);
                    const double finite = n0 / (1 + (n0 - 1) / double(population));
                    // A value a hair from a half would round by the floating-point noise of the form.
                    for (const auto& [value, shown] :
                         {std::pair{n0, row.infinite[level]}, std::pair{finite, row.finite[level]}}) {
                        if (std::fabs(value - std::floor(value) - 0.5) < 1e-7) continue;
                        EXPECT_EQ(shown, int(std::nearbyint(value)))
                            << "v " << v << ", N " << population << ", e " << row.errorPercent << " %, k " << k;
                    }
                }
                EXPECT_GE(row.finite[0], 3);
                EXPECT_LE(row.infinite[1], kLargestSample);
                EXPECT_LE(row.finite[1], population);
            }
        }
    }
}

TEST(SizeTable, TheTableOfResultsSaysItsCaseAndReadsBackAsItsFiguresInAnyLocale) {
    // p = 0.35 and N = 5,000 (the proportion bar holds q).
    const SizeTable table = sizeTable(stateAt(65, 5000));
    ASSERT_EQ(table.population, 5000);
    test::inCAndSpanishLocales([&] {
        const std::string csv = core::toCsv(sizeTableText(table));
        const test::SpanishCsv read = test::readSpanishCsv(csv);
        ASSERT_EQ(read.rows.size(), 3u + 1 + 1 + 10);
        EXPECT_EQ(read.rows[0], (std::vector<std::string>{"p", "0,35"}));
        EXPECT_EQ(read.rows[1], (std::vector<std::string>{"q", "0,65"}));
        EXPECT_EQ(read.rows[2], (std::vector<std::string>{"Tamaño de la población", "5000"}));
        EXPECT_EQ(read.rows[3], std::vector<std::string>{""});
        EXPECT_EQ(read.rows[4], (std::vector<std::string>{"Error (%)", "Infinita 95,5%", "Finita 95,5%",
                                                          "Infinita 99,7%", "Finita 99,7%"}));
        // n = k² p q / e² and N k² p q / ((N − 1) e² + k² p q), to the nearest whole number.
        std::vector<test::ExpectedFigure> figures;
        for (std::size_t i = 0; i < 10; ++i) {
            const double e = double(i + 1) / 100, pq = 0.35 * 0.65, N = 5000;
            figures.push_back(test::atDecimals(5 + i, 0, double(i + 1), 0));
            for (const auto& [col, k] : std::vector<std::pair<std::size_t, double>>{{1, 2}, {3, 3}}) {
                figures.push_back(test::atDecimals(5 + i, col, k * k * pq / (e * e), 0));
                figures.push_back(test::atDecimals(5 + i, col + 1, N * k * k * pq / ((N - 1) * e * e + k * k * pq), 0));
            }
        }
        test::expectFigures(csv, figures);
    });
}

}  // namespace
}  // namespace vendora::sampling

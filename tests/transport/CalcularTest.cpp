// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Calcular.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vendora::transport {
namespace {

const core::NumberSeparators kC = core::NumberSeparators::c();

// Builds 1-based cells from pairs, the same numbering the messages use, so {1, 5} is the cell
// written "1:5".
std::vector<Cell> cells(std::initializer_list<std::pair<int, int>> list) {
    std::vector<Cell> result;
    for (const auto& [i, j] : list) result.push_back({i, j});
    return result;
}

// The allocated cells of a shown solution, row by row.
std::vector<std::pair<std::string, double>> allocatedCells(const TransportCase& c, const Table& allocation) {
    // Labels are 1-based "origin:destination" and only cells holding more than 0 units are listed,
    // so a basic cell of zero units in a degenerate solution does not appear.
    std::vector<std::pair<std::string, double>> result;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (allocation[i][j] > 0)
                result.emplace_back(std::to_string(i + 1) + ":" + std::to_string(j + 1), allocation[i][j]);
    return result;
}

using Allocation = std::vector<std::pair<std::string, double>>;

// Calcular takes the case by reference and moves it one solution forward on each call, so the five
// calls here must run in order on the same demo. Each cost drop is θ times the entering cell's
// index: 21200 − 600 × 9 = 15800, 15800 − 200 × 9 = 14000, 14000 − 200 × 7 = 12600, 12600 − 400 ×
// 2 = 11800.
TEST(TransportCalcular, DemonstrationCaseRunsStepByStep) {
    struct Step {
        double cost;
        Allocation allocation;
        std::string message;
        std::vector<Cell> loop;
    };
    // Each loop starts at the entering cell and then alternates giving and receiving cells; the
    // step that reaches the optimum has no loop.
    const Step steps[] = {
        {21200,
         {{"1:1", 1000},
          {"2:1", 600},
          {"2:2", 800},
          {"2:3", 600},
          {"3:3", 700},
          {"3:4", 800},
          {"4:4", 1000},
          {"4:5", 1000}},
         "Mejora posible: pasar 600 unidades por la casilla 1:5",
         cells({{1, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 1}, {1, 1}})},
        {15800,
         {{"1:1", 400},
          {"1:5", 600},
          {"2:1", 1200},
          {"2:2", 800},
          {"3:3", 1300},
          {"3:4", 200},
          {"4:4", 1600},
          {"4:5", 400}},
         "Mejora posible: pasar 200 unidades por la casilla 3:2",
         cells({{3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 5}, {4, 5}, {4, 4}, {3, 4}})},
        {14000,
         {{"1:1", 200},
          {"1:5", 800},
          {"2:1", 1400},
          {"2:2", 600},
          {"3:2", 200},
          {"3:3", 1300},
          {"4:4", 1800},
          {"4:5", 200}},
         "Mejora posible: pasar 200 unidades por la casilla 4:2",
         cells({{4, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 5}, {4, 5}})},
        {12600,
         {{"1:5", 1000}, {"2:1", 1600}, {"2:2", 400}, {"3:2", 200}, {"3:3", 1300}, {"4:2", 200}, {"4:4", 1800}},
         "Mejora posible: pasar 400 unidades por la casilla 2:4",
         cells({{2, 4}, {4, 4}, {4, 2}, {2, 2}})},
        {11800,
         {{"1:5", 1000}, {"2:1", 1600}, {"2:4", 400}, {"3:2", 200}, {"3:3", 1300}, {"4:2", 600}, {"4:4", 1400}},
         "SOLUCION OPTIMA  ",
         {}},
    };
    TransportCase demo = demonstrationCase();
    int number = 0;
    for (const Step& expected : steps) {
        ++number;
        const StepResult step = Calcular(demo, kC);
        ASSERT_FALSE(step.refusal) << number;
        EXPECT_EQ(step.solutionNumber, number);
        EXPECT_EQ(step.heading, "Solución nº " + std::to_string(number) + " COSTE TOTAL:");
        EXPECT_EQ(step.cost, expected.cost) << number;
        EXPECT_EQ(allocatedCells(demo, step.allocation), expected.allocation) << number;
        EXPECT_EQ(step.message, expected.message) << number;
        EXPECT_EQ(step.loop, expected.loop) << number;
        // A step is optimal exactly when it names no loop to improve along.
        EXPECT_EQ(step.optimal, expected.loop.empty()) << number;
    }
    // An empty cell is captioned with an empty string rather than "0".
    EXPECT_EQ(allocationCaption(1600, kC), "1600");
    EXPECT_EQ(allocationCaption(0, kC), "");
}

// Indices are held 0-based, one per cell, with 0 on the basic cells. 1:5 enters with −9, the most
// negative; θ is the least of the cells its loop takes from (4:5 = 1000, 3:4 = 800, 2:3 = 600, 1:1
// = 1000), which is 600.
TEST(TransportCalcular, DemonstrationFirstStepIndices) {
    TransportCase demo = demonstrationCase();
    const StepResult step = Calcular(demo, kC);
    const Table expected = {{{0, -4, -1, -7, -9}, {0, 0, 0, -4, -6}, {3, 0, 0, 0, -2}, {8, 2, 7, 0, 0}}};
    EXPECT_EQ(step.indices, expected);
    EXPECT_EQ(step.theta, 600);
    EXPECT_EQ(step.entering, (Cell{1, 5}));
}

// After the first move, the second call prices 3:2 (0-based [2][1]) at −9, the cell its message
// names.
TEST(TransportCalcular, DemonstrationSecondStepIndexOfTheEnteringCell) {
    TransportCase demo = demonstrationCase();
    Calcular(demo, kC);
    const StepResult step = Calcular(demo, kC);
    EXPECT_EQ(step.indices[2][1], -9);
}

// A 2 × 2 or 2 × 3 case built by hand: costs row by row.
TransportCase smallCase(std::vector<double> available, std::vector<double> demanded,
                        std::vector<std::vector<double>> costs) {
    // The case is sized from the vectors, and only the given entries are copied over the new
    // case's values.
    TransportCase c = newCase(static_cast<int>(available.size()), static_cast<int>(demanded.size()));
    for (std::size_t i = 0; i < available.size(); ++i) c.available[i] = available[i];
    for (std::size_t j = 0; j < demanded.size(); ++j) c.demanded[j] = demanded[j];
    for (std::size_t i = 0; i < costs.size(); ++i)
        for (std::size_t j = 0; j < costs[i].size(); ++j) c.cost[i][j] = costs[i][j];
    return c;
}

// Each case is copied before the call, because Calcular changes the case it is given.
TEST(TransportCalcular, FirstPressOutcomes) {
    struct Case {
        const char* name;
        TransportCase transportCase;
        std::string message;
    };
    const Case cases[] = {
        // North-west corner 1:1=10, 2:1=5, 2:2=10: 1:2 has index 5 − 1 + 1 − 1 = 4.
        {"north-west corner already optimal", smallCase({10, 15}, {15, 10}, {{1, 5}, {1, 1}}), "SOLUCION OPTIMA  "},
        // Index of 1:2 is 1 − 1 + 1 − 1 = 0: another optimum exists, not a cheaper one.
        {"alternative optimum", smallCase({10, 15}, {15, 10}, {{1, 1}, {1, 1}}), "SOLUCION OPTIMA  "},
        // North-west corner 1:1=5, 1:2=5, 2:2=5, 2:3=5; 1:3 and 2:1 both have index −1: the later enters.
        {"tie goes to the later cell", smallCase({10, 10}, {5, 10, 5}, {{3, 1, 0}, {2, 1, 1}}),
         "Mejora posible: pasar 5 unidades por la casilla 2:1"},
        // North-west corner 1:1=10, 2:2=10 is degenerate: the empty corner 2:1 of the rectangle of
        // 1:2 stands as a zero-unit cell, and 1:2 (index 1 − 5 + 1 − 5 = −8) takes all 10 units.
        {"degenerate start", smallCase({10, 10}, {10, 10}, {{5, 1}, {1, 5}}),
         "Mejora posible: pasar 10 unidades por la casilla 1:2"},
    };
    for (const Case& c : cases) {
        TransportCase transportCase = c.transportCase;
        const StepResult step = Calcular(transportCase, kC);
        EXPECT_EQ(step.solutionNumber, 1) << c.name;
        EXPECT_EQ(step.message, c.message) << c.name;
    }
}

// The loop of 1:2 is 1:2 (+), 2:2 (−), 2:1 (+), 1:1 (−), so the zero-unit cell 2:1 receives. θ is
// the least of the cells that give, 2:2 and 1:1, both 10, not 0.
TEST(TransportCalcular, DegenerateCaseReachesTheOptimum) {
    // North-west corner: 1:1=10, 2:2=10 (cost 100); the optimum sends along 1:2 and 2:1 (cost 20).
    TransportCase c = smallCase({10, 10}, {10, 10}, {{5, 1}, {1, 5}});
    StepResult step = Calcular(c, kC);
    EXPECT_EQ(step.cost, 100);
    EXPECT_EQ(step.theta, 10);
    step = Calcular(c, kC);
    EXPECT_EQ(step.cost, 20);
    EXPECT_TRUE(step.optimal);
}

TEST(TransportCalcular, UnbalancedCaseIsRefusedAndLeftAsItWas) {
    // The offered total is 3000 and the demanded total is 2500, so the call must refuse without
    // placing units or counting a solution.
    TransportCase c = smallCase({1000, 2000}, {1500, 1000}, {{1, 2}, {3, 4}});
    const TransportCase before = c;
    const StepResult step = Calcular(c, kC);
    ASSERT_TRUE(step.refusal);
    EXPECT_EQ(*step.refusal, "La cantidad demandada (2500) no coincide con la ofrecida (3000)");
    EXPECT_EQ(c.solutionNumber, before.solutionNumber);
    EXPECT_EQ(c.allocation, before.allocation);
    EXPECT_FALSE(c.firstSolutionDone);
}

// Near the largest double a sum drops units and a product overflows: such cases are refused,
// naming the limit, before any unit is placed; the case just within it is worked.
TEST(TransportCalcular, FiguresBeyondTheExactRangeAreRefused) {
    struct Case {
        const char* name;
        std::vector<double> available, demanded;
        std::vector<std::vector<double>> cost;
        bool refused;
    };
    // The refusal must come before any unit is placed, so the solution number stays 0. The 4e15
    // case goes past 2^53 and the 4e12 case, a thousand times smaller, does not.
    const double big = 1e308;
    const Case cases[] = {
        {"quantities near the largest double", {big, big}, {big, big}, {{1, 2}, {3, 4}}, true},
        {"cost near the largest double", {10, 20}, {15, 15}, {{1, big}, {3, 4}}, true},
        {"product past 2^53", {4e15, 1e15}, {2.5e15, 2.5e15}, {{1, 2}, {3, 4}}, true},
        {"within the limit", {4e12, 1e12}, {2.5e12, 2.5e12}, {{1, 2}, {3, 4}}, false},
    };
    for (const Case& k : cases) {
        TransportCase c = smallCase(k.available, k.demanded, k.cost);
        const StepResult step = Calcular(c, kC);
        EXPECT_EQ(step.refusal.has_value(), k.refused) << k.name;
        if (k.refused) {
            // 9007199254740992 is 2^53, the limit the refusal must name.
            EXPECT_NE(step.refusal->find("9007199254740992"), std::string::npos) << *step.refusal;
            EXPECT_EQ(c.solutionNumber, 0) << k.name;
        }
    }
}

// The same 100 units are added to one origin and one destination, so the totals still match.
// Because the quantities changed, the next call counts solution 2 but rebuilds from the corner:
// 1:1 takes min(1100, 1600) = 1100.
TEST(TransportCalcular, QuantitiesChangedAfterAStepStartAgainFromTheNorthWestCorner) {
    TransportCase demo = demonstrationCase();
    Calcular(demo, kC);
    demo.available[0] += 100;
    demo.demanded[4] += 100;
    const StepResult step = Calcular(demo, kC);
    EXPECT_EQ(step.solutionNumber, 2);
    EXPECT_EQ(step.allocation[0][0], 1100);  // the corner rule's first cell, not the moved solution
}

// Pressing again after the optimum still counts a new solution. The cost stays 25 = 10 × 1 + 5 × 1
// + 10 × 1 from the north-west cells 1:1, 2:1 and 2:2.
TEST(TransportCalcular, OptimalStepCanBePressedAgain) {
    TransportCase c = smallCase({10, 15}, {15, 10}, {{1, 5}, {1, 1}});
    Calcular(c, kC);
    const StepResult again = Calcular(c, kC);
    EXPECT_EQ(again.solutionNumber, 2);
    EXPECT_TRUE(again.optimal);
    EXPECT_EQ(again.cost, 25);
}

// Only the decimal mark changes between the two separator sets; the cell label keeps its colon
// either way.
TEST(TransportCalcular, MessageWritesTheLocaleDecimalSeparator) {
    EXPECT_EQ(improvementMessage(2.5, {2, 3}, core::NumberSeparators::spanish()),
              "Mejora posible: pasar 2,5 unidades por la casilla 2:3");
    EXPECT_EQ(improvementMessage(2.5, {2, 3}, kC), "Mejora posible: pasar 2.5 unidades por la casilla 2:3");
}

}  // namespace
}  // namespace vendora::transport

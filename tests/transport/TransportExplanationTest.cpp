// SPDX-License-Identifier: GPL-3.0-or-later
// The steps explained in words: every figure read back out of the text and checked against the
// step it explains and against the case's own arithmetic (an index is the signed sum of the costs
// around its loop; θ the least quantity on the giving cells; the cost change θ × index).
#include "transport/Calcular.h"
#include "transport/Explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace vendora::transport {
namespace {

const core::NumberSeparators kEs = core::NumberSeparators::spanish();

TransportCase smallCase(std::vector<double> available, std::vector<double> demanded,
                        std::vector<std::vector<double>> costs) {
    TransportCase c = newCase(static_cast<int>(available.size()), static_cast<int>(demanded.size()));
    for (std::size_t i = 0; i < available.size(); ++i) c.available[i] = available[i];
    for (std::size_t j = 0; j < demanded.size(); ++j) c.demanded[j] = demanded[j];
    for (std::size_t i = 0; i < costs.size(); ++i)
        for (std::size_t j = 0; j < costs[i].size(); ++j) c.cost[i][j] = costs[i][j];
    return c;
}

double number(const std::string& text) {
    std::string c = text;
    std::replace(c.begin(), c.end(), ',', '.');
    return std::stod(c);
}

const std::string kNum = "(-?[0-9]+(?:,[0-9]+)?)";

std::vector<std::smatch> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

struct LoopCell {
    Cell cell;
    bool receives;
};

std::vector<LoopCell> parseLoop(const std::string& text) {
    std::vector<LoopCell> loop;
    for (const std::smatch& m : matches(text, R"((\d+):(\d+) \(([+-])\))"))
        loop.push_back({{std::stoi(m[1]), std::stoi(m[2])}, m[3] == "+"});
    return loop;
}

// "4 - 2 + 3 - 1" evaluated.
double signedSum(const std::string& expression, std::vector<double>& terms) {
    double sum = 0;
    int sign = 1;
    for (const std::smatch& m : matches(expression, R"(([+-] )?([0-9]+(?:,[0-9]+)?))")) {
        if (m[1].matched) sign = m[1].str()[0] == '-' ? -1 : 1;
        terms.push_back(number(m[2]));
        sum += sign * terms.back();
    }
    return sum;
}

double totalCost(const TransportCase& c, const Table& allocation) {
    double total = 0;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) total += c.cost[i][j] * allocation[i][j];
    return total;
}

// Checks every figure of one step's explanation; returns the loops of the priced cells.
void checkStep(const TransportCase& c, const StepResult& step, const StepResult* next, const std::string& name) {
    const std::string text = core::explanationText(explainStep(c, step, kEs));
    SCOPED_TRACE(name + ", solución nº " + std::to_string(step.solutionNumber) + "\n" + text);

    const auto cost = matches(text, "La solución nº (\\d+) cuesta " + kNum + " en total");
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_EQ(std::stoi(cost[0][1]), step.solutionNumber);
    EXPECT_EQ(number(cost[0][2]), step.cost);
    EXPECT_EQ(number(cost[0][2]), totalCost(c, step.allocation));

    // Every empty cell off the basis: its index is the signed sum of the costs around its loop, a
    // closed path that alternates receiving and giving cells and turns at every cell.
    const auto priced = matches(
        text, "casilla (\\d+):(\\d+), ([-0-9, +]+?) = " + kNum + " \\(circuito ((?:\\d+:\\d+ \\([+-]\\)(?:, )?)+)\\)");
    EXPECT_EQ(int(priced.size()), c.origins * c.destinations - (c.origins + c.destinations - 1));
    std::vector<std::pair<Cell, std::vector<LoopCell>>> loops;
    double lowest = 0;
    for (const std::smatch& m : priced) {
        const Cell cell{std::stoi(m[1]), std::stoi(m[2])};
        std::vector<double> terms;
        const double index = number(m[4]);
        EXPECT_DOUBLE_EQ(signedSum(m[3], terms), index) << m.str();
        EXPECT_DOUBLE_EQ(index, step.indices[cell.origin - 1][cell.destination - 1]) << m.str();
        const std::vector<LoopCell> loop = parseLoop(m[5]);
        ASSERT_EQ(loop.size(), terms.size()) << m.str();
        ASSERT_GE(loop.size(), 4u) << m.str();
        EXPECT_EQ(loop[0].cell, cell) << m.str();
        for (std::size_t t = 0; t < loop.size(); ++t) {
            EXPECT_EQ(loop[t].receives, t % 2 == 0) << m.str();
            EXPECT_EQ(terms[t], c.costAt(loop[t].cell)) << m.str();
            const Cell a = loop[t].cell, b = loop[(t + 1) % loop.size()].cell;
            EXPECT_TRUE(t % 2 == 0 ? a.destination == b.destination : a.origin == b.origin) << m.str();
        }
        loops.emplace_back(cell, loop);
        lowest = std::min(lowest, index);
    }

    if (!step.optimal) {
        ASSERT_NE(next, nullptr);
        if (!step.enteredFirstImproving) {
            const auto most = matches(text, "su índice, " + kNum + ", es el más negativo");
            ASSERT_EQ(most.size(), 1u);
            EXPECT_EQ(number(most[0][1]), lowest);
        }
        const auto theta = matches(text, "; θ = " + kNum + "\\.");
        ASSERT_EQ(theta.size(), 1u);
        EXPECT_EQ(number(theta[0][1]), *step.theta);
        double least = -1;
        for (std::size_t t = 1; t < step.loop.size(); t += 2) {
            const double units = step.allocation[step.loop[t].origin - 1][step.loop[t].destination - 1];
            least = least < 0 ? units : std::min(least, units);
        }
        EXPECT_EQ(number(theta[0][1]), least);
        const auto change =
            matches(text, "θ × índice = " + kNum + " × " + kNum + " = " + kNum + ": pasa de " + kNum + " a " + kNum);
        ASSERT_EQ(change.size(), 1u);
        EXPECT_EQ(number(change[0][1]) * number(change[0][2]), number(change[0][3]));
        EXPECT_EQ(number(change[0][4]), step.cost);
        EXPECT_EQ(number(change[0][5]), next->cost);
        EXPECT_EQ(number(change[0][5]) - number(change[0][4]), number(change[0][3]));
    } else {
        EXPECT_NE(text.find("Ningún índice es negativo"), std::string::npos);
        EXPECT_GE(lowest, 0);
        // A cell of index 0 that moves units reaches another plan of the same cost.
        for (const std::smatch& m : matches(text,
                                            "La casilla (\\d+):(\\d+) tiene índice 0: hay otro plan con el mismo "
                                            "coste[^.]*\\. Se llega a él [^.]*circuito " +
                                                kNum + " unidades")) {
            const Cell cell{std::stoi(m[1]), std::stoi(m[2])};
            const auto found = std::find_if(loops.begin(), loops.end(), [&](const auto& l) { return l.first == cell; });
            ASSERT_NE(found, loops.end()) << m.str();
            Table moved = step.allocation;
            const double units = number(m[3]);
            EXPECT_GT(units, 0) << m.str();
            for (const LoopCell& lc : found->second)
                moved[lc.cell.origin - 1][lc.cell.destination - 1] += lc.receives ? units : -units;
            for (const LoopCell& lc : found->second)
                EXPECT_GE(moved[lc.cell.origin - 1][lc.cell.destination - 1], 0) << m.str();
            EXPECT_EQ(totalCost(c, moved), step.cost) << m.str();
        }
        if (text.find("el único óptimo") != std::string::npos) {
            for (const auto& [cell, loop] : loops) EXPECT_GT(step.indices[cell.origin - 1][cell.destination - 1], 0);
        }
    }

    // The first solution's placements, replayed: each takes the least of what its origin and its
    // destination still had, as the case's quantities minus what was placed before.
    if (step.startedFrom) {
        std::vector<double> supply(c.available.begin(), c.available.begin() + c.origins);
        std::vector<double> demand(c.demanded.begin(), c.demanded.begin() + c.destinations);
        const auto placed =
            matches(text, "casilla (\\d+):(\\d+)[^.]*? recibe " + kNum +
                              " unidades, lo menos entre lo que le quedaba por enviar al origen (\\d+) \\(" + kNum +
                              "\\) y lo que le faltaba por recibir al destino (\\d+) \\(" + kNum + "\\)");
        int allocated = 0;
        for (int i = 0; i < c.origins; ++i)
            for (int j = 0; j < c.destinations; ++j) allocated += step.allocation[i][j] > 0 ? 1 : 0;
        EXPECT_EQ(int(placed.size()), allocated);
        for (const std::smatch& m : placed) {
            const int i = std::stoi(m[1]) - 1, j = std::stoi(m[2]) - 1;
            const double units = number(m[3]);
            EXPECT_EQ(std::stoi(m[4]), i + 1);
            EXPECT_EQ(std::stoi(m[6]), j + 1);
            EXPECT_EQ(number(m[5]), supply[std::size_t(i)]) << m.str();
            EXPECT_EQ(number(m[7]), demand[std::size_t(j)]) << m.str();
            EXPECT_EQ(units, std::min(supply[std::size_t(i)], demand[std::size_t(j)])) << m.str();
            EXPECT_EQ(units, step.allocation[i][j]) << m.str();
            supply[std::size_t(i)] -= units;
            demand[std::size_t(j)] -= units;
        }
    }

    // A move of zero units: its leaving cell holds nothing in the solution shown.
    const auto zero = matches(text, "Paso degenerado: entraría la casilla (\\d+):(\\d+), de índice " + kNum +
                                        ".*?: θ = 0\\. La casilla (\\d+):(\\d+) deja su sitio");
    EXPECT_EQ(zero.size(), step.zeroMoves.size());
    for (const std::smatch& m : zero) {
        EXPECT_LT(number(m[3]), 0) << m.str();
        EXPECT_EQ(step.allocation[std::stoi(m[4]) - 1][std::stoi(m[5]) - 1], 0) << m.str();
    }
}

TEST(TransportExplanation, EveryFigureOfEveryStepMatchesTheStep) {
    struct Case {
        const char* name;
        TransportCase c;
        StartMethod method;
        std::vector<std::string> phrases;  // what the case is there to show
    };
    const Case cases[] = {
        {"demonstration, north-west corner",
         demonstrationCase(),
         StartMethod::NorthWest,
         // Its optimum has another of the same cost: 1:4 has index 2 − 3 + 4 − 3 = 0 and its loop can
         // carry the 400 units of 2:4.
         {"por el método de la esquina noroeste", "La casilla 1:1 recibe 1000 unidades",
          "La casilla 1:4 tiene índice 0: hay otro plan con el mismo coste", "circuito 400 unidades"}},
        // Worked by hand in the starting-solution tests: the penalties of the first two choices.
        {"Vogel by hand",
         smallCase({20, 30, 25}, {20, 30, 25}, {{1, 2, 10}, {4, 3, 11}, {6, 5, 20}}),
         StartMethod::Vogel,
         {"Penalizaciones: origen 1 1, origen 2 1, origen 3 1, destino 1 3, destino 2 1, destino 3 1. La mayor es 3, "
          "del destino 1; en esa línea la más barata de las abiertas es la casilla 1:1, de coste 1, que recibe 20 "
          "unidades",
          "destino 3 9. La mayor es 9, del destino 3; en esa línea la más barata de las abiertas es la casilla 2:3",
          "Solo queda abierta una fila o una columna",
          // Its optimum: 3:1 has index 0, but its loop gives through the 0 units of 2:1.
          "La casilla 3:1 tiene índice 0, pero su circuito quita unidades de una casilla que tiene 0"}},
        // 1:1 and 1:2 both cost 1: the first by rows is taken.
        {"least cost with a tie",
         smallCase({5, 5}, {5, 5}, {{1, 1}, {2, 3}}),
         StartMethod::LeastCost,
         {"La casilla 1:1, de coste 1 (empatada con la casilla 1:2, que cuesta lo mismo), recibe 5 unidades"}},
        // North-west: 1:1 = 5, 1:2 = 1, 2:2 = 4; the index of 2:1 is 3 − 1 + 2 − 4 = 0 and its loop
        // can carry 4 units: 1:1 = 1, 1:2 = 5, 2:1 = 4 costs 23 as well.
        {"alternative optimum",
         smallCase({6, 4}, {5, 5}, {{1, 2}, {3, 4}}),
         StartMethod::NorthWest,
         {"La casilla 2:1 tiene índice 0: hay otro plan con el mismo coste", "circuito 4 unidades"}},
        // North-west: 1:1 = 10, 2:2 = 10, degenerate; 2:1 counts as a cell of 0 units.
        {"degenerate solution",
         smallCase({10, 10}, {10, 10}, {{5, 1}, {1, 5}}),
         StartMethod::NorthWest,
         {"es una solución degenerada", "la casilla 2:1 se cuenta como ocupada con 0 unidades"}},
        // North-west: 1:1 = 10 closes row 1 and column 1 at once, then 2:2 = 10, 3:2 = 10, 3:3 = 20
        // (cost 190): four cells, degenerate, and a loop that would take units from a cell of 0.
        {"degenerate step",
         smallCase({10, 10, 30}, {10, 20, 20}, {{9, 7, 5}, {9, 3, 5}, {3, 5, 1}}),
         StartMethod::NorthWest,
         {"La solución nº 1 cuesta 190 en total", "Paso degenerado", "θ = 0", "el único óptimo"}},
    };
    for (const Case& k : cases) {
        TransportCase c = k.c;
        std::vector<StepResult> steps;
        for (int press = 0; press < 20 && (steps.empty() || !steps.back().optimal); ++press)
            steps.push_back(Calcular(c, kEs, k.method));
        ASSERT_TRUE(steps.back().optimal) << k.name;
        for (std::size_t s = 0; s < steps.size(); ++s)
            checkStep(c, steps[s], s + 1 < steps.size() ? &steps[s + 1] : nullptr, k.name);
        const std::string all = core::explanationText(explainSteps(c, steps, kEs));
        for (const std::string& phrase : k.phrases)
            EXPECT_NE(all.find(phrase), std::string::npos) << k.name << ": " << phrase << "\n" << all;
    }
}

}  // namespace
}  // namespace vendora::transport

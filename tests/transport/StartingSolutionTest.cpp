// SPDX-License-Identifier: GPL-3.0-or-later
// The first solutions of least cost and Vogel's approximation against textbook cases worked by
// hand, and the walk through the steps kept.
#include "transport/StartingSolution.h"
#include "transport/StepHistory.h"

#include <gtest/gtest.h>

namespace vendora::transport {
namespace {

// The 3 × 4 case of Taha's "Operations Research", worked there by each rule:
// north-west corner 520, least cost 475, Vogel 475.
TransportCase tahaCase() {
    TransportCase c = newCase(3, 4);
    c.available = {15, 25, 10};
    c.demanded = {5, 15, 15, 15};
    c.cost = {{{10, 2, 20, 11}, {12, 7, 9, 20}, {4, 14, 16, 18}}};
    return c;
}

// A 3 × 3 case worked by hand, where Vogel's rule beats least cost: least cost takes the two
// cheapest routes first and is then left with the dearest one.
//        D1  D2  D3   supply
//   O1    1   2  10     20
//   O2    4   3  11     30
//   O3    6   5  20     25
//   dem  20  30  25
// Least cost: 1:1 = 20 (row 1 closes), 2:2 = 30 (row 2 closes), then O3's 25 units can only go
// to D3: cost 20 + 90 + 500 = 610.
// Vogel: penalties rows 1, 1, 1; columns 3, 1, 1 → column 1, cheapest 1:1: 20 units, row 1
// closes. Rows 2, 3: rows 1, 1; columns 2, 2, 9 → column 3, cheapest 2:3: 25 units, column 3
// closes. Columns 1, 2: rows 1, 1; columns 2, 2 → column 1 (first), 2:1 takes the 0 units left
// and column 1 closes. One column left: 2:2 = 5, 3:2 = 25. Cost 20 + 275 + 15 + 125 = 435.
TransportCase handCase() {
    TransportCase c = newCase(3, 3);
    c.available = {20, 30, 25};
    c.demanded = {20, 30, 25};
    c.cost = {{{1, 2, 10, 0, 0}, {4, 3, 11, 0, 0}, {6, 5, 20, 0, 0}}};
    return c;
}

TEST(StartingSolution, TextbookCases) {
    struct Expected {
        TransportCase c;
        StartMethod method;
        std::vector<std::vector<double>> allocation;
        double cost;
    };
    const Expected cases[] = {
        {tahaCase(), StartMethod::NorthWest, {{5, 10, 0, 0}, {0, 5, 15, 5}, {0, 0, 0, 10}}, 520},
        {tahaCase(), StartMethod::LeastCost, {{0, 15, 0, 0}, {0, 0, 15, 10}, {5, 0, 0, 5}}, 475},
        {tahaCase(), StartMethod::Vogel, {{0, 15, 0, 0}, {0, 0, 15, 10}, {5, 0, 0, 5}}, 475},
        {handCase(), StartMethod::LeastCost, {{20, 0, 0}, {0, 30, 0}, {0, 0, 25}}, 610},
        {handCase(), StartMethod::Vogel, {{20, 0, 0}, {0, 5, 25}, {0, 25, 0}}, 435},
    };
    for (const Expected& e : cases) {
        TransportCase c = e.c;
        startingSolution(c, e.method);
        for (int i = 0; i < c.origins; ++i)
            for (int j = 0; j < c.destinations; ++j)
                EXPECT_EQ(c.allocation[i][j], e.allocation[std::size_t(i)][std::size_t(j)])
                    << startMethodName(e.method) << " " << i + 1 << ":" << j + 1;
        EXPECT_EQ(c.totalCost(), e.cost) << startMethodName(e.method);
    }
}

TEST(StartingSolution, OptionNames) {
    EXPECT_EQ(startMethodFromOption("nw"), StartMethod::NorthWest);
    EXPECT_EQ(startMethodFromOption("mincost"), StartMethod::LeastCost);
    EXPECT_EQ(startMethodFromOption("vogel"), StartMethod::Vogel);
    EXPECT_FALSE(startMethodFromOption("NW"));
    EXPECT_FALSE(startMethodFromOption(""));
}

TEST(StepHistory, WalksBackAndForthThroughTheStepsAsTheyWereShown) {
    TransportCase c = demonstrationCase();
    StepHistory history;
    std::vector<StepResult> computed;
    for (;;) {
        const StepResult step = Calcular(c, core::NumberSeparators::c());
        computed.push_back(step);
        history.record(step);
        if (step.optimal) break;
    }
    ASSERT_EQ(history.steps().size(), 5u);
    EXPECT_FALSE(history.canGoForward());
    for (std::size_t k = 5; k-- > 0;) {
        EXPECT_EQ(history.shown().heading, computed[k].heading);
        EXPECT_EQ(history.shown().allocation, computed[k].allocation);
        EXPECT_EQ(history.shown().indices, computed[k].indices);
        EXPECT_EQ(history.shown().loop, computed[k].loop);
        EXPECT_EQ(history.shown().message, computed[k].message);
        EXPECT_EQ(history.canGoBack(), k > 0);
        history.back();
    }
    EXPECT_EQ(history.shownIndex(), 0u);
    history.forward();
    history.forward();
    EXPECT_EQ(history.shown().cost, 14000);
    history.record(computed.back());
    EXPECT_EQ(history.shownIndex(), 5u);
    history.clear();
    EXPECT_TRUE(history.empty());
}

TEST(StepHistory, ReportListsEveryStep) {
    TransportCase c = demonstrationCase();
    std::vector<StepResult> steps;
    for (;;) {
        steps.push_back(Calcular(c, core::NumberSeparators::spanish(), StartMethod::Vogel));
        if (steps.back().optimal) break;
    }
    const std::string report = stepsReport(c, steps, core::NumberSeparators::spanish());
    EXPECT_NE(report.find("Problema del transporte: 4 orígenes y 5 destinos"), std::string::npos) << report;
    EXPECT_NE(report.find("Primera solución por el método: Aproximación de Vogel"), std::string::npos) << report;
    for (const StepResult& step : steps) EXPECT_NE(report.find(step.heading), std::string::npos) << report;
    EXPECT_NE(report.find("SOLUCION OPTIMA"), std::string::npos);
    EXPECT_NE(report.find(" 11800\n"), std::string::npos) << report;
}

TEST(StepHistory, ReportOfTheDemonstrationFirstStep) {
    TransportCase c = demonstrationCase();
    const StepResult step = Calcular(c, core::NumberSeparators::spanish());
    EXPECT_EQ(stepsReport(c, {step}, core::NumberSeparators::spanish()),
              "DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA\n"
              "Problema del transporte: 4 orígenes y 5 destinos\n"
              "  Coste por unidad de cada ruta, unidades disponibles y demandadas:\n"
              "               D1       D2       D3       D4       D5  Disponible\n"
              "      O1        3        4        5        2        3        1000\n"
              "      O2        1        6        4        3        4        2000\n"
              "      O3        2        4        2        5        6        1500\n"
              "      O4        3        2        5        1        4        2000\n"
              " Demanda     1600      800     1300     1800     1000        6500\n"
              "\n"
              "Solución nº 1 COSTE TOTAL: 21200\n"
              "  Primera solución por el método: Esquina noroeste\n"
              "  Unidades enviadas por cada ruta:\n"
              "               D1       D2       D3       D4       D5\n"
              "      O1     1000        -        -        -        -\n"
              "      O2      600      800      600        -        -\n"
              "      O3        -        -      700      800        -\n"
              "      O4        -        -        -     1000     1000\n"
              "  Índices de mejora de las casillas vacías:\n"
              "      1:2    -4   1:3    -1   1:4    -7   1:5    -9   2:4    -4\n"
              "      2:5    -6   3:1     3   3:2     0   3:5    -2   4:1     8\n"
              "      4:2     2   4:3     7\n"
              "  Circuito de la casilla 1:5: 1:5 (+), 4:5 (-), 4:4 (+), 3:4 (-), 3:3 (+), 2:3 (-), 2:1 (+), 1:1 (-)\n"
              "  Mejora posible: pasar 600 unidades por la casilla 1:5\n");
}

// 10 + 20 units to 10 + 20: the north-west corner fills 1:1 and 2:2 and meets both quantities of
// 1:1 at once, so the solution has 2 cells where the basis needs 3. The third, of zero units, is
// marked, and is no empty cell to price.
TEST(StepHistory, ReportMarksTheBasicCellOfZeroUnitsOfADegenerateSolution) {
    TransportCase c = newCase(2, 2);
    c.available = {10, 20};
    c.demanded = {10, 20};
    c.cost = {{{1, 2}, {3, 1}}};
    c.availableSet.fill(true);
    c.demandedSet.fill(true);
    for (auto& row : c.costSet) row.fill(true);
    const StepResult step = Calcular(c, core::NumberSeparators::spanish());
    const std::string report = stepsReport(c, {step}, core::NumberSeparators::spanish());
    const std::size_t marked = report.find("0*");
    ASSERT_NE(marked, std::string::npos) << report;
    EXPECT_EQ(report.find("0*", marked + 1), report.find("0*: casilla básica con 0 unidades (solución degenerada)"))
        << report;
    // One of 1:2 and 2:1 is the zero basic cell; only the other is priced.
    const bool first = report.find("      O1       10       0*\n") != std::string::npos;
    EXPECT_TRUE(first || report.find("      O2       0*       20\n") != std::string::npos) << report;
    EXPECT_EQ(report.find(first ? "1:2 " : "2:1 "), std::string::npos) << report;
    EXPECT_NE(report.find(first ? "2:1 " : "1:2 "), std::string::npos) << report;
}

}  // namespace
}  // namespace vendora::transport

// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"
#include "simulator/Simulacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vendora::simulator {
namespace {

// A generator that hands out the given numbers in order.
Uniforme sequence(std::vector<double> numbers) {
    // The position lives in a shared counter, so every copy of the returned Uniforme advances the
    // same sequence. at() throws once more numbers are drawn than were given, which ends the test
    // with an error.
    auto next = std::make_shared<std::size_t>(0);
    return [numbers, next] { return numbers.at((*next)++); };
}

// Prices of 200000 and 150000 are 1.200 € and 900 €, the user's period-0 prices. Advertising of
// 5000000 is 30.000 €. Research stays as DecisionesUsuario sets it.
DecisionesUsuario userDecisions(std::int32_t comprasA, std::int32_t comprasB, std::int32_t aperturas = 1) {
    DecisionesUsuario d;
    d.comprasA = comprasA;
    d.comprasB = comprasB;
    d.precioA = 200000;
    d.precioB = 150000;
    d.aperturas = aperturas;
    d.publicidad = 5000000;
    return d;
}

// Quarter 1 of a new simulation with k0 = 1 and the given indices.
EstadoSimulacion firstQuarter(const DecisionesUsuario& d, double ia = 100, double ie = 100) {
    // The argument scales the competitors' period-0 prices. With 1.0 they start level with the
    // user's, while 0.97 gives 0.97 × 200000 = 194000.
    EstadoSimulacion s = IniciarSimulacion(1.0);
    s.t = 1;
    s.IA[1] = ia;
    s.IE[1] = ie;
    // The decisions are stored under the period t set just above, so t is assigned first.
    guardarDecisiones(s, d);
    SimularTrimestre(s);
    return s;
}

// Period t after a quiet period t − 1: every firm with one point of sale, no revenue, no profit,
// indices at 100; the user keeps the starting prices and opens nothing.
EstadoSimulacion quietQuarter(int t) {
    EstadoSimulacion s = IniciarSimulacion(1.0);
    // Indices are filled for periods 0 to t, so both period t − 1 and period t have values.
    for (int p = 0; p <= t; ++p) s.IA[std::size_t(p)] = s.IE[std::size_t(p)] = 100;
    for (int f = 1; f <= kFirms; ++f) s.RES(f, kPuntosVenta, t - 1) = 1;
    s.t = t;
    guardarDecisiones(s, userDecisions(300, 300, 0));
    return s;
}

TEST(SimulacionTest, IniciarSimulacionSetsPeriodZero) {
    // Period 0 is filled at once: indices of 100, user prices of 200000 and 150000, and competitor
    // prices at 97 % of those with no point of sale yet.
    const EstadoSimulacion s = IniciarSimulacion(0.97);
    EXPECT_EQ(s.t, 0);
    EXPECT_EQ(s.IA[0], 100);
    EXPECT_EQ(s.IE[0], 100);
    EXPECT_EQ(s.DEC(kMiEmpresa, kPrecioA, 0), 200000);
    EXPECT_EQ(s.DEC(kMiEmpresa, kPrecioB, 0), 150000);
    for (int f : {kAlfa, kOmega}) {
        EXPECT_EQ(s.DEC(f, kPrecioA, 0), 194000);
        EXPECT_EQ(s.DEC(f, kPrecioB, 0), 145500);
        EXPECT_EQ(s.RES(f, kPuntosVenta, 0), 0);
    }
}

TEST(SimulacionTest, SortearIndiceDrawsFactorThenIndices) {
    // The two calls below consume the three numbers in order: 0.5 goes to SortearFactorPrecio,
    // then 0.8 and 0.75 to SortearIndice.
    const Uniforme random = sequence({0.5, 0.8, 0.75});
    // A draw of 0.5 gives a factor of exactly 1.0.
    EXPECT_DOUBLE_EQ(SortearFactorPrecio(random), 1.0);
    EstadoSimulacion s = IniciarSimulacion(1.0);
    SortearIndice(s, random);
    // SortearIndice fills IA and IE of period t + 1 and leaves t itself unchanged.
    EXPECT_EQ(s.t, 0);
    EXPECT_DOUBLE_EQ(s.IA[1], 110);            // (0.2 × (0.8 − 0.3) + 1) × 100
    EXPECT_DOUBLE_EQ(s.IE[1], 1.025 * 110.0);  // (1 + (0.75 − 0.5) / 10) × 110
}

TEST(SimulacionTest, FirstQuarterCompetitorsOpenOneAndBuyOnPeriodZeroSales) {
    // IA is 104 and IE is 110. The competitors' purchases checked below scale by 110, not by 104.
    const EstadoSimulacion s = firstQuarter(userDecisions(500, 500), 104, 110);
    EXPECT_EQ(s.DEC(kAlfa, kAperturas, 1), 1);
    EXPECT_EQ(s.DEC(kOmega, kAperturas, 1), 1);
    EXPECT_EQ(s.RES(kAlfa, kPuntosVenta, 1), 1);
    EXPECT_EQ(s.RES(kOmega, kPuntosVenta, 1), 1);
    // These period-0 sales are the base from which the purchase amounts below are worked out.
    EXPECT_EQ(s.RES(kAlfa, kVentasA, 0), 140);
    EXPECT_EQ(s.RES(kAlfa, kVentasB, 0), 240);
    EXPECT_EQ(s.RES(kOmega, kVentasA, 0), 250);
    EXPECT_EQ(s.RES(kOmega, kVentasB, 0), 150);
    // 140 × 110 / 100 + 20 and 240 × 1.1 + 30; Omega 250 × 1.1 + 65 and 150 × 1.1 + 50.
    EXPECT_EQ(s.DEC(kAlfa, kComprasA, 1), 174);
    EXPECT_EQ(s.DEC(kAlfa, kComprasB, 1), 294);
    EXPECT_EQ(s.DEC(kOmega, kComprasA, 1), 340);
    EXPECT_EQ(s.DEC(kOmega, kComprasB, 1), 215);
    // 90 % and 110 % of the others' average price.
    EXPECT_EQ(s.DEC(kAlfa, kPrecioA, 1), 180000);
    EXPECT_EQ(s.DEC(kAlfa, kPrecioB, 1), 135000);
    EXPECT_EQ(s.DEC(kOmega, kPrecioA, 1), 220000);
    EXPECT_EQ(s.DEC(kOmega, kPrecioB, 1), 165000);
    // ⌊0.007 × 468⌋ and ⌊0.015 × 555⌋ steps of 6,000 euros.
    EXPECT_EQ(s.DEC(kAlfa, kPublicidad, 1), 3000000);
    EXPECT_EQ(s.DEC(kOmega, kPublicidad, 1), 8000000);
    EXPECT_EQ(s.DEC(kAlfa, kInvestigacion, 1), 1000000);
    // The user's one opening gives one point of sale in quarter 1.
    EXPECT_EQ(s.RES(kMiEmpresa, kPuntosVenta, 1), 1);
}

// Each case sits on a tier boundary of the total q = A + B. Up to 1,000 there is no discount,
// 1,001 takes 2 %, 5,000 takes 8 % and 5,001 takes 10 %. For example, 120000 × 0.92 = 110400.
TEST(SimulacionTest, QuantityDiscountLimits) {
    struct Case {
        std::int32_t a, b;
        double costA, costB;
    };
    const Case cases[] = {
        {500, 500, 120000, 90000},    // q = 1,000: base prices
        {501, 500, 117600, 88200},    // 1,001: 98 %
        {2500, 2500, 110400, 82800},  // 5,000: 92 %
        {2501, 2500, 108000, 81000},  // 5,001: 90 %
    };
    for (const Case& c : cases) {
        const EstadoSimulacion s = firstQuarter(userDecisions(c.a, c.b));
        const std::string name = std::to_string(c.a + c.b);
        // Urgent units cost more than normal ones and would change the average, so a case stops
        // first if any appear.
        ASSERT_EQ(s.RES(kMiEmpresa, kComprasUrgentesA, 1), 0) << name;
        EXPECT_DOUBLE_EQ(s.RES(kMiEmpresa, kCosteCompraA, 1), c.costA) << name;
        EXPECT_DOUBLE_EQ(s.RES(kMiEmpresa, kCosteCompraB, 1), c.costB) << name;
        // With nothing in stock before quarter 1, the average cost equals the purchase cost.
        EXPECT_DOUBLE_EQ(s.RES(kMiEmpresa, kCosteMedioA, 1), c.costA) << name;
    }
}

TEST(SimulacionTest, ShortageIsBoughtUrgently) {
    const EstadoSimulacion s = firstQuarter(userDecisions(0, 1000));
    const double sold = s.RES(kMiEmpresa, kVentasA, 1);
    ASSERT_GT(sold, 0);
    EXPECT_EQ(s.RES(kMiEmpresa, kComprasUrgentesA, 1), sold);
    EXPECT_EQ(s.RES(kMiEmpresa, kExistenciaFinalA, 1), 0);
    // All A units are urgent purchases, costing 132000, which is 10 % over the base 120000.
    EXPECT_EQ(s.RES(kMiEmpresa, kCosteCompraA, 1), 132000);
    EXPECT_EQ(s.RES(kMiEmpresa, kComprasUrgentesB, 1), 0);
    EXPECT_EQ(s.RES(kMiEmpresa, kExistenciaFinalB, 1), 1000 - s.RES(kMiEmpresa, kVentasB, 1));
}

TEST(SimulacionTest, OpeningsAndClosingsOfTheCompetitors) {
    struct Case {
        int t;
        bool alfaLosing;  // Alfa with two points of sale and accumulated losses (Omega, outnumbered, opens)
        int alfaOpen, alfaClose, omegaOpen;
    };
    // In quiet quarters, openings follow the period alone: Alfa opens at t = 3, 7, 11 and 19,
    // Omega at 4, 8, 16 and 20, and nobody at 5. In the losing cases Alfa skips its opening at 3
    // and closes a point at 5, while Omega opens in both.
    const Case cases[] = {
        {3, false, 1, 0, 0},  {4, false, 0, 0, 1},  {5, false, 0, 0, 0},  {7, false, 1, 0, 0},
        {8, false, 0, 0, 1},  {11, false, 1, 0, 0}, {16, false, 0, 0, 1}, {19, false, 1, 0, 0},
        {20, false, 0, 0, 1}, {5, true, 0, 1, 1},   {3, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EstadoSimulacion s = quietQuarter(c.t);
        if (c.alfaLosing) {
            // Two points against Omega's one leave Omega outnumbered, and a revenue of 1000 with a
            // profit of −1 is an accumulated loss.
            s.RES(kAlfa, kPuntosVenta, c.t - 1) = 2;
            s.RES(kAlfa, kIngresosAcumulados, c.t - 1) = 1000;
            s.RES(kAlfa, kBeneficioAcumulado, c.t - 1) = -1;
        }
        SimularTrimestre(s);
        const std::string name = "t = " + std::to_string(c.t) + (c.alfaLosing ? " losing" : "");
        EXPECT_EQ(s.DEC(kAlfa, kAperturas, c.t), c.alfaOpen) << name;
        EXPECT_EQ(s.DEC(kAlfa, kCierres, c.t), c.alfaClose) << name;
        EXPECT_EQ(s.DEC(kOmega, kAperturas, c.t), c.omegaOpen) << name;
    }
}

TEST(SimulacionTest, CompetitorOpensWhenOutnumberedOrProfitable) {
    struct Case {
        const char* name;
        double userPoints, omegaProfit;  // Omega's revenue is 1,000
        int alfaOpen, omegaOpen;
    };
    // Exactly 10 % (100 of 1,000) does not open but 101 does, so the threshold is strict. Two user
    // points against one make both competitors open.
    const Case cases[] = {
        {"user has one more point of sale", 2, 0, 1, 1},
        {"Omega over 10 % of revenue", 1, 101, 0, 1},
        {"Omega at exactly 10 %", 1, 100, 0, 0},
    };
    for (const Case& c : cases) {
        EstadoSimulacion s = quietQuarter(5);
        // Only period 4 is altered. Quarter 5, the one simulated, opens nothing by schedule.
        s.RES(kMiEmpresa, kPuntosVenta, 4) = c.userPoints;
        s.RES(kOmega, kIngresos, 4) = 1000;
        s.RES(kOmega, kBeneficio, 4) = c.omegaProfit;
        SimularTrimestre(s);
        EXPECT_EQ(s.DEC(kAlfa, kAperturas, 5), c.alfaOpen) << c.name;
        EXPECT_EQ(s.DEC(kOmega, kAperturas, 5), c.omegaOpen) << c.name;
    }
}

TEST(SimulacionTest, CompetitorPricesStayWithinLimits) {
    struct Case {
        const char* name;
        std::int32_t userA, userB;
        std::int32_t alfaA, alfaB, omegaA, omegaB;
    };
    const Case cases[] = {
        // User prices of 3,000 euros: Alfa at most 195,000 / 135,000, Omega 250,000 / 190,000.
        {"high", 500000, 500000, 195000, 135000, 250000, 190000},
        // User at the purchase prices and the rivals' previous prices 0: the lower limits.
        {"low", 120000, 90000, 120000, 90000, 190000, 145000},
    };
    for (const Case& c : cases) {
        EstadoSimulacion s = quietQuarter(2);
        // Only the user's previous prices differ between the cases.
        s.DEC(kMiEmpresa, kPrecioA, 1) = c.userA;
        s.DEC(kMiEmpresa, kPrecioB, 1) = c.userB;
        SimularTrimestre(s);
        EXPECT_EQ(s.DEC(kAlfa, kPrecioA, 2), c.alfaA) << c.name;
        EXPECT_EQ(s.DEC(kAlfa, kPrecioB, 2), c.alfaB) << c.name;
        EXPECT_EQ(s.DEC(kOmega, kPrecioA, 2), c.omegaA) << c.name;
        EXPECT_EQ(s.DEC(kOmega, kPrecioB, 2), c.omegaB) << c.name;
    }
}

TEST(SimulacionTest, TransferBetweenModels) {
    struct Case {
        const char* name;
        double a, b, demandA, demandB;
    };
    // Units move from the smaller base demand to the larger one, and swapping the inputs mirrors
    // the results. The move is capped by what the smaller model holds.
    const Case cases[] = {
        {"equal base demands", 250, 250, 250, 250},
        {"both zero", 0, 0, 0, 0},
        {"A larger", 400, 300, 402.2948483814381, 297.7051516185619},
        {"B larger", 300, 400, 297.7051516185619, 402.2948483814381},
        // Uncapped the transfer would be 129 units: B cannot give more than its one unit.
        {"tiny B", 1000, 1, 1001, 0},
        {"tiny A", 1, 1000, 0, 1001},
    };
    for (const Case& c : cases) {
        const DemandaModelos d = transferirDemanda(c.a, c.b);
        EXPECT_NEAR(d.a, c.demandA, 1e-9) << c.name;
        EXPECT_NEAR(d.b, c.demandB, 1e-9) << c.name;
        // Whatever moves, the two demands always add up to the two inputs.
        EXPECT_DOUBLE_EQ(d.a + d.b, c.a + c.b) << c.name;
    }
}

TEST(SimulacionTest, RaisingThePriceOfBNeverRaisesTotalSales) {
    // Each call simulates quarter 1 afresh, so only the price of B differs between the two totals
    // compared.
    auto userSales = [](std::int32_t priceB) {
        DecisionesUsuario d = userDecisions(2000, 2000);
        d.precioB = priceB;
        const EstadoSimulacion s = firstQuarter(d);
        return s.RES(kMiEmpresa, kVentasA, 1) + s.RES(kMiEmpresa, kVentasB, 1);
    };
    EXPECT_GE(userSales(500000), userSales(1666667));  // 3,000 and 10,000 euros
}

TEST(SimulacionTest, SecondRunOfTheSameQuarterIsIdentical) {
    // A seeded generator makes every run draw the same indices. The lambda advances its own copy,
    // so generator itself is left at the seed.
    const GeneradorUniforme generator(42);
    Uniforme random = [g = generator]() mutable { return g(); };
    EstadoSimulacion s = IniciarSimulacion(SortearFactorPrecio(random));
    for (int t = 1; t <= 4; ++t) {
        SortearIndice(s, random);
        s.t = t;
        // Only quarter 1 opens a point of sale; the later quarters keep it.
        guardarDecisiones(s, userDecisions(250, 250, t == 1 ? 1 : 0));
        SimularTrimestre(s);
        // Re-simulating a copy of the finished quarter must give the same state, field for field.
        // The results of period t depend only on the state's inputs, not on an earlier run.
        EstadoSimulacion again = s;
        SimularTrimestre(again);
        EXPECT_TRUE(again == s) << "t = " << t;
    }
}

TEST(SimulacionTest, AbsurdDecisionsLeaveNoNaNOrInfinity) {
    EstadoSimulacion s = IniciarSimulacion(1.0);
    // Every period up to the last is played with no purchases, prices at the int32 maximum, and
    // advertising alternating between 0 and that maximum.
    for (int t = 1; t <= kLastPeriod; ++t) {
        s.IA[std::size_t(t)] = s.IE[std::size_t(t)] = 100;
        s.t = t;
        DecisionesUsuario d = userDecisions(0, 0, t == 1 ? 1 : 0);
        d.precioA = d.precioB = 2147483647;
        d.publicidad = t % 2 ? 0 : 2147483647;
        guardarDecisiones(s, d);
        SimularTrimestre(s);
    }
    // Every result of every firm and period, and all six indicators, must be finite, including
    // those whose divisor is a zero revenue.
    for (int p = 0; p <= kLastPeriod; ++p)
        for (int f = 1; f <= kFirms; ++f) {
            for (int v = 1; v <= kResults; ++v) EXPECT_TRUE(std::isfinite(s.RES(f, v, p))) << f << "," << v << "," << p;
            for (double indicator :
                 {rentabilidadTrimestre(s, f, p), participacionTrimestre(s, f, p), eficaciaTrimestre(s, f, p),
                  rentabilidadAcumulada(s, f, p), participacionAcumulada(s, f, p), eficaciaAcumulada(s, f, p)})
                EXPECT_TRUE(std::isfinite(indicator)) << f << "," << p;
        }
    // The user sells nothing at such prices: a zero revenue gives indicators of 0.
    EXPECT_EQ(s.RES(kMiEmpresa, kIngresos, 5), 0);
    // A zero revenue makes the ratios return 0 instead of dividing by zero.
    EXPECT_EQ(rentabilidadTrimestre(s, kMiEmpresa, 5), 0);
    EXPECT_EQ(participacionTrimestre(s, kMiEmpresa, 5), 0);
}

TEST(SimulacionTest, IndicatorsOfAQuarter) {
    EstadoSimulacion s;
    s.t = 1;
    // Firm 3 keeps zero figures, so the market total is 400,000,000 and firm 1's share is a
    // quarter.
    s.RES(1, kIngresos, 1) = 100000000;  // 600,000 euros
    s.RES(1, kBeneficio, 1) = 10000000;  // 60,000 euros
    s.RES(2, kIngresos, 1) = 300000000;
    EXPECT_DOUBLE_EQ(rentabilidadTrimestre(s, 1, 1), 0.1);
    EXPECT_DOUBLE_EQ(participacionTrimestre(s, 1, 1), 0.25);
    EXPECT_DOUBLE_EQ(eficaciaTrimestre(s, 1, 1), 36000);  // 600,000 × 60,000 / 1,000,000
}

// The winner has the largest accumulated revenue × profit, and a tie goes to the lower firm
// number. Products of 20, 5 and 20 pick firm 1, and 1, 20 and 20 pick firm 2. When all lose, −10
// is the largest, so firm 2 wins.
TEST(SimulacionTest, WinnerTakesTiesInFirmOrder) {
    struct Case {
        const char* name;
        double revenue[3], profit[3];
        int winner;
    };
    const Case cases[] = {
        {"largest product", {10, 20, 30}, {1, 1, 1}, 3},
        {"tie between 1 and 3", {10, 5, 20}, {2, 1, 1}, 1},
        {"tie between 2 and 3", {1, 10, 5}, {1, 2, 4}, 2},
        {"all losing", {10, 10, 10}, {-3, -1, -2}, 2},
    };
    for (const Case& c : cases) {
        EstadoSimulacion s;
        // Only period 7's accumulated figures are set, matching t = 7.
        s.t = 7;
        for (int f = 1; f <= kFirms; ++f) {
            s.RES(f, kIngresosAcumulados, 7) = c.revenue[f - 1];
            s.RES(f, kBeneficioAcumulado, 7) = c.profit[f - 1];
        }
        EXPECT_EQ(EmpresaGanadora(s), c.winner) << c.name;
    }
}

TEST(SimulacionTest, ClassQuarterUsesTheTeamsDecisionsAndPlaysTheOthers) {
    // Quarter 1 with k0 = 1, the index at 100: Mi empresa and Alfa played by teams, Omega by the
    // system; then the same quarter with only Omega's team missing from both.
    DecisionesUsuario alfa = userDecisions(400, 100);
    alfa.precioA = 210000;
    alfa.precioB = 160000;
    alfa.aperturas = 2;
    alfa.publicidad = 9000000;
    // Research costs kCosteInvestigacion, stored as 1000000, so Alfa's advertising and research
    // add up to the 10000000 checked below.
    alfa.investigacion = kCosteInvestigacion;
    EstadoSimulacion s = IniciarSimulacion(1.0);
    // With two teams, firms 1 and 2 take the stored decisions and firm 3 is played by the system,
    // as the checks below show.
    s.equipos = 2;
    s.t = 1;
    s.IA[1] = s.IE[1] = 100;
    guardarDecisiones(s, userDecisions(250, 250));
    // The firm argument stores the decisions in Alfa's row instead of the user's.
    guardarDecisiones(s, alfa, kAlfa);
    SimularTrimestre(s);

    // The order follows decisions 1 to 8: purchases, prices, openings, closings, advertising,
    // research.
    const std::int32_t alfaDecisions[] = {400, 100, 210000, 160000, 2, 0, 9000000, 1000000};
    for (int v = 1; v <= kDecisions; ++v) EXPECT_EQ(s.DEC(kAlfa, v, 1), alfaDecisions[v - 1]) << "decision " << v;
    EXPECT_EQ(s.RES(kAlfa, kPuntosVenta, 1), 2);      // its own two openings, not the system's one
    EXPECT_EQ(s.RES(kAlfa, kComprasNormalesA, 1), 400);
    EXPECT_EQ(s.RES(kAlfa, kVentasA, 0), 0);          // no period-0 sales: a team starts as the user does
    EXPECT_EQ(s.RES(kAlfa, kPublicidadInvestigacion, 1), 10000000);
    // Omega decides as in the ordinary game: 250 + 65 and 150 + 50 units, 110 % of the others' prices.
    const EstadoSimulacion ordinary = firstQuarter(userDecisions(250, 250));
    for (int v = 1; v <= kDecisions; ++v)
        EXPECT_EQ(s.DEC(kOmega, v, 1), ordinary.DEC(kOmega, v, 1)) << "Omega's decision " << v;
    // 315 is Omega's period-0 A sales of 250 plus 65, with IE at 100.
    EXPECT_EQ(s.DEC(kOmega, kComprasA, 1), 315);
    EXPECT_EQ(s.RES(kOmega, kPuntosVenta, 1), 1);
    // Alfa's decisions are the team's, so the market is shared otherwise than in the ordinary game.
    EXPECT_NE(s.RES(kAlfa, kVentasA, 1), ordinary.RES(kAlfa, kVentasA, 1));
    EXPECT_NE(s.RES(kOmega, kVentasA, 1), ordinary.RES(kOmega, kVentasA, 1));

    // A second run gives the same figures; with one team the game is the ordinary one.
    EstadoSimulacion again = s;
    SimularTrimestre(again);
    // EXPECT_EQ compares the whole state, so the second run must leave every field as it was.
    EXPECT_EQ(again, s);
    EstadoSimulacion single = IniciarSimulacion(1.0);
    single.t = 1;
    single.IA[1] = single.IE[1] = 100;
    guardarDecisiones(single, userDecisions(250, 250));
    guardarDecisiones(single, alfa, kAlfa);  // ignored: the system plays Alfa
    SimularTrimestre(single);
    // With one team, Alfa's stored row is replaced by the system's decisions, and the whole state
    // equals the one-player game.
    EXPECT_EQ(single, ordinary);
}

}  // namespace
}  // namespace vendora::simulator

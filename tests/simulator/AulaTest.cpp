// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Aula.h"
#include "simulator/Trimestre.h"

#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vendora::simulator {
namespace {

// Accumulated revenue and profit of the three firms at period 1; nothing else matters here.
EstadoSimulacion accumulated(double revenue1, double profit1, double revenue2, double profit2, double revenue3,
                             double profit3) {
    // Only period 1's figures are set, and each quarter value equals its accumulated value, so the
    // ranking sees the same numbers whichever of the two it reads.
    EstadoSimulacion s;
    s.t = 1;
    const double figures[3][2] = {{revenue1, profit1}, {revenue2, profit2}, {revenue3, profit3}};
    // Firms are numbered 1 to kFirms, so figures[f - 1] is firm f's row of revenue and profit.
    for (int f = 1; f <= kFirms; ++f) {
        s.RES(f, kIngresosAcumulados, 1) = s.RES(f, kIngresos, 1) = figures[f - 1][0];
        s.RES(f, kBeneficioAcumulado, 1) = s.RES(f, kBeneficio, 1) = figures[f - 1][1];
    }
    return s;
}

TEST(AulaTest, LeagueByTheAccumulatedEfficiencyIndex) {
    struct Case {
        const char* name;
        EstadoSimulacion state;
        std::array<int, 3> order;
    };
    // The ranking is by revenue times profit, highest first. In the first case 100 × 10 = 1,000,
    // 50 × 5 = 250 and 80 × 20 = 1,600, which gives firms 3, 1, 2. In the last case the products
    // are 10, 1,000 and 1,000, so firms 2 and 3 tie and keep their order.
    const Case cases[] = {
        {"Omega, Mi empresa, Alfa", accumulated(100, 10, 50, 5, 80, 20), {3, 1, 2}},
        // A loss ranks below any profit, however large the revenue.
        {"a loss last", accumulated(1000, -1, 10, 1, 20, 1), {3, 2, 1}},
        // Equal products keep the firms' order, as the winner does.
        {"ties in firm order", accumulated(100, 10, 50, 20, 200, 5), {1, 2, 3}},
        {"tie after the first", accumulated(10, 1, 100, 10, 50, 20), {2, 3, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clasificacion(c.state, 1), c.order) << c.name;
        // In every case, ties included, the winner must be the firm in first place of the league.
        EXPECT_EQ(clasificacion(c.state, 1)[0], EmpresaGanadora(c.state)) << c.name;
    }

    // 1,000,000 units of revenue and 500,000 of profit: 6,000 × 3,000 / 1,000,000 = 18 thousand.
    EstadoSimulacion s = accumulated(1000000, 500000, 2000000, 1000000, 0, 0);
    // With two teams, firm 1 shows as Equipo 1, firm 2 as Equipo 2 and firm 3 as Sistema.
    s.equipos = 2;
    const std::vector<std::string> lines = clasificacionLineas(s, 1, core::NumberSeparators::spanish());
    // The listing has 14 lines; only the title, the period, the heading and the three rows are
    // checked.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], "CLASIFICACIÓN POR EL ÍNDICE DE EFICACIA");
    EXPECT_EQ(lines[4], "AÑO: 1 - TRIMESTRE: 1");
    EXPECT_EQ(lines[7], "PUESTO  EMPRESA      JUGADA POR   VENTAS x BENEFICIOS    INGRESOS (€)  BENEFICIOS (€)");
    // Alfa's 2,000,000 and 1,000,000 units are 12,000 and 6,000 euros, so its index is 12,000 ×
    // 6,000 / 1,000,000 = 72.
    EXPECT_EQ(lines[10], "   1    Alfa         Equipo 2                      72          12.000           6.000 ");
    EXPECT_EQ(lines[11], "   2    Mi empresa   Equipo 1                      18           6.000           3.000 ");
    EXPECT_EQ(lines[12], "   3    Omega        Sistema                        0               0               0 ");
}

TEST(AulaTest, ClassQuarterFlowAndTheTableOfEveryQuarter) {
    // A class of two teams through the engine's own quarter flow, the indices given.
    AlmacenTexto store;
    // A fixed draw makes every random choice in the flow repeat on each run.
    const Uniforme noDraw = [] { return 0.5; };
    // Firm f buys 200 + 100 f units of A, so Alfa (firm 2) buys 400; only Alfa asks for market
    // research.
    const auto boxes = [](int f, int abrir, int cerrar) {
        CasillasDecision d;
        d.comprasA = std::to_string(200 + 100 * f);
        d.comprasB = "150";
        d.precioA = "1150";
        d.precioB = "875";
        d.aperturas = abrir;
        d.cierres = cerrar;
        d.publicidad = "30000";
        d.prevision = f == 2;
        return d;
    };
    // With no store this opens a new game of two teams, and the two indices are given instead of
    // drawn.
    AperturaTrimestre first = abrirTrimestre(nullptr, noDraw, 2, IndicesDados{101, 100.5}, 1.0);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.state.t, 1);
    for (int f = 1; f <= 2; ++f) ASSERT_TRUE(decidirEmpresa(first.state, f, boxes(f, 1, 2)).accepted()) << f;
    EXPECT_EQ(first.state.DEC(2, kCierres, 1), 0);  // held at the points of sale it had: none
    // escribir returns an empty text on success, and calcularTrimestre then reads the game back
    // from the same store.
    EXPECT_EQ(store.escribir(first.state), "");
    const TrimestreCalculado computed = calcularTrimestre(store);
    ASSERT_FALSE(computed.ilegible);
    // Alfa opened one point of sale and its two closings were held at zero, so it ends the quarter
    // with one.
    EXPECT_EQ(computed.state.RES(kAlfa, kPuntosVenta, 1), 1);

    AperturaTrimestre second = abrirTrimestre(&store, noDraw, 1, IndicesDados{102, 101.5});
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.state.equipos, 2);  // the stored game's, whatever the caller asks
    // Closing 2 is held at 1, which with nothing opened leaves Mi empresa without a point of sale.
    const ComprobacionDecision refused = decidirEmpresa(second.state, 1, boxes(1, 0, 2));
    EXPECT_EQ(refused.message, std::string(kSucursalAbierta));
    // Alfa holds one point of sale, so its two closings are held at 1, and its one opening keeps
    // it with a point of sale.
    EXPECT_TRUE(decidirEmpresa(second.state, 2, boxes(2, 1, 2)).accepted());
    EXPECT_EQ(second.state.DEC(2, kCierres, 2), 1);

    // The second quarter's decisions were never written, so the stored game holds only the
    // computed first quarter: one heading row plus one row per firm.
    const core::ReadResult<EstadoSimulacion> stored = store.leer();
    ASSERT_TRUE(stored.ok());
    const EstadoSimulacion& s = *stored;
    const core::TextTable table = tablaTrimestres(s);
    // As a Spanish spreadsheet reads the saved file.
    const std::vector<std::vector<std::string>> rows = test::readSpanishCsv(core::toCsv(table)).rows;
    ASSERT_EQ(rows.size(), 1u + 3u);
    const std::vector<std::string>& headings = rows[0];
    ASSERT_GE(headings.size(), 10u);
    EXPECT_EQ(headings[0], "Período");
    EXPECT_EQ(headings[4], "Jugada por");
    EXPECT_EQ(headings[7], "Compras A (unidades)");
    EXPECT_EQ(headings[9], "Precio A (€)");
    for (const auto& row : rows) EXPECT_EQ(row.size(), headings.size());
    const auto column = [&headings](const std::string& name) {
        // For a heading that is absent this yields headings.size(), which the ASSERT_LT checks
        // catch before a row is indexed.
        return std::size_t(std::find(headings.begin(), headings.end(), name) - headings.begin());
    };
    // After the headings the rows follow firm order, so row 2 is Alfa and row 3 is Omega, played
    // by the system.
    const std::vector<std::string>& alfa = rows[2];
    EXPECT_EQ(alfa[3], "Alfa");
    EXPECT_EQ(alfa[4], "Equipo 2");
    EXPECT_EQ(rows[3][4], "Sistema");
    EXPECT_EQ(alfa[5], "101,0000");
    EXPECT_EQ(alfa[column("Compras A (unidades)")], "400");
    // 1,150 euros are 191,667 internal units, 1,150.002 euros.
    EXPECT_EQ(alfa[column("Precio A (€)")], "1150,00");
    EXPECT_EQ(alfa[column("Investigación de mercados (€)")], "6000,00");
    EXPECT_EQ(alfa[column("Existencia inicial total")], "0");
    ASSERT_LT(column("Coste medio anterior B (€)"), headings.size());
    EXPECT_EQ(alfa[column("Coste medio anterior B (€)")], "0,00");
    ASSERT_LT(column("Rentabilidad (%)"), headings.size());
    const std::optional<double> rentabilidad = test::spanishNumber(alfa[column("Rentabilidad (%)")]);
    ASSERT_TRUE(rentabilidad);
    // The tolerance of 0.005 is half of the last of the two decimals shown.
    EXPECT_NEAR(*rentabilidad, 100 * rentabilidadTrimestre(s, kAlfa, 1), 0.005);
    const std::string csv = core::toCsv(table);
    // A Spanish CSV separates fields with semicolons, so the heading row begins with these four
    // names joined that way.
    EXPECT_NE(csv.find("Período;Año;Trimestre;Empresa"), std::string::npos);
}

}  // namespace
}  // namespace vendora::simulator

// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"
#include "simulator/Explanation.h"
#include "simulator/FicheroEstado.h"
#include "simulator/Informe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace vendora::simulator {
namespace {

// Prices and advertising are in internal units; B's price is fixed at 150,000 and every field not
// set keeps its default.
DecisionesUsuario decisions(std::int32_t comprasA, std::int32_t comprasB, std::int32_t precioA,
                            std::int32_t publicidad, std::int32_t aperturas) {
    DecisionesUsuario d;
    d.comprasA = comprasA;
    d.comprasB = comprasB;
    d.precioA = precioA;
    d.precioB = 150000;
    d.aperturas = aperturas;
    d.publicidad = publicidad;
    return d;
}

// Quarter 1 runs out of A (nothing bought); quarter 2 buys plenty, lowers the price of A, spends
// more on advertising and opens a second point of sale.
EstadoSimulacion twoQuarters() {
    // The price factor 1.0 and the indices (100, then 104) are set by hand, so no draw is
    // involved.
    EstadoSimulacion s = IniciarSimulacion(1.0);
    s.t = 1;
    s.IA[1] = s.IE[1] = 100;
    guardarDecisiones(s, decisions(0, 1000, 200000, 5000000, 1));
    // A quarter's decisions must be stored with guardarDecisiones for the current t before
    // SimularTrimestre computes that quarter.
    SimularTrimestre(s);
    s.t = 2;
    s.IA[2] = s.IE[2] = 104;
    // 170,000 units are 1,020 €, and 15,000,000 units of advertising are three times the first
    // quarter's.
    guardarDecisiones(s, decisions(3000, 1000, 170000, 15000000, 1));
    SimularTrimestre(s);
    return s;
}

std::string capture(const std::string& text, const std::string& pattern) {
    std::smatch match;
    // When nothing matches, the result is a marker naming the pattern, so the failing EXPECT_EQ
    // shows which phrase was missing.
    return std::regex_search(text, match, std::regex(pattern)) ? std::string(match[1]) : "(no está: " + pattern + ")";
}

// Figures as the results window writes them, here without the engine's patterns.
std::string grouped(double value) {
    // This rounds the magnitude and drops the sign, since the text puts the sign into its wording;
    // -1,234,567.4 gives "1.234.567".
    std::string digits = std::to_string(std::llround(std::fabs(value)));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A full stop goes before each digit that starts a group of three, counted from the right.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}
std::string percent(double fraction) {
    char buffer[32];
    // 0.1234 gives "12.34%", and then the decimal point becomes a comma: "12,34%". snprintf writes
    // no grouping, so the first '.' is the decimal point.
    std::snprintf(buffer, sizeof buffer, "%.2f%%", 100 * fraction);
    std::string text = buffer;
    text[text.find('.')] = ',';
    return text;
}

TEST(QuarterExplanation, ShareStockOutsLargestCostAndProfitFromTheResults) {
    const EstadoSimulacion s = twoQuarters();
    // These premises send quarter 1 down the urgent-purchase branch below and quarter 2 down the
    // no-shortage branch.
    ASSERT_GT(s.RES(kMiEmpresa, kComprasUrgentesA, 1), 0);
    ASSERT_EQ(s.RES(kMiEmpresa, kComprasUrgentesA, 2) + s.RES(kMiEmpresa, kComprasUrgentesB, 2), 0);
    for (const int p : {1, 2}) {
        SCOPED_TRACE(p);
        const core::Explanation paragraphs = explicarTrimestre(s, kMiEmpresa, p, core::NumberSeparators::spanish());
        const std::string text = core::explanationText(paragraphs);

        // The share is the firm's revenue divided by the three firms' total revenue for the same
        // period.
        double market = 0;
        for (int f = 1; f <= kFirms; ++f) market += s.RES(f, kIngresos, p);
        const double share = s.RES(kMiEmpresa, kIngresos, p) / market;
        EXPECT_EQ(capture(text, "participación del ([0-9.,]+%) en las ventas"), percent(share));
        if (p == 2) {
            double before = 0;
            for (int f = 1; f <= kFirms; ++f) before += s.RES(f, kIngresos, 1);
            const double shareBefore = s.RES(kMiEmpresa, kIngresos, 1) / before;
            EXPECT_EQ(capture(text, "frente al ([0-9.,]+%) del trimestre anterior"), percent(shareBefore));
            // An unchanged share is expected to read "baja".
            EXPECT_EQ(capture(text, "del trimestre anterior: ([a-z ]+)\\."), share > shareBefore ? "sube" : "baja");
            // Its price of A fell against the others' and its advertising share rose.
            EXPECT_NE(text.find("a su favor: su precio de A, 1.020 € (antes 1.200 €), bajó frente a la media de las otras dos"),
                      std::string::npos)
                << text;
        }
        EXPECT_EQ(capture(text, "Vendió ([0-9.]+) ordenadores A"), grouped(s.RES(kMiEmpresa, kVentasA, p)));

        const double urgentA = s.RES(kMiEmpresa, kComprasUrgentesA, p);
        if (urgentA > 0)
            EXPECT_EQ(capture(text, "compró con urgencia ([0-9.]+) ordenadores A"), grouped(urgentA));
        else
            EXPECT_NE(text.find("No le faltaron existencias"), std::string::npos);

        // The largest of the five costs, in euros.
        const std::pair<int, const char*> costs[] = {
            {kCosteVendido, "el coste de los productos vendidos"},
            {kCosteStocks, "los gastos de mantenimiento de stocks"},
            {kCostesFijos, "los costes fijos de distribución"},
            {kCostesVariables, "los costes variables de distribución"},
            {kPublicidadInvestigacion, "los gastos de publicidad e investigación de mercados"}};
        std::pair<int, const char*> largest = costs[0];
        // The strict comparison keeps the earlier cost on a tie, so the first in list order is the
        // one expected.
        for (const auto& cost : costs)
            if (s.RES(kMiEmpresa, cost.first, p) > s.RES(kMiEmpresa, largest.first, p)) largest = cost;
        EXPECT_NE(text.find("Lo que más le costó fue " + std::string(largest.second)), std::string::npos) << text;
        EXPECT_EQ(capture(text, "Lo que más le costó fue [^:]+: ([0-9.]+) €"),
                  grouped(s.RES(kMiEmpresa, largest.first, p) * kEurosPerUnit));

        const double profit = s.RES(kMiEmpresa, kBeneficio, p) * kEurosPerUnit;
        // A profit of exactly zero is expected to be worded as a beneficio.
        EXPECT_EQ(capture(text, profit >= 0 ? "dan un beneficio de ([0-9.]+) €" : "dan una pérdida de ([0-9.]+) €"),
                  grouped(profit));
    }
}

TEST(QuarterExplanation, TheTeacherSwitchesItOffForAClassGameAndTheFileKeepsIt) {
    EstadoSimulacion s = twoQuarters();
    s.equipos = 2;
    // With explanations on, the teams of the class game get text. Switching them off empties that
    // text and makes the report with explanation equal to the plain report.
    EXPECT_FALSE(explicarEquipos(s, 2, core::NumberSeparators::spanish()).empty());
    s.explicaciones = false;
    EXPECT_TRUE(explicarEquipos(s, 2, core::NumberSeparators::spanish()).empty());
    EXPECT_EQ(informeConExplicacion(s, 2, core::NumberSeparators::spanish()),
              informeTexto(s, 2, core::NumberSeparators::spanish()));

    // A round trip through the file text keeps both the team count and the switched-off flag.
    const core::ReadResult<EstadoSimulacion> back = stateFromText(stateText(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->equipos, 2);
    EXPECT_FALSE(back->explicaciones);
    // Without them the file has one more line, 0; a game that keeps them is written as before.
    const std::string without = stateText(s);
    s.explicaciones = true;
    // The flag line comes after the team line, and only a game with explanations switched off
    // writes it.
    EXPECT_EQ(without, stateText(s) + "0\r\n");
    const core::ReadResult<EstadoSimulacion> kept = stateFromText(stateText(s));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->explicaciones);
}

TEST(QuarterExplanation, TheReportCarriesTheDebriefsWrapped) {
    EstadoSimulacion s = twoQuarters();
    s.equipos = 2;
    const std::string report = informeConExplicacion(s, 2, core::NumberSeparators::spanish());
    // The debriefs start after this heading, and everything before it must equal the plain report.
    const auto at = report.find("\r\nExplicación:\r\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(report.substr(0, at), informeTexto(s, 2, core::NumberSeparators::spanish()).substr(0, at));
    // The debriefs after the heading cover both teams' firms, Mi empresa and Alfa.
    EXPECT_NE(report.find("Mi empresa tuvo", at), std::string::npos);
    EXPECT_NE(report.find("Alfa tuvo", at), std::string::npos);
}

}  // namespace
}  // namespace vendora::simulator

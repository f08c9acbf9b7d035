// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Informe.h"

#include <gtest/gtest.h>

namespace vendora::simulator {
namespace {

// A hand-made quarter 1: Alfa with urgent purchases of A, Omega with a loss.
EstadoSimulacion handMadeQuarter() {
    EstadoSimulacion s;
    // With t at 1, the header reads AÑO: 1 - TRIMESTRE: 1. Only the period 1 rows of DEC and RES
    // are filled below.
    s.t = 1;
    // IA[1] and IE[1] come back in the report's activity line with two decimals, as 104,20 and
    // 101,50. Period 0 gets 100 for both.
    s.IA[0] = s.IE[0] = 100;
    s.IA[1] = 104.2;
    s.IE[1] = 101.5;
    // Each row is one firm, in firm order. It lists decisions 1 to 8 in the order the class test
    // checks: purchases A and B, prices A and B, openings, closings, advertising, research. The
    // report prints money as the stored amount × 0.006, so 200000 shows as 1.200 €, 5000000 as
    // 30.000 € and 1000000 as 6.000 €.
    const std::int32_t decisions[3][8] = {{600, 400, 200000, 150000, 1, 0, 5000000, 1000000},
                                          {160, 270, 180000, 135000, 1, 0, 3000000, 1000000},
                                          {315, 200, 220000, 165000, 1, 0, 7000000, 1000000}};
    // Each row gives results 1 to 26 for one firm. Mi empresa's revenue of 61,500,000 × 0.006 is
    // 369.000 € and its profit of 2,662,000 is 15.972 €. That gives profitability 15,972 / 369,000
    // = 4,33 %, share 369,000 / 1,404,600 = 26,27 % and revenue × profit / 10^6 = 5.894. Omega's
    // −1,234,567 prints as −7.407.
    const double results[3][26] = {
        {0,        0,       600, 400,     0,       0,       180,     170, 420, 230,      61500000, 120000, 90000,
         36900000, 5688000, 1,   5000000, 5250000, 6000000, 2662000, 180, 170, 61500000, 2662000,  120000, 90000},
        {0,        0,      160, 270,     25,      0,       185,      250, 0,   20,       95050000, 121000, 90000,
         22450000, 144000, 1,   5000000, 6525000, 4000000, 57000000, 185, 250, 95050000, 57000000, 121000, 90000},
        {0,        0,       315, 200,     0,       0,       240,      150, 75,  50,       77550000, 120000, 90000,
         42300000, 1080000, 1,   5000000, 5850000, 8000000, -1234567, 240, 150, 77550000, -1234567, 120000, 90000}};
    // DEC and RES count firms and variables from 1, hence the f − 1 and v − 1 offsets into the
    // tables.
    for (int f = 1; f <= kFirms; ++f) {
        for (int v = 1; v <= kDecisions; ++v) s.DEC(f, v, 1) = decisions[f - 1][v - 1];
        for (int v = 1; v <= kResults; ++v) s.RES(f, v, 1) = results[f - 1][v - 1];
    }
    return s;
}

TEST(InformeTest, QuarterReportLineByLineInSpanish) {
    // Each string is compared whole, so column widths and trailing spaces belong to the expected
    // output. There are 70 entries, one per report line, in order.
    const std::vector<std::string> expected = {
        "                   SIMULADOR DE ESTRATEGIA DE MARKETING «SGC-03»",
        "                   =============================================",
        "",
        "AÑO: 1 - TRIMESTRE: 1",
        "INDICE DE ACTIVIDAD DEL MERCADO  Real:  104,20 - Estimado:  101,50",
        "___________________________________________________________________________________",
        "",
        "---------------------------|  DECISIONES DEL PERÍODO  |----------------------------",
        "",
        "                                               Mi empresa     Alfa         Omega   ",
        "                                               ----------   ----------   ----------",
        "COMPRAS (unidades)      - Ordenadores tipo A:        600          160          315    ",
        "                        - Ordenadores tipo B:        400          270          200    ",
        "PRECIO DE VENTA (€):    - Ordenadores tipo A:      1.200        1.080        1.320    ",
        "                        - Ordenadores tipo B:        900          810          990    ",
        "PUNTOS DE VENTA                   - Abiertos:          1            1            1    ",
        "                                  - Cerrados:          0            0            0    ",
        "INVERSIÓN EN PUBLICIDAD (€):                      30.000       18.000       42.000    ",
        "INVESTIGACIÓN DE MERCADOS (€):                     6.000        6.000        6.000    ",
        "___________________________________________________________________________________",
        "",
        "---------------------------|  RESULTADOS DEL PERÍODO  |----------------------------",
        "",
        "                          Mi empresa             Alfa                Omega   ",
        "EXISTENCIAS/COMPRAS/ -------------------- -------------------- --------------------",
        "VENTAS (unidades)       A      B    TOTAL    A      B    TOTAL    A      B    TOTAL",
        "                     ------ ------ ------ ------ ------ ------ ------ ------ ------",
        "Existencia inicial:      0      0      0      0      0      0      0      0      0 ",
        "Compras normales:      600    400  1.000    160    270    430    315    200    515 ",
        "Compras urgentes:        0      0      0     25      0     25      0      0      0 ",
        "Ventas:                180    170    350    185    250    435    240    150    390 ",
        "Existencia final:      420    230    650      0     20     20     75     50    125 ",
        "",
        "                           Mi empresa             Alfa                Omega   ",
        "COSTE DE LOS          -------------------  -------------------  -------------------",
        "PRODUCTOS (€)             A         B          A         B          A         B    ",
        "                      --------- ---------  --------- ---------  --------- ---------",
        "Coste medio anterior:        0         0          0         0          0         0  ",
        "Coste medio de compra:     720       540        726       540        720       540   ",
        "Coste medio actual:        720       540        726       540        720       540  ",
        "",
        "INGRESOS, COSTES Y BENEFICIOS (€)      Mi empresa         Alfa            Omega   ",
        "                                     --------------  --------------  --------------",
        "Ingresos por ventas:                       369.000         570.300         465.300  ",
        "- Coste de los productos vendidos:         221.400         134.700         253.800  ",
        "- Gastos mantenimiento stocks (8%):         34.128             864           6.480  ",
        "- Costes fijos de distribución:             30.000          30.000          30.000  ",
        "- Costes variables de distribución:         31.500          39.150          35.100  ",
        "- Gastos publicidad e inv.mercados:         36.000          24.000          48.000  ",
        "= Beneficios de las ventas:                 15.972         342.000          -7.407  ",
        "",
        "% Rentabilidad (Beneficios/ingresos):        4,33%          59,97%          -1,59%   ",
        "% Particip. ventas s/total mercado:         26,27%          40,60%          33,13%  ",
        "VENTAS x BENEFICIOS (en miles):              5.894         195.043          -3.447  ",
        "___________________________________________________________________________________",
        "",
        "----------------------------|  RESULTADOS ACUMULADOS  |----------------------------",
        "",
        "CONCEPTOS:                             Mi empresa         Alfa            Omega   ",
        "                                     --------------  --------------  --------------",
        "Puntos de venta disponibles:                     1               1               1  ",
        "VENTAS        - Ordenadores tipo A:            180             185             240  ",
        "(unidades)    - Ordenadores tipo B:            170             250             150  ",
        "                             TOTAL:            350             435             390  ",
        "Ingresos por ventas (€):                   369.000         570.300         465.300  ",
        "% Participación de mercado:                 26,27%          40,60%          33,13%  ",
        "Beneficios acumulados (€):                  15.972         342.000          -7.407  ",
        "% Rentabilidad sobre ventas:                 4,33%          59,97%          -1,59%  ",
        "VENTAS x BENEFICIOS (en miles)               5.894         195.043          -3.447  ",
        "___________________________________________________________________________________",
    };
    // Period 1 of the state above is reported with Spanish separators: a point for thousands and a
    // comma for decimals.
    const std::vector<std::string> lines = informeLineas(handMadeQuarter(), 1, core::NumberSeparators::spanish());
    // Stopping on a wrong count keeps the loop below, which runs over all 70 expected entries,
    // from indexing past the end of lines.
    ASSERT_EQ(lines.size(), 70u);
    // Streaming i + 1 names the failing report line counted from 1, as the other comments in this
    // file count.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(InformeTest, CLocaleSwapsTheSeparators) {
    // The C separators swap both marks. lines[4] shows the point as the decimal mark and lines[43]
    // the comma as the thousands mark.
    const std::vector<std::string> lines = informeLineas(handMadeQuarter(), 1, core::NumberSeparators::c());
    EXPECT_EQ(lines[4], "INDICE DE ACTIVIDAD DEL MERCADO  Real:  104.20 - Estimado:  101.50");
    EXPECT_EQ(lines[43], "Ingresos por ventas:                       369,000         570,300         465,300  ");
}

TEST(InformeTest, EarlierCostsAndSmallEfficiencyIndices) {
    // Starting from quarter 1 gives period 2 a history. lines[37] then shows period 1's average
    // costs as the prior costs: 720 and 540 for Mi empresa, 726 and 540 for Alfa.
    EstadoSimulacion s = handMadeQuarter();
    s.t = 2;
    // IA and IE are set for period 2 as they were for period 1 before the report is built.
    s.IA[2] = s.IE[2] = 100;
    // Quarter 2 of the user: a revenue and profit whose product is under 0.5 thousand.
    s.RES(kMiEmpresa, kIngresos, 2) = 100000;  // 600 euros
    s.RES(kMiEmpresa, kBeneficio, 2) = 50000;  // 300 euros: 600 × 300 / 10^6 = 0.18
    // The accumulated amounts equal the quarter's, so both efficiency lines start from the same
    // 600 and 300 euros.
    s.RES(kMiEmpresa, kIngresosAcumulados, 2) = 100000;
    s.RES(kMiEmpresa, kBeneficioAcumulado, 2) = 50000;
    const std::vector<std::string> lines = informeLineas(s, 2, core::NumberSeparators::spanish());
    // Period 2 is still year 1, its second quarter.
    EXPECT_EQ(lines[3], "AÑO: 1 - TRIMESTRE: 2");
    EXPECT_EQ(lines[37], "Coste medio anterior:      720       540        726       540        720       540  ");
    // Line 54 has no digit for an index under 0.5, line 69 a 0.
    EXPECT_EQ(lines[53].substr(36, 16), "                ");
    // Characters 36 to 51 hold Mi empresa's column in both lines. With equal amounts, the blank
    // and the 0 differ only by the number format of each line.
    EXPECT_EQ(lines[68].substr(36, 16), "             0  ");
}

TEST(InformeTest, TextEndsEveryLineWithCrLfAndListEntries) {
    // informeTexto joins the same 70 lines, each followed by CR LF, so the text ends with the
    // closing rule's underscores and a CR LF.
    const std::string text = informeTexto(handMadeQuarter(), 1, core::NumberSeparators::spanish());
    EXPECT_EQ(text.substr(text.size() - 4), "__\r\n");
    std::size_t count = 0;
    // Each search resumes at at + 2, past the CR LF just found, so no pair is counted twice. A
    // count of 70 means every line is terminated, the last one included.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
    EXPECT_EQ(count, 70u);
    // Periods map to years in groups of four: 1 is year 1 quarter 1, 5 begins year 2 and 20 is
    // year 5 quarter 4. Every entry starts with two spaces.
    EXPECT_EQ(entradaPeriodo(1), "  AÑO 1 - Trimestre 1");
    EXPECT_EQ(entradaPeriodo(5), "  AÑO 2 - Trimestre 1");
    EXPECT_EQ(entradaPeriodo(20), "  AÑO 5 - Trimestre 4");
}

}  // namespace
}  // namespace vendora::simulator

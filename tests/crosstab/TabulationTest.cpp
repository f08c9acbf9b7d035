// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Tabulation.h"
#include "crosstab/TextFields.h"
#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

namespace vendora::crosstab {
namespace {

// The answer count is the number of labels given; later label slots keep their default.
Variable variable(std::string text, std::vector<std::string> answers) {
    Variable v;
    v.texto = std::move(text);
    v.respuestas = static_cast<int>(answers.size());
    for (std::size_t j = 0; j < answers.size(); ++j) v.etiquetas[j] = answers[j];
    return v;
}

// Sex by education. Cases 5, 7 and 8 are left out: an empty code, an empty code, and code 5 of a
// variable with three answers. Counted: F = [[1, 1, 0], [0, 2, 1]], RT = [2, 3], CT = [1, 3, 1],
// G = 5.
BaseDatos survey() {
    BaseDatos base;
    base.variables = {variable("Sexo de la persona entrevistada", {"Hombre (varón mayor de edad)", "Mujer"}),
                      variable("Estudios", {"Primarios", "Secundarios y bachillerato", "Superiores"})};
    // In order, cases 1 to 8. Only the first character of each string is the sex code and only the
    // second is the education code.
    base.casos = {"11", "12", "22", "22", "1 ", "23", " 1", "15"};
    return base;
}

// Splits on CR LF. The check after the loop fails if anything follows the last CR LF, such as a
// final line without its ending.
std::vector<std::string> lines(const std::string& report) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(report.substr(start, end - start));
    EXPECT_EQ(start, report.size()) << "every line ends with CR LF";
    return out;
}

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// celdas is 6 rows by 9 columns. Rows hold the variable names in capitals, the category labels,
// the Frecuencia and % headings, the two sex rows, then the total. Columns hold the label, the
// total count and its percentage, then a count and a percentage for each of the 3 education
// categories. celdas[4][6] is women in Secundarios: 2 of that column's 3 cases, 66.7.
TEST(TabulationTest, CountsLeaveOutEmptyAndOutOfRangeCodes) {
    const Tabulacion t = tabular(survey(), 1, 2, core::NumberSeparators::c());
    EXPECT_EQ(t.frecuencias, (std::vector<std::vector<int>>{{1, 1, 0}, {0, 2, 1}}));
    EXPECT_EQ(t.totalesFila, (std::vector<int>{2, 3}));
    EXPECT_EQ(t.totalesColumna, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(t.total, 5);
    ASSERT_EQ(t.celdas.size(), 6u);
    ASSERT_EQ(t.celdas[0].size(), 9u);
    EXPECT_EQ(t.celdas[0][0], "SEXO DE LA PERSONA ENTREVISTADA");
    EXPECT_EQ(t.celdas[0][3], "ESTUDIOS");
    EXPECT_EQ(t.celdas[1][5], "Secundarios y bachillerato");
    EXPECT_EQ(t.celdas[2][7], "Frecuencia");
    EXPECT_EQ(t.celdas[2][8], "%");
    EXPECT_EQ(t.celdas[4][6], "66.7");
    EXPECT_EQ(t.celdas[5][0], "          TOTAL");
}

TEST(TabulationTest, DiagonalTableOfAVariableWithItself) {
    // With one variable on both sides every counted case falls on the diagonal.
    const Tabulacion t = tabular(survey(), 2, 2, core::NumberSeparators::c());
    // Codes 1, 2, 2, 2, 3, 1 of education (the fifth case's blank and the last case's 5 left out).
    EXPECT_EQ(t.frecuencias, (std::vector<std::vector<int>>{{2, 0, 0}, {0, 3, 0}, {0, 0, 1}}));
}

// A fourth category, Doctorado, has no case and adds columns 9 and 10. Its column percentages are
// 0 in each row, with no division by its zero total, while its total row shows 100. Both
// separators are checked.
TEST(TabulationTest, AnEmptyColumnCategoryGivesZeroPercentages) {
    BaseDatos base = survey();
    base.variables[1] = variable("Estudios", {"Primarios", "Secundarios", "Superiores", "Doctorado"});
    for (const auto& separators : {core::NumberSeparators::c(), core::NumberSeparators::spanish()}) {
        const Tabulacion t = tabular(base, 1, 2, separators);
        const std::string zero = separators.decimal == "," ? "0,0" : "0.0";
        const std::string hundred = separators.decimal == "," ? "100,0" : "100.0";
        EXPECT_EQ(t.celdas[3][9], "0");
        EXPECT_EQ(t.celdas[3][10], zero);
        EXPECT_EQ(t.celdas[4][10], zero);
        EXPECT_EQ(t.celdas[5][9], "0");
        EXPECT_EQ(t.celdas[5][10], hundred);
    }
}

// Both cases are left out, so G is 0. Every percentage cell of the total row, at the even columns
// from 2, still shows 0,0 in each of the three modes.
TEST(TabulationTest, ATableOfNoCasesIsZeroPercentEvenInItsTotalRow) {
    BaseDatos base = survey();
    base.casos = {"  ", "5 "};
    for (const Porcentajes mode : {Porcentajes::Columna, Porcentajes::Fila, Porcentajes::Total}) {
        const Tabulacion t = tabular(base, 1, 2, core::NumberSeparators::spanish(), mode);
        ASSERT_EQ(t.total, 0);
        for (std::size_t c = 2; c < t.celdas[5].size(); c += 2) EXPECT_EQ(t.celdas[5][c], "0,0") << c;
    }
}

// Transposed, rows are education and columns sex. celdas[4][6] is Secundarios among women: 2 of 3,
// 66.7.
TEST(TabulationTest, TransposedTableHasTransposedCountsAndItsOwnColumnPercentages) {
    const Tabulacion t = tabular(survey(), 2, 1, core::NumberSeparators::c());
    EXPECT_EQ(t.frecuencias, (std::vector<std::vector<int>>{{1, 0}, {1, 2}, {0, 1}}));
    // Column "Hombre": 2 cases, one of them with primary studies.
    EXPECT_EQ(t.celdas[3][4], "50.0");
    EXPECT_EQ(t.celdas[4][6], "66.7");
}

// 350 cases of x and 50 of y, all in column u, so the column percentage of x is 350 / 400 = 87.5.
// Its total-column percentage, RT / G, is also 87.5.
TEST(TabulationTest, PercentagesOfLargeCountsDoNotOverflow) {
    BaseDatos base;
    base.variables = {variable("A", {"x", "y"}), variable("B", {"u", "v"})};
    base.casos.assign(350, "11");
    base.casos.insert(base.casos.end(), 50, "21");
    const Tabulacion t = tabular(base, 1, 2, core::NumberSeparators::c());
    EXPECT_EQ(t.celdas[3][3], "350");
    EXPECT_EQ(t.celdas[3][4], "87.5");
    EXPECT_EQ(t.celdas[4][4], "12.5");
    EXPECT_EQ(t.celdas[3][2], "87.5");
}

TEST(TabulationTest, RefusalsInTheirOrder) {
    // Arguments are the number of variables, the number of cases, the row choice and the column
    // choice. The checks run in this order, so no cases is refused even when both variables are
    // chosen.
    EXPECT_EQ(comprobarTabulacion(0, 0, std::nullopt, std::nullopt), "No hay variables definidas");
    EXPECT_EQ(comprobarTabulacion(2, 0, 1, 1), "No hay datos entrados");
    EXPECT_EQ(comprobarTabulacion(2, 5, std::nullopt, 1), "Tiene que seleccionar una variable fila");
    EXPECT_EQ(comprobarTabulacion(2, 5, 1, std::nullopt), "Tiene que seleccionar una variable columna");
    EXPECT_EQ(comprobarTabulacion(2, 5, 1, 2), std::nullopt);
}

TEST(TabulationTest, ReportLineByLineInBothLocales) {
    for (const auto& separators : {core::NumberSeparators::c(), core::NumberSeparators::spanish()}) {
        // d is the decimal separator, so one expected report serves both locales.
        const std::string d = separators.decimal;
        const std::vector<std::string> expected = {
            "TABULACIÓN CRUZADA DE DATOS",
            "===========================",
            "",
            "Variable fila:    SEXO DE LA PERSONA ENTREVISTADA",
            "Variable columna: ESTUDIOS",
            "",
            blanks(50) + "Estudios",
            blanks(35) + std::string(35, '-'),
            blanks(35) + "Primarios   Secundarios Superiores  ",
            blanks(22) + "   TOTAL     " + blanks(12) + " y bachille " + blanks(12),
            blanks(22) + "----------- " + " -----------" + " -----------" + " -----------",
            "Sexo de la persona entFrec.   %    Frec.   %   Frec.   %   Frec.   %  ",
            "--------------------- ----- -----  ----- ----- ----- ----- ----- -----",
            "Hombre (varón mayor d     2  40" + d + "0      1 100" + d + "0     1  33" + d + "3     0   0" + d + "0 ",
            "Mujer                     3  60" + d + "0      0   0" + d + "0     2  66" + d + "7     1 100" + d + "0 ",
            blanks(22) + "----- -----  ----- ----- ----- ----- ----- -----",
            "              TOTAL       5 100" + d + "0      1 100" + d + "0     3 100" + d + "0     1 100" + d + "0 ",
            "",
            // Chi-square 2.2222 with 2 degrees of freedom, p 0.32919 and V 0.6667 (SciPy).
            "Prueba de independencia: ji cuadrado = 2" + d + "22   g.l. = 2   p = 0" + d + "3292   V de Cramér = 0" +
                d + "667",
            "Atención: el 100" + d +
                "0 % de las frecuencias esperadas es menor que 5 y 4 son menores que 1; la prueba "
                "puede no ser fiable.",
        };
        // Labels are cut to 21 characters, counted as characters: "Hombre (varón mayor d" keeps
        // its accented letter as one character.
        const std::vector<std::string> report = lines(informeTabulacion(tabular(survey(), 1, 2, separators)));
        ASSERT_EQ(report.size(), expected.size()) << d;
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report[i], expected[i]) << "line " << i + 1;

        // Every category column starts at column 35 + 12 (b − 1) (from 0), after a blank: the
        // labels, the rules, the headings and the frequencies' last digit.
        for (std::size_t i : {9, 11, 12, 13, 14, 15, 16, 17}) {
            for (std::size_t b = 1; b <= 3; ++b) {
                const std::size_t column = 35 + 12 * (b - 1);
                EXPECT_EQ(characters(report[i - 1], column, 1), " ") << "line " << i << " column " << b;
                EXPECT_NE(characters(report[i - 1], column + 5, 1), " ") << "line " << i << " column " << b;
            }
        }
    }
}

TEST(TabulationTest, RowAndTotalPercentages) {
    const auto separators = core::NumberSeparators::c();
    // F = [[1, 1, 0], [0, 2, 1]], RT = [2, 3], CT = [1, 3, 1], G = 5.
    const Tabulacion rows = tabular(survey(), 1, 2, separators, Porcentajes::Fila);
    EXPECT_EQ(rows.celdas[3][4], "50.0");   // 1 of the 2 men
    EXPECT_EQ(rows.celdas[4][6], "66.7");   // 2 of the 3 women
    EXPECT_EQ(rows.celdas[3][2], "100.0");  // each row sums to 100
    EXPECT_EQ(rows.celdas[5][6], "60.0");   // the total row: CT / G
    EXPECT_EQ(rows.celdas[5][2], "100.0");
    // Total percentages divide each cell by G = 5: women in Secundarios 2 / 5 = 40, men's total 2
    // / 5 = 40, and the Primarios total 1 / 5 = 20.
    const Tabulacion total = tabular(survey(), 1, 2, separators, Porcentajes::Total);
    EXPECT_EQ(total.celdas[4][6], "40.0");
    EXPECT_EQ(total.celdas[3][2], "40.0");
    EXPECT_EQ(total.celdas[5][4], "20.0");
    EXPECT_EQ(total.celdas[5][2], "100.0");
    // The counts, totals and the test do not depend on the percentages.
    EXPECT_EQ(total.frecuencias, rows.frecuencias);
    EXPECT_EQ(total.textoPrueba, rows.textoPrueba);
    // With row percentages a line naming them follows the table's blank line, where the test line
    // would otherwise be.
    const std::vector<std::string> report = lines(informeTabulacion(rows));
    EXPECT_EQ(report[18], "Porcentajes de la fila");
}

// 40 cases: 10 each of "11", "32", "34" and "12". Row x holds 20 and row z 20; columns u, v and t
// hold 10, 20 and 10. The kept table is 2 by 3, so df = (2 − 1)(3 − 1) = 2.
TEST(TabulationTest, EmptyCategoriesAreLeftOutOfTheTestAndSaidSo) {
    BaseDatos base;
    base.variables = {variable("A", {"x", "y", "z"}), variable("B", {"u", "v", "w", "t"})};
    // Row "y" and column "w" have no case.
    for (int i = 0; i < 30; ++i) base.casos.push_back(i % 3 == 0 ? "11" : i % 3 == 1 ? "32" : "34");
    for (int i = 0; i < 10; ++i) base.casos.push_back("12");
    const Tabulacion t = tabular(base, 1, 2, core::NumberSeparators::spanish());
    ASSERT_TRUE(t.prueba.computed);
    EXPECT_EQ(t.prueba.df, 2);
    ASSERT_GE(t.textoPrueba.size(), 2u);
    EXPECT_EQ(t.textoPrueba[1], "Se excluyen de la prueba 1 fila y 1 columna sin casos.");
    // Cells of the empty row y or the empty column w have no expected count or residual text.
    EXPECT_EQ(t.textoEsperadas[1][0], "");
    EXPECT_EQ(t.textoResiduos[0][2], "");
    EXPECT_NE(t.textoEsperadas[0][0], "");
    // Row "x" holds 10 of column "u"'s 10 cases where independence expects 5: marked.
    EXPECT_TRUE(t.textoResiduos[0][0].ends_with("*")) << t.textoResiduos[0][0];
    // The table of expected counts and residuals: x by u expects 40 · 20 / 40 · 10 / 40 = 5.
    EXPECT_EQ(t.celdasResiduos[2][3], "Esperada");
    EXPECT_EQ(t.celdasResiduos[2][4], "Residuo");
    EXPECT_EQ(t.celdasResiduos[3][3], "5,00");
    EXPECT_EQ(t.celdasResiduos[3][4], t.textoResiduos[0][0]);
    // The residuals table's total row (row 6, after three categories) shows the total count, 40,
    // and leaves column 2 empty.
    EXPECT_EQ(t.celdasResiduos[6][1], "40");
    EXPECT_EQ(t.celdasResiduos[6][2], "");
    const core::TextTable out = tablaResultados(t, true);
    // The table, the note on residuals, the test's heading and figures, then its notes.
    EXPECT_EQ(out.rows.size(), t.celdas.size() + 1 + 2 + t.textoPrueba.size() - 1);
    EXPECT_EQ(out.rows.back(), core::TableRow{t.textoPrueba.back()});
    // Cells left out of the test are empty in the export too.
    EXPECT_EQ(out.rows[4][3], core::TableCell());
    EXPECT_TRUE(out.rows[3][3].isNumber());

    // Every case in one cell leaves one row and one column with cases, so no test is run and only
    // that message is given.
    BaseDatos single = base;
    single.casos.assign(5, "11");
    EXPECT_EQ(tabular(single, 1, 2, core::NumberSeparators::c()).textoPrueba,
              std::vector<std::string>{
                  "Sin prueba de independencia: hacen falta al menos dos filas y dos columnas con casos."});
}

// The exported table holds the figures, not the grid's texts: under the C locale the grid writes
// "66.7", which a Spanish spreadsheet takes for text. Every figure is checked against the counts
// F = [[1, 1, 0], [0, 2, 1]], RT = [2, 3], CT = [1, 3, 1], G = 5 of the survey.
TEST(TabulationTest, ExportedTableReadsBackAsTheFiguresInAnyLocale) {
    const std::vector<std::vector<double>> F{{1, 1, 0}, {0, 2, 1}};
    const std::vector<double> RT{2, 3}, CT{1, 3, 1};
    const double G = 5;
    struct Case {
        Porcentajes shares;
        // The percentage of cell (a, b), of the total column (b = 3) and of the total row (a = 2).
        std::function<double(std::size_t, std::size_t)> percent;
    };
    const Case cases[] = {
        {Porcentajes::Columna,
         [&](std::size_t a, std::size_t b) {
             // Column mode: the total row is 100 everywhere, the total column is RT / G, and a
             // cell is F / CT.
             return a == 2 ? 100.0 : b == 3 ? 100 * RT[a] / G : 100 * F[a][b] / CT[b];
         }},
        {Porcentajes::Fila,
         [&](std::size_t a, std::size_t b) {
             return a == 2 ? (b == 3 ? 100.0 : 100 * CT[b] / G) : b == 3 ? 100.0 : 100 * F[a][b] / RT[a];
         }},
        {Porcentajes::Total,
         [&](std::size_t a, std::size_t b) {
             return a == 2 ? (b == 3 ? 100.0 : 100 * CT[b] / G) : b == 3 ? 100 * RT[a] / G : 100 * F[a][b] / G;
         }},
    };
    // Independence: E = RT · CT / G; the adjusted residual (F - E) / √(E (1 - RT/G) (1 - CT/G)).
    double chi2 = 0;
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t b = 0; b < 3; ++b) {
            const double e = RT[a] * CT[b] / G;
            chi2 += (F[a][b] - e) * (F[a][b] - e) / e;
        }
    // The table is built with C separators yet must read back as the same figures in both locales.
    test::inCAndSpanishLocales([&] {
        for (const Case& c : cases) {
            const Tabulacion t = tabular(survey(), 1, 2, core::NumberSeparators::c(), c.shares);
            const std::string csv = core::toCsv(tablaResultados(t));
            std::vector<test::ExpectedFigure> figures;
            for (std::size_t a = 0; a <= 2; ++a) {
                // Row a + 3 holds the total count in column 1 and its percentage in column 2.
                // Category b has its count in column 2b + 3 and its percentage in column 2b + 4;
                // the total row (a = 2) uses G and CT.
                figures.push_back(test::atDecimals(a + 3, 1, a == 2 ? G : RT[a], 0));
                figures.push_back(test::atDecimals(a + 3, 2, c.percent(a, 3), 1));
                for (std::size_t b = 0; b < 3; ++b) {
                    figures.push_back(test::atDecimals(a + 3, 2 * b + 3, a == 2 ? CT[b] : F[a][b], 0));
                    figures.push_back(test::atDecimals(a + 3, 2 * b + 4, c.percent(a, b), 1));
                }
            }
            // The test's figures after the table (and the kind of percentages when not the column's).
            const std::size_t testRow = 6 + (c.shares == Porcentajes::Columna ? 0 : 1) + 1;
            figures.push_back(test::atDecimals(testRow, 1, chi2, 2));
            figures.push_back(test::atDecimals(testRow, 2, 2, 0));
            // With 2 degrees of freedom the chi-square tail is exp(−x/2): exp(−1.1111) ≈ 0.3292.
            // Cramér's V here is √(chi2 / G), since the smaller side has 2 categories: √(2.2222 /
            // 5) ≈ 0.667.
            figures.push_back(test::atSignificant(testRow, 3, std::exp(-chi2 / 2), 4));  // df = 2
            figures.push_back(test::atDecimals(testRow, 4, std::sqrt(chi2 / G), 3));
            test::expectFigures(csv, figures);
            const test::SpanishCsv read = test::readSpanishCsv(csv);
            EXPECT_EQ(read.field(2, 8), "%");
            EXPECT_EQ(read.field(testRow - 1, 1), "Ji cuadrado");
        }
        // The residuals version puts the expected count in each count column and the adjusted
        // residual in each percentage column. Hombre by Primarios: (1 − 0.4) / √(0.4 · 0.6 · 0.8)
        // ≈ 1.37.
        const Tabulacion t = tabular(survey(), 1, 2, core::NumberSeparators::c());
        std::vector<test::ExpectedFigure> figures;
        for (std::size_t a = 0; a < 2; ++a)
            for (std::size_t b = 0; b < 3; ++b) {
                const double e = RT[a] * CT[b] / G;
                figures.push_back(test::atDecimals(a + 3, 2 * b + 3, e, 2));
                figures.push_back(test::atDecimals(
                    a + 3, 2 * b + 4, (F[a][b] - e) / std::sqrt(e * (1 - RT[a] / G) * (1 - CT[b] / G)), 2));
            }
        test::expectFigures(core::toCsv(tablaResultados(t, true)), figures);
    });
}

// Positions and widths count characters, not bytes: from position 5 of "Región norte" three
// characters give "ón ", and "Año" pads to 5 with two blanks. Accented letters are raised to
// capitals too.
TEST(TextFieldsTest, FieldsCountCharacters) {
    EXPECT_EQ(characters("Región norte", 5, 3), "ón ");
    EXPECT_EQ(leftField("Año", 5), "Año  ");
    EXPECT_EQ(rightField("12", 5), "   12");
    EXPECT_EQ(upperCase("región, niñez y ÿ"), "REGIÓN, NIÑEZ Y Ÿ");
}

}  // namespace
}  // namespace vendora::crosstab

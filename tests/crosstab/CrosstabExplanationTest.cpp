// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-tabulation explained in words: the test's figures read back out of the text and
// checked against hand-worked tables and against the result they explain.
#include "crosstab/Explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace vendora::crosstab {
namespace {

// The explanation uses decimal commas with these separators, which is why number() below turns the
// commas back into points.
const core::NumberSeparators kEs = core::NumberSeparators::spanish();

// etiquetas is filled from index 0, and respuestas is the number of answers.
Variable variable(std::string text, std::vector<std::string> answers) {
    Variable v;
    v.texto = std::move(text);
    v.respuestas = static_cast<int>(answers.size());
    for (std::size_t j = 0; j < answers.size(); ++j) v.etiquetas[j] = answers[j];
    return v;
}

// A database whose two variables cross into `counts` (rows: social class, columns: studies).
BaseDatos database(const std::vector<std::vector<int>>& counts) {
    // Each case is two digits: the 1-based row answer, then the column answer. A count of 3 at
    // counts[0][1] adds three cases "12". The label lists are cut to the table's size, so a table
    // can have at most three rows and three columns.
    BaseDatos base;
    const std::vector<std::string> rows{"Baja", "Media", "Alta"};
    const std::vector<std::string> columns{"Primarios incompletos", "Primarios", "Superiores"};
    base.variables = {variable("Clase social", {rows.begin(), rows.begin() + long(counts.size())}),
                      variable("Estudios", {columns.begin(), columns.begin() + long(counts[0].size())})};
    for (std::size_t a = 0; a < counts.size(); ++a)
        for (std::size_t b = 0; b < counts[a].size(); ++b)
            for (int n = 0; n < counts[a][b]; ++n) base.casos.push_back(std::to_string(a + 1) + std::to_string(b + 1));
    return base;
}

// Removes points as thousands separators, then turns the decimal comma into a point. So "1.234,5"
// reads as 1234.5 and "17,50" as 17.5.
double number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

// Returns every match in order. Each smatch points into text, so text must outlive the results.
std::vector<std::smatch> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

// Matches a figure as printed: an optional minus, digits that may contain points, a final digit
// and an optional comma part. It forms a single capture group.
const std::string kNum = "(-?[0-9.]*[0-9](?:,[0-9]+)?)";

TEST(CrosstabExplanation, FiguresAndVerdictsOfEachTable) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> counts;
        double chi2;  // worked by hand
        int df;
        const char* strength;
        std::vector<std::string> phrases;
    };
    const Case cases[] = {
        // Every row alike: χ² = 0, p = 1, V = 0.
        {"no association", {{10, 10}, {10, 10}}, 0, 1, "despreciable", {"no hay pruebas de asociación"}},
        // E = 17.5 in every cell: χ² = 4 · 12.5² / 17.5 = 35.714; V = √(35.714 / 70) = 0.714; the
        // adjusted residual of 1:1 is 12.5 / √(17.5 · 0.5 · 0.5) = 5.98.
        {"strong association",
         {{30, 5}, {5, 30}},
         4 * 12.5 * 12.5 / 17.5,
         1,
         "grande",
         {"están asociadas al nivel del 5 %",
          "Entre los casos con «Baja» en Clase social hay más con «Primarios incompletos» en Estudios de los que "
          "habría "
          "si fueran independientes: 30 frente a 17,50 esperados (residuo 5,98)"}},
        // E = 1.5 everywhere, all four under 5: χ² = 4 · 1.5² / 1.5 = 6.
        {"validity warning",
         {{3, 0}, {0, 3}},
         6,
         1,
         "grande",
         {"4 de las 4 casillas (100,0 %) tienen una frecuencia esperada menor que 5", "el valor de p es dudoso"}},
        // 3 × 3, E = 40 · 40 / 120 everywhere: χ² = 15, V = √(15 / 240) = 0.25; k = 2: Cohen's bounds
        // 0.1/√2, 0.3/√2, 0.5/√2, so 0.25 is medium.
        {"three by three",
         {{20, 10, 10}, {10, 20, 10}, {10, 10, 20}},
         15,
         4,
         "media",
         {"con k = 2 (el menor entre el número de filas y el de columnas, menos 1), la asociación es pequeña desde "
          "0,071, "
          "media desde 0,212 y grande desde 0,354"}},
    };
    for (const Case& c : cases) {
        // Rows come from the first variable and columns from the second, both built by database().
        const Tabulacion t = tabular(database(c.counts), 1, 2, kEs);
        const std::string text = core::explanationText(explicarTabulacion(t, kEs));
        SCOPED_TRACE(std::string(c.name) + "\n" + text);
        // The text must state the test exactly once. Group 2 is the degrees of freedom, group 3 is
        // "=" or "<", and group 4 is p. When p is printed as "<", only the bound can be checked.
        const auto test = matches(text, "Chi-cuadrado = " + kNum + " con (\\d+) grados? de libertad, p ([=<]) " + kNum);
        ASSERT_EQ(test.size(), 1u);
        EXPECT_NEAR(number(test[0][1]), c.chi2, 0.005);
        EXPECT_NEAR(number(test[0][1]), t.prueba.chi2, 0.005);
        EXPECT_EQ(std::stoi(test[0][2]), c.df);
        if (test[0][3] == "<")
            EXPECT_LT(t.prueba.p, number(test[0][4]));
        else
            EXPECT_NEAR(number(test[0][4]), t.prueba.p, 0.00005);
        const bool associated = t.prueba.p < 0.05;
        // "están asociadas" must appear exactly when p is below 0.05.
        EXPECT_EQ(text.find("están asociadas") != std::string::npos, associated);

        // Captures V, then k, then the three Cohen bounds 0.1/√k, 0.3/√k and 0.5/√k, then the
        // verdict word. For example, k = 2 gives 0.071, 0.212 and 0.354.
        const auto v =
            matches(text, "V = " + kNum + "\\. Como regla orientativa \\(Cohen\\), con k = (\\d+) [^:]*desde " + kNum +
                              ", media desde " + kNum + " y grande desde " + kNum + ": aquí es (\\w+)");
        ASSERT_EQ(v.size(), 1u);
        const double cramer = number(v[0][1]);
        EXPECT_NEAR(cramer, t.prueba.cramersV, 0.0005);
        const int k = int(std::min(c.counts.size(), c.counts[0].size())) - 1;
        EXPECT_EQ(std::stoi(v[0][2]), k);
        EXPECT_NEAR(number(v[0][3]), 0.1 / std::sqrt(k), 0.0005);
        EXPECT_NEAR(number(v[0][4]), 0.3 / std::sqrt(k), 0.0005);
        EXPECT_NEAR(number(v[0][5]), 0.5 / std::sqrt(k), 0.0005);
        EXPECT_EQ(v[0][6], c.strength);

        // The cells named: observed against expected, "más" exactly when observed is above.
        for (const std::smatch& m :
             matches(text,
                     "con «([^»]+)» en Clase social hay (más|menos) con «([^»]+)» en Estudios[^:]*: (\\d+) frente a " +
                         kNum + " esperados \\(residuo " + kNum + "\\)")) {
            // Every cell the text names must match a row label and a column label. Its count,
            // expected figure and residual must agree with the tabulation to printed precision,
            // "más" must appear only when the count is above the expected figure, and the cell's
            // residual must exceed 1.96 in size.
            const auto row = std::find(t.etiquetasFila.begin(), t.etiquetasFila.end(), m[1].str());
            const auto column = std::find(t.etiquetasColumna.begin(), t.etiquetasColumna.end(), m[3].str());
            ASSERT_NE(row, t.etiquetasFila.end());
            ASSERT_NE(column, t.etiquetasColumna.end());
            const std::size_t a = std::size_t(row - t.etiquetasFila.begin()),
                              b = std::size_t(column - t.etiquetasColumna.begin());
            EXPECT_EQ(std::stoi(m[4]), t.frecuencias[a][b]);
            EXPECT_NEAR(number(m[5]), t.prueba.expected[a][b], 0.005);
            EXPECT_NEAR(number(m[6]), t.prueba.adjustedResiduals[a][b], 0.005);
            EXPECT_EQ(m[2] == "más", t.frecuencias[a][b] > t.prueba.expected[a][b]);
            EXPECT_GT(std::fabs(t.prueba.adjustedResiduals[a][b]), 1.96);
        }
        // The warning about the result must appear exactly when the approximation is doubtful.
        EXPECT_EQ(text.find("Cuidado con el resultado") != std::string::npos, t.prueba.approximationDoubtful());
        for (const std::string& phrase : c.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
}

TEST(CrosstabExplanation, NoTestWithASingleRowOfCases) {
    // The second row has no cases, which leaves a single row. The explanation is then one sentence
    // asking for at least two rows and two columns with cases.
    const Tabulacion t = tabular(database({{4, 6}, {0, 0}}), 1, 2, kEs);
    const core::Explanation e = explicarTabulacion(t, kEs);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NE(e[0].find("al menos dos filas y dos columnas con casos"), std::string::npos) << e[0];
}

}  // namespace
}  // namespace vendora::crosstab

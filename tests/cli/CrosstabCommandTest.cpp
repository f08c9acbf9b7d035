// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace vendora::cli {
namespace {

// Runs the crosstab command; after the file come the row variable and the column variable,
// numbered from 1.
CommandRun crosstab(std::vector<std::string> args, bool json = false) {
    return runCli("crosstab", std::move(args), json);
}

using CrosstabCommand = CommandFilesTest;

// Sex (2 answers) and a yes/no question over five cases; the last has no answer to the second.
const char* const kSurvey =
    " 2             5 \r\n\"Sexo\"\r\n\"Compra\"\r\n 2 \r\n 2 \r\n"
    "\"Hombre\"\r\n\"Mujer\"\r\n\"S\xED\"\r\n\"No\"\r\n"
    "11\r\n12\r\n21\r\n21\r\n2 \r\n";

// Cases 11 and 12 give one Hombre each for Sí and No, 21 twice gives two Mujer for Sí; the fifth
// case has no second answer and is left out, so the total is 4 of 5.
TEST_F(CrosstabCommand, CountsTestAndReportAsJson) {
    const CommandRun run = crosstab({file("e.tab", kSurvey), "1", "2"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["counts"], (nlohmann::json{{1, 1}, {2, 0}}));
    EXPECT_EQ(result["row_totals"], (nlohmann::json{2, 2}));
    EXPECT_EQ(result["column_totals"], (nlohmann::json{3, 1}));
    EXPECT_EQ(result["total"], 4);
    // The report is the window's, with its decimal comma, and the same as --report writes.
    const std::string report = result["report"];
    // Reuses e.tab written just above; the path converts to a string argument.
    EXPECT_EQ(report, crosstab({dir / "e.tab", "1", "2", "--report"}).out);
    EXPECT_TRUE(report.starts_with("TABULACIÓN CRUZADA DE DATOS\r\n")) << report;
    // Hombre: total 2 is 50,0 % of 4, Sí 1 is 33,3 % of its column's 3, No 1 is 100,0 % of its
    // column's 1, so the default shares are by column.
    EXPECT_NE(report.find("Hombre                    2  50,0      1  33,3     1 100,0 \r\n"), std::string::npos)
        << report;
    // [[1, 1], [2, 0]]: SciPy's chi2_contingency without correction gives 1.3333333, 1 degree of
    // freedom, p 0.24821308, expected [[1.5, 0.5], [1.5, 0.5]].
    EXPECT_NEAR(result["chi2"].get<double>(), 1.3333333333333333, 1e-12);
    EXPECT_EQ(result["df"], 1);
    EXPECT_NEAR(result["p"].get<double>(), 0.24821307898992373, 1e-12);
    // V = sqrt(1.3333 / (4 × (2 - 1))) = 0.577.
    EXPECT_NEAR(result["cramers_v"].get<double>(), 0.5773502691896258, 1e-12);
    // Each expected count is row total × column total / n: 2 × 3 / 4 = 1.5 and 2 × 1 / 4 = 0.5.
    EXPECT_EQ(result["expected"], (nlohmann::json{{1.5, 0.5}, {1.5, 0.5}}));
    // (1 - 1.5) / sqrt(1.5 × (1 - 2/4) × (1 - 3/4)) = -0.5 / 0.433 = -1.1547.
    EXPECT_NEAR(result["adjusted_residuals"][0][0].get<double>(), -1.1547005383792517, 1e-12);
    EXPECT_EQ(result["test"],
              "Prueba de independencia: ji cuadrado = 1,33   g.l. = 1   p = 0,2482   V de Cramér = 0,577");
    EXPECT_NE(result["test_note"].get<std::string>().find("frecuencias esperadas"), std::string::npos);
    // The test line also appears in the report, with its CRLF ending.
    EXPECT_NE(report.find(result["test"].get<std::string>() + "\r\n"), std::string::npos) << report;
}

TEST_F(CrosstabCommand, EmptyColumnsLeftOutAndNullInTheJson) {
    // A third answer nobody gave: its column is left out of the test.
    const char* const survey =
        " 2             4 \r\n\"Sexo\"\r\n\"Compra\"\r\n 2 \r\n 3 \r\n"
        "\"Hombre\"\r\n\"Mujer\"\r\n\"S\xED\"\r\n\"No\"\r\n\"Nunca\"\r\n"
        "11\r\n12\r\n21\r\n21\r\n";
    // Dropping the empty third column leaves a 2 × 2 table, so df = (2 - 1)(2 - 1) = 1, and that
    // column's figures are null.
    const CommandRun run = crosstab({file("v.tab", survey), "1", "2", "--percent", "row"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["df"], 1);
    EXPECT_TRUE(result["expected"][0][2].is_null());
    EXPECT_TRUE(result["adjusted_residuals"][1][2].is_null());
    EXPECT_NE(result["test_note"].get<std::string>().find("Se excluyen de la prueba 1 columna sin casos."),
              std::string::npos);
    EXPECT_NE(result["report"].get<std::string>().find("Porcentajes de la fila\r\n"), std::string::npos);

    // The same variable as row and column puts every case on the diagonal: Hombre 2, Mujer 2.
    const CommandRun diagonal = crosstab({dir / "v.tab", "1", "1"}, true);
    const nlohmann::json noTest = nlohmann::json::parse(diagonal.out);
    EXPECT_FALSE(noTest["chi2"].is_null());  // 2 × 2 diagonal: a test
    // The percent option takes "row" but not "fila".
    const CommandRun bad = crosstab({dir / "v.tab", "1", "2", "--percent", "fila"});
    EXPECT_EQ(bad.status, kUsage);
}

// Row variable 2 and column variable 1: Sí totals 3 of 4 = 75,0 %, Hombre 1 of 2 = 50,0 %, Mujer 2
// of 2 = 100,0 %.
TEST_F(CrosstabCommand, ReportInSpanishFigures) {
    const CommandRun run = crosstab({file("e.tab", kSurvey), "2", "1", "--report"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_NE(run.out.find("Variable fila:    COMPRA\r\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Sí                        3  75,0      1  50,0     2 100,0 \r\n"), std::string::npos)
        << run.out;
}

// Refusals print their whole message on standard output; usage errors go to standard error with a
// prefix, so only a substring is checked there.
TEST_F(CrosstabCommand, RefusalsAndBadFiles) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> variables;
        int status;
        std::string message;
    } cases[] = {
        {"no variables", " 0  0 \r\n", {"1", "1"}, kRefused, "No hay variables definidas\n"},
        {"no cases", " 1  0 \r\n\"A\"\r\n 2 \r\n\"x\"\r\n\"y\"\r\n", {"1", "1"}, kRefused, "No hay datos entrados\n"},
        {"no such column",
         kSurvey,
         {"1", "3"},
         kRefused,
         "Tiene que seleccionar una variable columna: la base de datos tiene 2 variables\n"},
        {"bad case line",
         " 1  1 \r\n\"A\"\r\n 2 \r\n\"x\"\r\n\"y\"\r\nx\r\n",
         {"1", "1"},
         kUsage,
         ":6: el caso 1 tiene un código que no es de 1 a 9"},
        {"variable zero", kSurvey, {"0", "1"}, kUsage, "ROW: «0» debe ser un número de variable desde 1"},
        {"short file",
         " 1  2 \r\n\"A\"\r\n 2 \r\n\"x\"\r\n\"y\"\r\n1\r\n",
         {"1", "1"},
         kUsage,
         "falta el caso 2 (el fichero termina antes)"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same c.tab.
        const std::string path = file("c.tab", c.text);
        const CommandRun run = crosstab({path, c.variables[0], c.variables[1]});
        EXPECT_EQ(run.status, c.status) << c.name << run.err;
        if (c.status == kRefused) {
            EXPECT_EQ(run.out, c.message) << c.name;
        } else {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << run.err;
        }
    }
    const CommandRun shortFile =
        crosstab({file("s.tab", " 1  2 \r\n\"A\"\r\n 2 \r\n\"x\"\r\n\"y\"\r\n1\r\n"), "1", "1"});
    EXPECT_EQ(shortFile.err,
              "vendora-cli crosstab: " + (dir / "s.tab").string() + ":7: falta el caso 2 (el fichero termina antes)\n");
}

}  // namespace
}  // namespace vendora::cli

#include "cli/CommandRun.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace vendora::cli {
namespace {

CommandRun crosstab(std::vector<std::string> args, bool json = false) {
    return runCli("crosstab", std::move(args), json);
}

using CrosstabCommand = CommandFilesTest;

// Sex (2 answers) and a yes/no question over five cases; the last has no answer to the second.
const char* const kSurvey =
    " 2             5 \r\n\"Sexo\"\r\n\"Compra\"\r\n 2 \r\n 2 \r\n"
    "\"Hombre\"\r\n\"Mujer\"\r\n\"S\xED\"\r\n\"No\"\r\n"
    "11\r\n12\r\n21\r\n21\r\n2 \r\n";

TEST_F(CrosstabCommand, CountsAndReportAsJson) {
    const CommandRun run = crosstab({file("e.tab", kSurvey), "1", "2"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["counts"], (nlohmann::json{{1, 1}, {2, 0}}));
    EXPECT_EQ(result["row_totals"], (nlohmann::json{2, 2}));
    EXPECT_EQ(result["column_totals"], (nlohmann::json{3, 1}));
    EXPECT_EQ(result["total"], 4);
    const std::string report = result["report"];
    const auto base = crosstab::readTabFile(std::filesystem::path(dir / "e.tab"));
    ASSERT_TRUE(base.ok());
    EXPECT_EQ(report, crosstab::informeTabulacion(crosstab::tabular(*base, 1, 2, core::NumberSeparators::c())));
    EXPECT_TRUE(report.starts_with("TABULACIÓN CRUZADA DE DATOS\r\n")) << report;
    EXPECT_NE(report.find("Hombre                    2  50.0      1  33.3     1 100.0 \r\n"), std::string::npos)
        << report;
}

TEST_F(CrosstabCommand, ReportInSpanishFigures) {
    const CommandRun run = crosstab({file("e.tab", kSurvey), "2", "1", "--report"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_NE(run.out.find("Variable fila:    COMPRA\r\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Sí                        3  75,0      1  50,0     2 100,0 \r\n"), std::string::npos)
        << run.out;
}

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

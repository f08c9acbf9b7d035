// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {

// Runs the `demand` command through runCli; `json` chooses JSON output over the Spanish text that
// the other tests compare byte for byte.
CommandRun demand(std::vector<std::string> args, bool json = false) {
    return runCli("demand", std::move(args), json);
}

using DemandCommand = CommandFilesTest;

// The linear worked example, in table order 3, 1, 2, 4, 5.
const char* const kLinear =
    " 0 \r\n 5 \r\n3             7\r\n1             10\r\n2             8\r\n"
    "4             5\r\n5             2\r\n";

// Traced in x order 1..5 with Q = 10, 8, 7, 5, 2: mean X = 3 and mean Q = 6.4, Sxy = -19 and Sxx =
// 10, so b = -1.9 and a = 6.4 + 1.9·3 = 12.1. SSE = 1.1 against a total of 37.2 gives R² = 361/372
// ≈ 0.97043. The `x` list comes back sorted even though the file holds the rows as 3, 1, 2, 4, 5,
// and the estimates follow that sorted order.
TEST_F(DemandCommand, LinearWorkedExampleAsJson) {
    const CommandRun run = demand({file("lineal.dda", kLinear), "--model", "0"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["model"], 0);
    EXPECT_EQ(result["title"], "FUNCIÓN LINEAL");
    EXPECT_NEAR(result["a"].get<double>(), 12.1, 1e-12);
    EXPECT_NEAR(result["b"].get<double>(), -1.9, 1e-12);
    EXPECT_FALSE(result.contains("c"));
    EXPECT_NEAR(result["r2"].get<double>(), 0.9704301, 1e-7);
    EXPECT_EQ(result["x"], (nlohmann::json{1.0, 2.0, 3.0, 4.0, 5.0}));
    const std::vector<double> expected{10.2, 8.3, 6.4, 4.5, 2.6};
    ASSERT_EQ(result["estimates"].size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(result["estimates"][i].get<double>(), expected[i], 1e-12) << i;
    EXPECT_EQ(result["summary"], "  a = 12.1       b = -1.9      R2 = 0.97043");
}

// The data is exactly Q = X², so the fit is a = b = 0, c = 1 and R² = 1. The text output uses
// decimal commas and prints estimates with two decimals. The name line after the leading 1 heads
// the X column.
TEST_F(DemandCommand, QuadraticAsTheWindowsTexts) {
    const std::string path = file("cuadratica.dda",
                                  " 1 \r\nPublicidad\r\n 3 \r\n1             1\r\n2             4\r\n"
                                  "3             9\r\n");
    const CommandRun run = demand({path, "--model", "1"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_EQ(run.out,
              "FUNCIÓN CUADRÁTICA\n"
              "  a = 0,0     b = 0,0     c = 1,0    R2 = 1,0\n"
              "Publicidad\tDemanda real (Q)\tDemanda estimada (E)\n"
              "1\t1\t1,00\n2\t4\t4,00\n3\t9\t9,00\n");
    // The quadratic JSON carries `c`, while the linear one omits it.
    const CommandRun json = demand({path, "--model", "1"}, true);
    EXPECT_NEAR(nlohmann::json::parse(json.out)["c"].get<double>(), 1, 1e-12);
}

// A model that cannot be computed ends with kRefused, and its message goes to standard output
// rather than standard error.
TEST_F(DemandCommand, RefusalsExitWithOne) {
    const std::string linear = file("lineal.dda", kLinear);
    // A potential of 10, equal to the largest observed Q, refuses the logistic model 6, while 10.5
    // lets it compute.
    const CommandRun potential = demand({linear, "--model", "6", "--potential", "10"}, true);
    EXPECT_EQ(potential.status, kRefused);
    EXPECT_EQ(nlohmann::json::parse(potential.out),
              (nlohmann::json{{"model", 6}, {"refusal", "El potencial debe ser mayor"}}));

    const CommandRun logistic = demand({linear, "--model", "6", "--potential", "10.5"});
    EXPECT_EQ(logistic.status, kComputed) << logistic.out;

    // The second row has X = 2 but no Q, so the whole file is refused instead of that row being
    // skipped.
    const CommandRun missing = demand({file("vacia.dda", " 0 \r\n 2 \r\n1             10\r\n2\r\n"), "--model", "0"});
    EXPECT_EQ(missing.status, kRefused);
    EXPECT_EQ(missing.out, "Complete los datos que faltan\n");

    // A count of 0 with no rows is a refusal, not a file error.
    const CommandRun none = demand({file("cero.dda", " 0 \r\n 0 \r\n"), "--model", "0"});
    EXPECT_EQ(none.status, kRefused);
    EXPECT_EQ(none.out, "El fichero no tiene observaciones\n");
}

// Without --potential, models 5 to 7 are listed but refused.
TEST_F(DemandCommand, CompareListsTheEightModelsAndMarksTheBest) {
    const std::string linear = file("lineal.dda", kLinear);
    const CommandRun text = demand({linear, "--compare"});
    ASSERT_EQ(text.status, kComputed) << text.err;
    // The linear worked example: SSE = 1.1, R² = 361/372; no potential, so no model 5 to 7. Rows
    // are counted from 1.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n', text.out.find('\n') + 1) + 1),
              "Nº\tModelo\tFunción\ta\tb\tc\tR²\tΣ(Q - E)²\tResultado\n"
              "1\tLineal\tQ = a + bX\t12,1\t-1,9\t\t0,97043\t1,1\t\n");
    // Row 7 ends with the missing-potential refusal, and row 8 (Gompertz) follows straight after
    // it, so refused rows still take their place in the table.
    EXPECT_NE(text.out.find("\tFalta el potencial del mercado\n8\tDe Gompertz"), std::string::npos) << text.out;

    // With the potential given, JSON lists all eight models, and `c` appears only for the models
    // that have it.
    const CommandRun json = demand({linear, "--compare", "--potential", "10.5"}, true);
    ASSERT_EQ(json.status, kComputed) << json.err;
    const nlohmann::json result = nlohmann::json::parse(json.out);
    ASSERT_EQ(result["models"].size(), 8u);
    EXPECT_NEAR(result["models"][0]["sse"].get<double>(), 1.1, 1e-12);
    EXPECT_FALSE(result["models"][0].contains("c"));
    EXPECT_TRUE(result["models"][1].contains("c"));
    EXPECT_EQ(result["models"][6]["name"], "Logística");
    // Recomputes the best model as the lowest SSE among entries without `refusal`. The strict `<`
    // keeps the first of equal SSEs. Each computed entry's `best` flag must be true just for the
    // model numbered `result["best"]`.
    int best = -1;
    for (int model = 0; model < 8; ++model) {
        const nlohmann::json& entry = result["models"][std::size_t(model)];
        if (entry.contains("refusal")) continue;
        if (best < 0 || entry["sse"] < result["models"][std::size_t(best)]["sse"]) best = model;
        EXPECT_EQ(entry["best"], entry["model"] == result["best"]) << model;
    }
    EXPECT_EQ(result["best"], best);

    // With a single observation every model is refused, so the comparison is refused and `best` is
    // JSON null.
    const CommandRun single = demand({file("una.dda", " 0 \r\n 1 \r\n1             10\r\n"), "--compare"}, true);
    EXPECT_EQ(single.status, kRefused);
    EXPECT_EQ(nlohmann::json::parse(single.out)["best"], nullptr);
    // --compare and --model exclude each other, and using both is a usage error.
    EXPECT_EQ(demand({linear, "--compare", "--model", "0"}).status, kUsage);
}

TEST_F(DemandCommand, BadFilesAndCallsExitWithTwo) {
    const CommandRun malformed = demand({file("malo.dda", " 0 \r\n 101 \r\n"), "--model", "0"});
    EXPECT_EQ(malformed.status, kUsage);
    EXPECT_NE(malformed.err.find("malo.dda:2:"), std::string::npos) << malformed.err;

    // An absent file is also kUsage, and its name appears in the error.
    const CommandRun absent = demand({(dir / "no-existe.dda").string(), "--model", "0"});
    EXPECT_EQ(absent.status, kUsage);
    EXPECT_NE(absent.err.find("no-existe.dda"), std::string::npos) << absent.err;

    const std::string linear = file("lineal.dda", kLinear);
    // The usage errors here are: no --model without --compare, a model outside 0..7, a non-numeric
    // model and a non-numeric potential.
    EXPECT_EQ(demand({linear}).status, kUsage);
    EXPECT_EQ(demand({linear, "--model", "8"}).status, kUsage);
    EXPECT_EQ(demand({linear, "--model", "x"}).status, kUsage);
    EXPECT_EQ(demand({linear, "--model", "5", "--potential", "p"}).status, kUsage);
}


// The text after "Explicación:", one paragraph a line.
std::vector<std::string> explanationLines(const std::string& out) {
    // Splits everything after the first "Explicación:" heading into lines, and returns an empty
    // vector when the heading is absent so that a size check fails instead of crashing.
    const auto at = out.find("Explicación:\n");
    std::vector<std::string> lines;
    if (at == std::string::npos) return lines;
    std::istringstream in(out.substr(at + std::string("Explicación:\n").size()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(DemandCommand, ExplainTheFitAndTheRefusal) {
    const std::string linear = file("lineal.dda", kLinear);
    const CommandRun text = demand({linear, "--model", "0", "--explain"});
    ASSERT_EQ(text.status, kComputed) << text.err;
    const std::vector<std::string> lines = explanationLines(text.out);
    // Five paragraphs. The third gives the fitted equation with decimal commas, and the fourth
    // gives the elasticity at the mean X of 3, 1, 2, 4, 5, which is 3.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[2].find("Q = a + bX con a = 12,1 y b = -1,9"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("Elasticidad-precio en el precio medio observado (X = 3,0)"), std::string::npos) << lines[3];
    // The JSON `explanation` list must hold the same paragraphs, one per element.
    EXPECT_EQ(nlohmann::json::parse(demand({linear, "--model", "0", "--explain"}, true).out)["explanation"],
              nlohmann::json(lines));

    // A refused model says why, after its message.
    const std::string zero = file("cero.dda", " 0 \r\n 3 \r\n0             7\r\n1             10\r\n2             8\r\n");
    // The file's first row has X = 0, which the logarithmic model 2 cannot take. The first
    // explanation paragraph names the model.
    const CommandRun refused = demand({zero, "--model", "2", "--explain"}, true);
    EXPECT_EQ(refused.status, kRefused);
    const nlohmann::json result = nlohmann::json::parse(refused.out);
    EXPECT_EQ(result["model"], 2);
    EXPECT_TRUE(result["explanation"][0].get<std::string>().starts_with("El modelo «Logarítmica» no se puede ajustar"));

    // A comparison's explanation opens with a summary sentence starting "De los ".
    const CommandRun compared = demand({linear, "--compare", "--explain"}, true);
    ASSERT_EQ(compared.status, kComputed) << compared.err;
    EXPECT_TRUE(nlohmann::json::parse(compared.out)["explanation"][0].get<std::string>().starts_with("De los "));
}

}  // namespace
}  // namespace vendora::cli

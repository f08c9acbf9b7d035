// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "mediaplan/MediaPlan.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

using MediaplanCommand = CommandFilesTest;

// Budget 1000; 10 thousand impacts for 300 euros against 6 for 200: two of each (32) beats the
// linear optimum's 3⅓ insertions of the first.
const char* const kTwoMedia = " 2\r\n 1000\r\n 10\r\n 300\r\n 0\r\n 0\r\n 6\r\n 200\r\n 0\r\n 0\r\n";
// The minimums cost 1100 of a budget of 1000.
const char* const kShortBudget = " 2\r\n 1000\r\n 10\r\n 300\r\n 2\r\n 0\r\n 6\r\n 200\r\n 3\r\n 0\r\n";

TEST_F(MediaplanCommand, SolvedPlanAsJson) {
    // With one file and JSON output the command prints a single object with no "file" key. The
    // integer plan is two insertions of each medium. Investment is insertions times cost: 2 × 300
    // = 600 and 2 × 200 = 400, which adds up to exactly the 1000 budget. Impacts are insertions
    // times impacts per insertion: 2 × 10 = 20 and 2 × 6 = 12, for 32 in all.
    const CommandRun run = runCli("mediaplan", {file("dos.plm", kTwoMedia)}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["messages"], nlohmann::json::array());
    EXPECT_EQ(result["values"], (nlohmann::json{2.0, 2.0}));
    EXPECT_EQ(result["insertions"], (nlohmann::json{2.0, 2.0}));
    EXPECT_EQ(result["investment"], (nlohmann::json{600.0, 400.0}));
    EXPECT_EQ(result["impacts"], (nlohmann::json{20.0, 12.0}));
    EXPECT_EQ(result["total_investment"], 1000.0);
    EXPECT_EQ(result["total_impacts"], 32.0);
    // At least one cut is needed, because the relaxation's 3⅓ insertions of medium 1 are not
    // whole.
    EXPECT_GT(result["cuts"].get<int>(), 0);
    EXPECT_FALSE(result.contains("file"));
}

TEST_F(MediaplanCommand, SolvedPlanAsTheWindowsTexts) {
    // The text form is a tab-separated table. Totals use the Spanish thousands point ("1.000"),
    // and the total row leaves the insertions column empty.
    const CommandRun run = runCli("mediaplan", {file("dos.plm", kTwoMedia)}, false);
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_EQ(run.out,
              "Medio\tInversión (euros)\tNº de inserciones\tNº de impactos (miles)\n"
              "1\t600\t2\t20\n2\t400\t2\t12\nTOTAL\t1.000\t\t32\n");
}

TEST_F(MediaplanCommand, RefusedPlanGivesItsMessage) {
    // A refused plan exits with kRefused. The JSON carries the message both as "refusal" and as
    // the only entry of "messages", and it has no plan figures.
    const CommandRun run = runCli("mediaplan", {file("corto.plm", kShortBudget)}, true);
    EXPECT_EQ(run.status, kRefused);
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["refusal"], mediaplan::kReduzcaMinimos);
    EXPECT_EQ(result["messages"], nlohmann::json{mediaplan::kReduzcaMinimos});
    EXPECT_FALSE(result.contains("insertions"));

    // In text form a refusal prints only its message on standard output.
    const CommandRun text = runCli("mediaplan", {file("corto.plm", kShortBudget)}, false);
    EXPECT_EQ(text.status, kRefused);
    EXPECT_EQ(text.out, "REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO\n");
}

TEST_F(MediaplanCommand, SeveralFilesGiveOneObjectALineAndTheHighestStatus) {
    // Several files with JSON output give one object per line, each carrying its "file" path.
    const std::string solved = file("dos.plm", kTwoMedia);
    const std::string refused = file("corto.plm", kShortBudget);
    const std::string bad = file("once.plm", "11\r\n");
    // The malformed file sits between the other two. The run's status becomes kUsage even though
    // the other files solve or refuse.
    const CommandRun run = runCli("mediaplan", {solved, bad, refused}, true);
    EXPECT_EQ(run.status, kUsage);
    std::istringstream lines(run.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line)) objects.push_back(nlohmann::json::parse(line));
    // The malformed file contributes no line to standard output; only its error on standard error,
    // which names the file and the line.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["file"], solved);
    EXPECT_EQ(objects[0]["total_impacts"], 32.0);
    EXPECT_EQ(objects[1]["file"], refused);
    EXPECT_TRUE(objects[1].contains("refusal"));
    EXPECT_EQ(run.err,
              "vendora-cli mediaplan: «once.plm», línea 1: el número de medios debe ser un número entero de 2 a 10\n");

    // Without the malformed file, the refusal sets the run's status over the solved plan.
    EXPECT_EQ(runCli("mediaplan", {solved, refused}, true).status, kRefused);
}

TEST_F(MediaplanCommand, UsageErrors) {
    // A run with no file at all is a usage error.
    EXPECT_EQ(runCli("mediaplan", {}, true).status, kUsage);
    // "--max-steps" given as the last argument, with nothing after it, is a usage error.
    EXPECT_EQ(runCli("mediaplan", {file("dos.plm", kTwoMedia), "--max-steps"}, true).status, kUsage);
    // A file that does not exist prints nothing on standard output, and its error names the file.
    const CommandRun missing = runCli("mediaplan", {(dir / "no.plm").string()}, true);
    EXPECT_EQ(missing.status, kUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("«no.plm»: el fichero no existe"), std::string::npos) << missing.err;
}

TEST_F(MediaplanCommand, TraceGivesTheProcessAndTheShadowPrices) {
    // "--trace" adds the solving process to the result, still as one JSON object.
    const CommandRun run = runCli("mediaplan", {file("dos.plm", kTwoMedia), "--trace"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // The relaxation spends the whole budget on medium 1: 3⅓ insertions, 33⅓ thousand impacts.
    EXPECT_NEAR(result["relaxation"]["values"][0].get<double>(), 10.0 / 3, 1e-12);
    // The relaxation's values are 1000 / 300 = 10/3 insertions of medium 1 and none of medium 2.
    // Its audience is 10 × 10/3 = 100/3.
    EXPECT_EQ(result["relaxation"]["values"][1], 0.0);
    EXPECT_NEAR(result["relaxation"]["audience"].get<double>(), 100.0 / 3, 1e-12);
    ASSERT_TRUE(result["cuts"].is_array());
    ASSERT_FALSE(result["cuts"].empty());
    // The last cut's audience equals the integer optimum of 32.
    EXPECT_EQ(result["cuts"].back()["audience"], 32.0);
    // Each cut's left side is evaluated at (2, 2) and checked against its bound in the cut's own
    // direction. A cut that excluded the optimum would fail here.
    for (const nlohmann::json& cut : result["cuts"]) {
        // Every cut keeps the whole optimum (2, 2).
        const double lhs = 2 * cut["coefficients"][0].get<double>() + 2 * cut["coefficients"][1].get<double>();
        if (cut["sense"] == "<=")
            EXPECT_LE(lhs, cut["bound"].get<double>()) << cut["inequality"];
        else
            EXPECT_GE(lhs, cut["bound"].get<double>()) << cut["inequality"];
    }
    // No branch and bound appears in this case; the cuts alone reach the optimum.
    EXPECT_TRUE(result["branch_and_bound"].is_null());
    EXPECT_EQ(result["shadow_prices"]["maximum"], nlohmann::json::parse("[null,null]"));
    EXPECT_EQ(result["proven_optimal"], true);

    // The text trace repeats the plain table first and then adds the process after it.
    const CommandRun text = runCli("mediaplan", {file("dos.plm", kTwoMedia), "--trace"}, false);
    ASSERT_EQ(text.status, kComputed);
    // rfind with position 0 returns 0 only when the plain output is a prefix of the traced output.
    EXPECT_EQ(text.out.rfind(runCli("mediaplan", {file("dos.plm", kTwoMedia)}, false).out, 0), 0u);
    EXPECT_NE(text.out.find("1. Problema lineal (relajación)"), std::string::npos) << text.out;
    // Relaxation values are printed with a decimal comma and four decimals: 10/3 becomes "3,3333".
    EXPECT_NE(text.out.find("Medio 1 = 3,3333; Medio 2 = 0"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Corte 1: "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Un euro más de presupuesto"), std::string::npos) << text.out;
}

TEST_F(MediaplanCommand, ABudgetBeyondTheLimitIsRefusedNamingTheLine) {
    const CommandRun run = runCli(
        "mediaplan", {file("grande.plm", " 2\r\n 1000000000001\r\n 10\r\n 300\r\n 0\r\n 0\r\n 6\r\n 200\r\n 0\r\n 0\r\n")},
        false);
    // An over-limit budget is a usage error, not a refusal. The message names the line and prints
    // the limit with thousands points.
    EXPECT_EQ(run.status, kUsage);
    EXPECT_EQ(run.err, "vendora-cli mediaplan: «grande.plm», línea 2: el presupuesto total no puede superar "
                       "1.000.000.000.000 euros\n");
}

}  // namespace
}  // namespace vendora::cli

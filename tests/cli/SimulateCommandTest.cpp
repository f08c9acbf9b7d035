// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "shell/ResultsReport.h"
#include "simulator/FicheroEstado.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace vendora::cli {
namespace {

namespace fs = std::filesystem;

// Gives one scratch folder per process, named with the process id, so test binaries running at the
// same time do not share scripts or state files. create_directories does nothing when the folder
// already exists, so every call returns the same path.
fs::path scratchDir() {
    const fs::path dir = fs::temp_directory_path() / ("vendora-simulate-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Writes in binary mode so each "\n" reaches the file unchanged. Reusing a name overwrites the
// earlier script, which is how the case loops below keep one file per test.
std::string writeScript(const std::string& name, const std::string& text) {
    const fs::path path = scratchDir() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// Runs the simulate command with JSON output unless json is false. The text form is what the
// refusal and report checks read.
CommandRun simulate(std::vector<std::string> args, bool json = true) {
    return runCli("simulate", std::move(args), json);
}

// One quarter of ten fields in script order, as the tests below name them: the two indices,
// COMPRAS_A, the B purchases, PRECIO_A, the B price, ABRIR, the closings, advertising in euros and
// INVESTIGACION. This quarter opens one point of sale, which the refusal cases show a first
// quarter needs.
const char* const kQuarter = "100 100 250 250 1200 900 1 0 30000 0\n";
// The next quarter opens nothing because one point of sale is already open. It asks for research,
// which shows as 1000000 in the eighth decision value.
const char* const kNextQuarter = "104 103 250 250 1200 900 0 0 30000 1\n";

// When nothing in the script is left to chance, the seed must have no effect on the result.
TEST(SimulateCommand, GivenFactorAndIndicesNeedNoDraw) {
    const std::string script =
        writeScript("fixed.txt", std::string("k0 1\n# first year\n\n") + kQuarter + kNextQuarter);
    // Both indices and k0 are written out, so nothing is drawn and two different seeds must give
    // the same output byte for byte.
    const CommandRun one = simulate({script, "--seed", "1"});
    const CommandRun two = simulate({script, "--seed", "2"});
    ASSERT_EQ(one.status, kComputed) << one.err;
    EXPECT_EQ(one.out, two.out);
    const nlohmann::json result = nlohmann::json::parse(one.out);
    ASSERT_EQ(result["quarters"].size(), 2u);
    const nlohmann::json& first = result["quarters"][0];
    EXPECT_EQ(first["period"], 1);
    EXPECT_EQ(first["ia"], 100.0);
    // My firm's decisions in internal units. Prices are divided by 0.006, so 1200 becomes 200000
    // and 900 becomes 150000, and 30000 euros of advertising becomes 5000000.
    EXPECT_EQ(first["dec"][0], (nlohmann::json{250, 250, 200000, 150000, 1, 0, 5000000, 0}));
    // With k0 = 1 and the index at 100, Alfa buys 140 + 20 and 240 + 30, Omega 250 + 65 and 150 + 50.
    EXPECT_EQ(first["dec"][1], (nlohmann::json{160, 270, 180000, 135000, 1, 0, 3000000, 1000000}));
    EXPECT_EQ(first["dec"][2], (nlohmann::json{315, 200, 220000, 165000, 1, 0, 7000000, 1000000}));
    // Each firm gets 26 result values per quarter.
    EXPECT_EQ(first["res"][0].size(), 26u);
    EXPECT_EQ(result["quarters"][1]["ie"], 103.0);
    // Research 1 in the second quarter becomes 1000000 in the last decision value.
    EXPECT_EQ(result["quarters"][1]["dec"][0][7], 1000000);
    EXPECT_TRUE(result["winner"].is_number_integer());
    // One efficiency value for each of the three firms: my firm, Alfa and Omega.
    EXPECT_EQ(result["efficiency"].size(), 3u);
    EXPECT_FALSE(result.contains("refusal"));
}

// A "-" in place of both indices makes the simulator draw them from the seed.
TEST(SimulateCommand, DrawnIndicesFollowTheSeed) {
    const std::string script = writeScript("drawn.txt", "- - 250 250 1200 900 1 0 30000 0\n");
    const CommandRun one = simulate({script, "--seed", "5"});
    const CommandRun again = simulate({script, "--seed", "5"});
    const CommandRun other = simulate({script, "--seed", "6"});
    ASSERT_EQ(one.status, kComputed) << one.err;
    EXPECT_EQ(one.out, again.out);
    // A different seed must change the draw, and so the output.
    EXPECT_NE(one.out, other.out);
    const double ia = nlohmann::json::parse(one.out)["quarters"][0]["ia"];
    EXPECT_GE(ia, 94);
    EXPECT_LT(ia, 114);
}

// kept is how many quarters stay in the output before the refused one; refusal is the exact
// message expected.
TEST(SimulateCommand, RefusalsKeepTheEarlierQuarters) {
    struct Case {
        const char* name;
        std::string quarters;
        std::size_t kept;
        std::string refusal;
    };
    std::string twentyOne;
    // The first quarter opens the point of sale and the other twenty repeat kNextQuarter, so
    // twenty quarters are played and the 21st is refused.
    for (int t = 1; t <= 21; ++t) twentyOne += t == 1 ? kQuarter : kNextQuarter;
    // The advertising limit follows the same division by 0.006. 12,884,901 € gives about
    // 2,147,483,500 units, inside a signed 32-bit value. 12,884,902 € gives about 2,147,483,667,
    // past 2,147,483,647.
    const Case cases[] = {
        {"price of A in quarter 2", std::string(kQuarter) + "104 103 250 250 719 900 0 0 30000 0\n", 1,
         "¡Precio del ordenador A excesivamente bajo!"},
        {"price of B", "100 100 250 250 1200 539 1 0 30000 0\n", 0, "¡Precio del ordenador B excesivamente bajo!"},
        {"no point of sale", "100 100 250 250 1200 900 0 0 30000 0\n", 0, "¡Tiene que abrir al menos una sucursal!"},
        {"closing the only one", std::string(kQuarter) + "104 103 250 250 1200 900 0 1 30000 0\n", 1,
         "¡Tiene que tener al menos una sucursal abierta!"},
        {"advertising beyond 32 bits", "100 100 250 250 1200 900 1 0 12884902 0\n", 0,
         "¡La inversión en publicidad no puede pasar de 12.884.901 €!"},
        {"a 21st quarter", twentyOne, 20, "Se han completado todas las simulaciones posibles"},
    };
    for (const Case& c : cases) {
        // k0 1 fixes the factor, so only the refusal varies between cases. The same file name is
        // overwritten each time.
        const std::string script = writeScript("refused.txt", "k0 1\n" + c.quarters);
        // No seed is passed; none of these scripts draws an index.
        const CommandRun run = simulate({script});
        EXPECT_EQ(run.status, kRefused) << c.name << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_EQ(result["refusal"], c.refusal) << c.name;
        EXPECT_EQ(result["quarters"].size(), c.kept) << c.name;
        // The text output carries the same refusal on a line of its own, again with the refused
        // status.
        const CommandRun text = simulate({script}, false);
        EXPECT_EQ(text.status, kRefused) << c.name;
        EXPECT_NE(text.out.find(c.refusal + "\n"), std::string::npos) << c.name;
    }
}

TEST(SimulateCommand, ClosingAboveThePointsOfSaleIsHeldAtThem) {
    // Quarter 1 opens two points of sale. Quarter 2 opens one and closes two, leaving 2 + 1 − 2 =
    // 1. Quarter 3 asks to close two more.
    const std::string script = writeScript(
        "close.txt", std::string("k0 1\n") + "100 100 250 250 1200 900 2 0 30000 0\n" +
                         "104 103 250 250 1200 900 1 2 30000 0\n" + "104 103 250 250 1200 900 0 2 30000 0\n");
    const CommandRun run = simulate({script});
    ASSERT_EQ(run.status, kRefused) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // Only the first two quarters are kept because the third is refused.
    ASSERT_EQ(result["quarters"].size(), 2u);
    EXPECT_EQ(result["quarters"][1]["dec"][0][5], 2);     // two closed, as many as there were
    EXPECT_EQ(result["quarters"][1]["res"][0][15], 1.0);  // 2 + 1 − 2 points of sale
    // Closing 2 with one point of sale left is held at 1, which would leave none.
    EXPECT_EQ(result["refusal"], "¡Tiene que tener al menos una sucursal abierta!");
}

TEST(SimulateCommand, ScriptErrorsNameTheLine) {
    struct Case {
        const char* name;
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"opening above 2", "100 100 250 250 1200 900 3 0 30000 0\n", ":1: ABRIR: «3» debe estar entre 0 y 2"},
        {"decimal purchase", "# c\n100 100 2.5 250 1200 900 1 0 30000 0\n",
         ":2: COMPRAS_A: «2.5» no es un número entero sin signo"},
        {"signed price", "100 100 250 250 +1200 900 1 0 30000 0\n", ":1: PRECIO_A: «+1200» no es un número entero"},
        {"index 0", "0 100 250 250 1200 900 1 0 30000 0\n", ":1: el índice «0» no es un número positivo"},
        {"one index drawn", "- 100 250 250 1200 900 1 0 30000 0\n", ":1: los dos índices"},
        {"research 2", "100 100 250 250 1200 900 1 0 30000 2\n", ":1: INVESTIGACION: «2» debe estar entre 0 y 1"},
        {"nine fields", "100 100 250 250 1200 900 1 0 30000\n", ":1: se esperaban 10 campos"},
        {"k0 after a quarter", std::string(kQuarter) + "k0 1\n", ":2: «k0» sólo puede ir en el primer registro"},
        {"no quarter", "# nada que jugar\n\n", "el guion no tiene ningún trimestre que jugar"},
        {"k0 alone", "k0 1\n", "el guion no tiene ningún trimestre que jugar"},
    };
    for (const Case& c : cases) {
        const CommandRun run = simulate({writeScript("bad.txt", c.script)});
        // A malformed script is a usage error, not a refusal: nothing is simulated.
        EXPECT_EQ(run.status, kUsage) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
    }
    // A path that was never written gives a message naming the file.
    const CommandRun missing = simulate({(scratchDir() / "none.txt").string()});
    EXPECT_EQ(missing.status, kUsage);
    EXPECT_NE(missing.err.find("none.txt: el fichero no existe"), std::string::npos) << missing.err;
}

// A "|" inside a comment line, even one indented with spaces, is not read as a team separator.
TEST(SimulateCommand, CommentMayHoldABar) {
    const CommandRun run =
        simulate({writeScript("comment.txt", std::string("  # Alfa | Omega juegan después\n") + kQuarter)});
    EXPECT_EQ(run.status, kComputed) << run.err;
}

TEST(SimulateCommand, StateFileAndReport) {
    const std::string script = writeScript("state.txt", std::string("k0 1\n") + kQuarter + kNextQuarter);
    const std::string state = (scratchDir() / "SGC-03.DAT").string();
    // --state saves the simulation state to the given path; --report 1 prints period 1's report in
    // the text output.
    const CommandRun run = simulate({script, "--state", state, "--report", "1"}, false);
    ASSERT_EQ(run.status, kComputed) << run.err;
    std::vector<std::string> lines = shell::reportLines(run.out);
    ASSERT_EQ(lines.size(), 71u);  // 70 lines and the final line end
    EXPECT_EQ(lines[3], "AÑO: 1 - TRIMESTRE: 1");
    // The purchases row has one column per firm. My firm's 250 is as scripted; 160 and 315 are
    // what the computer firms bought with k0 1, as in the first test.
    EXPECT_EQ(lines[11], "COMPRAS (unidades)      - Ordenadores tipo A:        250          160          315    ");

    const core::ReadResult<simulator::EstadoSimulacion> read = simulator::loadState(state);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    // The saved state counts the two quarters played.
    EXPECT_EQ(read->t, 2);
    const nlohmann::json result = nlohmann::json::parse(simulate({script}).out);
    // RES takes the firm from 1, the result from 1 and the period. RES(3, v, 2) is the third
    // firm's result v in quarter 2, which must equal res[2][v − 1] of the second JSON quarter.
    for (int v = 1; v <= simulator::kResults; ++v)
        EXPECT_EQ(result["quarters"][1]["res"][2][std::size_t(v - 1)], read->RES(3, v, 2)) << v;

    // Only two periods were played, so asking for a report of period 3 is a usage error.
    const CommandRun beyond = simulate({script, "--report", "3"});
    EXPECT_EQ(beyond.status, kUsage);
    EXPECT_NE(beyond.err.find("--report: el período 3 no se ha simulado"), std::string::npos) << beyond.err;
}

TEST(SimulateCommand, ClassScriptGivesAlfaAndOmegaToTheirTeams) {
    // A class quarter has ten fields for my firm, then eight for Alfa after the first "|" and
    // eight for Omega after the second. The team blocks have no indices.
    const std::string quarter =
        "100 100 250 250 1200 900 1 0 30000 0 | 400 100 1250 950 2 0 54000 1 | 300 300 1300 1000 1 0 42000 0\n";
    // The second quarter draws its indices, with seed 3 below. Its last block shows that spaces
    // around "|" are optional.
    const std::string script = writeScript("class.txt", "k0 1\n" + quarter + "- - 250 250 1200 900 0 0 30000 0 |" +
                                                            " 400 100 1250 950 0 0 54000 0|300 300 1300 1000 0 0 0 1\n");
    const std::string state = (scratchDir() / "class-SGC-03.DAT").string();
    const CommandRun run = simulate({script, "--seed", "3", "--state", state});
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ASSERT_EQ(result["quarters"].size(), 2u);
    // Euros become internal units as the decision window takes them: 1,250 / 0.006 = 208,333.3.
    EXPECT_EQ(result["quarters"][0]["dec"][1], (nlohmann::json{400, 100, 208333, 158333, 2, 0, 9000000, 1000000}));
    // Omega's 1300 and 1000 euros give 216666.7 and 166666.7, rounded to 216667 and 166667. Its
    // 42000 euros of advertising give 7000000, just as Alfa's 54000 give 9000000.
    EXPECT_EQ(result["quarters"][0]["dec"][2], (nlohmann::json{300, 300, 216667, 166667, 1, 0, 7000000, 0}));
    // Omega's research 1 in the second quarter.
    EXPECT_EQ(result["quarters"][1]["dec"][2][7], 1000000);
    EXPECT_EQ(result["quarters"][0]["res"][1][15], 2.0);  // Alfa's own two points of sale
    const core::ReadResult<simulator::EstadoSimulacion> read = simulator::loadState(state);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    // The state records three teams.
    EXPECT_EQ(read->equipos, 3);

    struct Case {
        const char* name;
        std::string script;
        std::string message;
    };
    // "four firms" drops the quarter's final newline and appends a third team block. "teams
    // change" follows a three-firm quarter with a line for my firm alone.
    const Case cases[] = {
        {"seven fields of Alfa", "100 100 250 250 1200 900 1 0 30000 0 | 400 100 1250 950 2 0 54000\n",
         ":1: se esperaban 8 campos de Alfa tras «|» y hay 7"},
        {"Omega opens 3", "100 100 250 250 1200 900 1 0 30000 0 | 400 100 1250 950 2 0 54000 1 | 1 1 1 1 3 0 0 0\n",
         ":1: Omega: ABRIR: «3» debe estar entre 0 y 2"},
        {"four firms", quarter.substr(0, quarter.size() - 1) + " | 1 1 1 1 1 0 0 0\n", ":1: como mucho juegan tres equipos"},
        {"teams change", quarter + "100 100 250 250 1200 900 0 0 30000 0\n",
         ":2: todos los trimestres dan las decisiones de 3 empresas, como el primero"},
    };
    for (const Case& c : cases) {
        const CommandRun bad = simulate({writeScript("bad-class.txt", c.script)});
        EXPECT_EQ(bad.status, kUsage) << c.name;
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << c.name << ": " << bad.err;
    }
    // A team's decisions pass the same checks; the refusal names its firm.
    const CommandRun refused = simulate(
        {writeScript("refused-class.txt", "100 100 250 250 1200 900 1 0 30000 0 | 400 100 719 950 2 0 54000 1\n")});
    EXPECT_EQ(refused.status, kRefused);
    EXPECT_EQ(nlohmann::json::parse(refused.out)["refusal"], "Alfa: ¡Precio del ordenador A excesivamente bajo!");
}


TEST(SimulateCommand, ExplainDebriefsEachQuarter) {
    const std::string script = writeScript("explain.txt", std::string("k0 1\n") + kQuarter + kNextQuarter);
    // --explain adds an array of paragraphs to each quarter; the first paragraph speaks of my
    // firm's share.
    const CommandRun json = simulate({script, "--seed", "1", "--explain"});
    ASSERT_EQ(json.status, kComputed) << json.err;
    const nlohmann::json result = nlohmann::json::parse(json.out);
    ASSERT_EQ(result["quarters"].size(), 2u);
    for (const nlohmann::json& quarter : result["quarters"]) {
        ASSERT_FALSE(quarter["explanation"].empty());
        EXPECT_NE(quarter["explanation"][0].get<std::string>().find("Mi empresa tuvo una participación"),
                  std::string::npos);
    }
    const CommandRun text = simulate({script, "--seed", "1", "--explain"}, false);
    ASSERT_EQ(text.status, kComputed) << text.err;
    // One "Explicación:" after each quarter's line.
    const auto first = text.out.find("Explicación:\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.out.find("TRIMESTRE: 2", first), std::string::npos);
    EXPECT_NE(text.out.find("Explicación:\n", text.out.find("TRIMESTRE: 2")), std::string::npos);

    // A class: each team's firm; the teacher may switch them off for the whole game.
    const std::string quarter =
        "100 100 250 250 1200 900 1 0 30000 0 | 400 100 1250 950 2 0 54000 1\n";
    // With a team playing Alfa, Alfa's firm gets paragraphs of its own next to my firm's.
    const nlohmann::json teams =
        nlohmann::json::parse(simulate({writeScript("teams.txt", quarter), "--seed", "1", "--explain"}).out);
    std::string debrief;
    for (const auto& paragraph : teams["quarters"][0]["explanation"]) debrief += paragraph.get<std::string>();
    EXPECT_NE(debrief.find("Mi empresa tuvo"), std::string::npos);
    EXPECT_NE(debrief.find("Alfa tuvo"), std::string::npos);
    // A leading line "explicaciones no" turns explanations off for the whole game, even with
    // --explain, leaving each explanation array empty.
    const nlohmann::json off = nlohmann::json::parse(
        simulate({writeScript("off.txt", "explicaciones no\n" + quarter), "--seed", "1", "--explain"}).out);
    EXPECT_TRUE(off["quarters"][0]["explanation"].empty());
}

}  // namespace
}  // namespace vendora::cli

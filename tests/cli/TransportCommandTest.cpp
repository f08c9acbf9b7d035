// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

// Runs the transport command; unlike simulate, output is text unless json is true.
CommandRun transport(std::vector<std::string> args, bool json = false) {
    return runCli("transport", std::move(args), json);
}

// The demonstration case as the window saves it before any step.
std::string demonstrationFile() {
    // Four origins and five destinations, then the supplies 1000, 2000, 1500, 2000, the demands
    // 1600, 800, 1300, 1800, 1000 and the total 6500. Each value sits alone on a line ending in CR
    // LF.
    std::string text =
        " 4 \r\n 5 \r\n 1000 \r\n 2000 \r\n 1500 \r\n 2000 \r\n 1600 \r\n 800 \r\n 1300 \r\n"
        " 1800 \r\n 1000 \r\n 6500 \r\n";
    // Twenty empty lines, one per cell of the 4 × 5 table, leave every allocation unset.
    for (int k = 0; k < 20; ++k) text += "\r\n";
    // Costs row by row: 3 4 5 2 3, then 1 6 4 3 4, then 2 4 2 5 6, then 3 2 5 1 4.
    for (int cost : {3, 4, 5, 2, 3, 1, 6, 4, 3, 4, 2, 4, 2, 5, 6, 3, 2, 5, 1, 4})
        text += " " + std::to_string(cost) + " \r\n";
    return text;
}

// 2 × 2: a = 10, 20; b = 15, 15; costs 1 2 / 3 4; allocations unset.
std::string smallFile(const std::string& demand2 = "15", const std::string& cost22 = " 4 ") {
    // A demand2 of "25" makes the demands 40 against 30 offered. "0" gives a destination with no
    // demand. An empty cost22 leaves the last cost line blank.
    return " 2 \r\n 2 \r\n 10 \r\n 20 \r\n 15 \r\n " + demand2 + " \r\n 30 \r\n\r\n\r\n\r\n\r\n 1 \r\n 2 \r\n 3 \r\n" +
           cost22 + "\r\n";
}

using TransportCommand = CommandFilesTest;

TEST_F(TransportCommand, DemonstrationRunsToTheOptimumAsJson) {
    const CommandRun run = transport({file("demo.tte", demonstrationFile())}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // A single file's object carries no "file" key; only the several-file output adds one.
    EXPECT_FALSE(result.contains("file"));
    EXPECT_TRUE(result["optimal"]);
    const nlohmann::json& steps = result["steps"];
    ASSERT_EQ(steps.size(), 5u);
    // The first cost is the northwest-corner start: 1000·3 + 600·1 + 800·6 + 600·4 + 700·2 + 800·5
    // + 1000·1 + 1000·4 = 21200. Cell 1:5 has index −9 and takes 600 units, so the next cost is
    // 21200 − 600·9 = 15800.
    const double costs[] = {21200, 15800, 14000, 12600, 11800};
    const char* messages[] = {"Mejora posible: pasar 600 unidades por la casilla 1:5",
                              "Mejora posible: pasar 200 unidades por la casilla 3:2",
                              "Mejora posible: pasar 200 unidades por la casilla 4:2",
                              "Mejora posible: pasar 400 unidades por la casilla 2:4", "SOLUCION OPTIMA  "};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(steps[k]["solution"], k + 1);
        EXPECT_EQ(steps[k]["cost"], costs[k]) << k;
        EXPECT_EQ(steps[k]["message"], messages[k]) << k;
    }
    const nlohmann::json& first = steps[0];
    EXPECT_EQ(first["entering"], nlohmann::json::parse("[1,5]"));
    EXPECT_EQ(first["theta"], 600);
    // Theta is the smallest allocation on the cells that lose in the loop, 4:5, 3:4, 2:3 and 1:1:
    // min(1000, 800, 600, 1000) = 600.
    EXPECT_EQ(first["loop"], nlohmann::json::parse("[[1,5],[4,5],[4,4],[3,4],[3,3],[2,3],[2,1],[1,1]]"));
    EXPECT_EQ(first["allocation"][1], nlohmann::json::parse("[600,800,600,0,0]"));
    // Row 1 of the indices. The most negative, −9 in column 5, picks the entering cell.
    EXPECT_EQ(first["indices"][0], nlohmann::json::parse("[0,-4,-1,-7,-9]"));
    EXPECT_EQ(steps[3]["loop"], nlohmann::json::parse("[[2,4],[4,4],[4,2],[2,2]]"));
    // The optimal step has no entering cell, no theta and an empty loop.
    EXPECT_TRUE(steps[4]["entering"].is_null());
    EXPECT_TRUE(steps[4]["theta"].is_null());
    EXPECT_TRUE(steps[4]["loop"].empty());
}

TEST_F(TransportCommand, TextShowsWhatTheWindowShows) {
    const CommandRun run = transport({file("demo.tte", demonstrationFile()), "--max-steps", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The text form prints the solution number and cost, then one line per origin with
    // tab-separated cells, blank where nothing is allocated, then the step's message.
    EXPECT_EQ(run.out,
              "Solución nº 1 COSTE TOTAL:\n21200\n1000\t\t\t\t\n600\t800\t600\t\t\n\t\t700\t800\t\n\t\t\t1000\t1000\n"
              "Mejora posible: pasar 600 unidades por la casilla 1:5\n");
}

TEST_F(TransportCommand, MaxStepsStopsBeforeTheOptimum) {
    const CommandRun run = transport({file("demo.tte", demonstrationFile()), "--max-steps", "2"}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["steps"].size(), 2u);
    // Two steps are not enough to reach the optimum, so optimal is false.
    EXPECT_FALSE(result["optimal"]);
}

TEST_F(TransportCommand, RefusedCases) {
    struct Case {
        const char* name;
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {"unbalanced", smallFile("25"), "La cantidad demandada (40) no coincide con la ofrecida (30)"},
        {"no demand", smallFile("0"), "La cantidad demandada por el destino 2 debe ser mayor que 0"},
        {"cost missing", smallFile("15", ""), "Falta el coste de la casilla 2:2"},
    };
    // Each refusal gives status 1 in both forms; in text it is the whole output.
    for (const Case& c : cases) {
        const CommandRun json = transport({file("case.tte", c.text)}, true);
        EXPECT_EQ(json.status, 1) << c.name;
        EXPECT_EQ(nlohmann::json::parse(json.out)["refusal"], c.refusal) << c.name;
        const CommandRun text = transport({file("case.tte", c.text)});
        EXPECT_EQ(text.status, 1) << c.name;
        EXPECT_EQ(text.out, c.refusal + "\n") << c.name;
    }
}

TEST_F(TransportCommand, MalformedFileIsAUsageErrorNamingFileAndLine) {
    // Seven origins is outside 2 to 4. The error names file and line on exactly one line of
    // standard error.
    const CommandRun run = transport({file("bad.tte", " 7 \r\n 5 \r\n")}, true);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("bad.tte:1: el número de orígenes debe ser un número entero de 2 a 4"), std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST_F(TransportCommand, SeveralFilesGiveOneObjectPerLine) {
    const std::string good = file("good.tte", smallFile());
    const std::string unbalanced = file("unbalanced.tte", smallFile("25"));
    const std::string bad = file("bad.tte", " 2 \r\n");
    // Each file gives its own JSON line tagged with "file". The malformed one becomes an "error"
    // object, does not stop the files after it, and makes the status 2.
    const CommandRun run = transport({good, unbalanced, bad, good}, true);
    EXPECT_EQ(run.status, 2);
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["file"], good);
    EXPECT_TRUE(objects[0]["optimal"]);
    EXPECT_EQ(objects[1]["file"], unbalanced);
    EXPECT_TRUE(objects[1].contains("refusal"));
    EXPECT_EQ(objects[2]["file"], bad);
    EXPECT_TRUE(objects[2].contains("error"));
    EXPECT_EQ(objects[3]["file"], good);
    EXPECT_NE(run.err.find("bad.tte"), std::string::npos);
}

TEST_F(TransportCommand, UsageErrors) {
    // Status 2 covers no file, a step limit of 0, an unknown option and a missing file.
    EXPECT_EQ(transport({}).status, 2);
    EXPECT_EQ(transport({file("demo.tte", demonstrationFile()), "--max-steps", "0"}).status, 2);
    EXPECT_EQ(transport({file("demo.tte", demonstrationFile()), "--steps", "3"}).status, 2);
    EXPECT_EQ(transport({(dir / "missing.tte").string()}).status, 2);
}

TEST_F(TransportCommand, StartOptionChoosesTheFirstSolution) {
    const std::string demo = file("demo.tte", demonstrationFile());
    // nw is the default: the same output byte for byte.
    EXPECT_EQ(transport({demo, "--start", "nw"}).out, transport({demo}).out);
    // Both other starts reach the same optimum of 11800, from a cheaper first solution and in
    // fewer than five steps.
    for (const char* method : {"mincost", "vogel"}) {
        const CommandRun run = transport({demo, "--start", method}, true);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_TRUE(result["optimal"]) << method;
        EXPECT_EQ(result["steps"].back()["cost"], 11800) << method;
        EXPECT_LT(result["steps"][0]["cost"].get<double>(), 21200) << method;
        EXPECT_LT(result["steps"].size(), 5u) << method;
    }
    const CommandRun bad = transport({demo, "--start", "esquina"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--start: «esquina» debe ser nw, mincost o vogel"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace vendora::cli

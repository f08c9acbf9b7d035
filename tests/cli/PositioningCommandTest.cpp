// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {

// Runs the positioning command, in text form unless JSON is asked for.
CommandRun positioning(std::vector<std::string> args, bool json = false) {
    return runCli("positioning", std::move(args), json);
}

using PositioningCommand = CommandFilesTest;

// The demonstration case as the window saves it.
std::string demonstration() {
    // One row per attribute and one column per brand. Each rating is written as its own line of
    // the file.
    const char* const ratings[8][4] = {{"9", "3", "4", "6"}, {"9", "3", "4", "5"}, {"9", "2", "6", "5"},
                                       {"9", "5", "5", "5"}, {"9", "5", "5", "6"}, {"6", "3", "1", "2"},
                                       {"8", "5", "2", "5"}, {"7", "2", "1", "1"}};
    const char* const attributes[8] = {"Hidratante",  "Natural",  "Dermoprotector", "No detergente",
                                       "Piel sueave", "Recambio", "Olor agradable", "Econ\xF3mico"};
    // The header gives 4 brands and 8 attributes, followed by the four quoted brand names. The
    // loop below then writes each quoted attribute name followed by its four ratings, with every
    // line ending in CR LF.
    std::string text = " 4 \r\n 8 \r\n\"IDEAL\"\r\n\"HENO DE PRAVIA\"\r\n\"SANEX\"\r\n\"TACTO\"\r\n";
    for (int j = 0; j < 8; ++j) {
        text += "\"" + std::string(attributes[j]) + "\"\r\n";
        for (int i = 0; i < 4; ++i) text += std::string(ratings[j][i]) + "\r\n";
    }
    return text;
}

// Three brands and three attributes. The second rating of attribute "x" is an empty line, which
// the tests below expect to be refused as missing data rather than rejected as malformed.
const char* const kIncomplete =
    " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"x\"\r\n1\r\n\r\n3\r\n\"y\"\r\n4\r\n5\r\n6\r\n"
    "\"z\"\r\n7\r\n8\r\n9\r\n";

TEST_F(PositioningCommand, DemonstrationAsJson) {
    // Three eigenvalues come back for the four brands, and the largest comes first.
    const CommandRun run = positioning({file("demo.pos", demonstration())}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ASSERT_EQ(result["eigenvalues"].size(), 3u);
    EXPECT_NEAR(result["eigenvalues"][0].get<double>(), 0.035076, 1e-6);
    EXPECT_NEAR(result["eigenvalues"][2].get<double>(), 0.004486, 1e-6);
    ASSERT_EQ(result["brands"].size(), 4u);
    // Each brand and each attribute gets a pair of coordinates, horizontal then vertical.
    EXPECT_NEAR(result["brands"][0][0].get<double>(), 0.1042, 5e-5);
    EXPECT_NEAR(result["brands"][0][1].get<double>(), -0.1252, 5e-5);
    ASSERT_EQ(result["attributes"].size(), 8u);
    EXPECT_NEAR(result["attributes"][7][0].get<double>(), 0.3595, 5e-5);
    EXPECT_NEAR(result["attributes"][7][1].get<double>(), -0.3200, 5e-5);
    EXPECT_NEAR(result["bound"].get<double>(), 0.4, 1e-12);
    EXPECT_FALSE(result.contains("file"));
}

// The map's quality as the window's panel shows it (fractions here): the published-example and
// reference checks of the figures are the engine's tests; this is their place in the JSON.
TEST_F(PositioningCommand, JsonCarriesTheMapsQuality) {
    // The quality figures travel in the same JSON object as the map.
    const CommandRun run = positioning({file("demo.pos", demonstration())}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ASSERT_EQ(result["axis_inertia_share"].size(), 3u);
    // Each axis's share is its eigenvalue over the sum of all three: 0.035076 + 0.015735 +
    // 0.004486 = 0.055297, so axis 1 holds about 63 % of the inertia.
    EXPECT_NEAR(result["axis_inertia_share"][0].get<double>(), 0.035076 / 0.055297, 1e-5);
    EXPECT_NEAR(result["axis_inertia_share"][1].get<double>(), 0.015735 / 0.055297, 1e-5);
    // Quality and contributions each hold one pair per brand and per attribute, one value per map
    // axis.
    for (const char* figure : {"quality", "contributions"}) {
        ASSERT_EQ(result[figure]["brands"].size(), 4u) << figure;
        ASSERT_EQ(result[figure]["attributes"].size(), 8u) << figure;
        EXPECT_EQ(result[figure]["brands"][0].size(), 2u) << figure;
    }
    // Brand A: its coordinates 0.1042 and -0.1252 squared over its squared χ² distance from the
    // average profile, 0.026855 (worked out by hand from the table): cos² 0.4043 and 0.5837.
    // Contributions of the brands add up to 1.
    EXPECT_NEAR(result["quality"]["brands"][0][0].get<double>(), 0.4043, 1e-3);
    EXPECT_NEAR(result["quality"]["brands"][0][1].get<double>(), 0.5837, 1e-3);
    // Summing the brands' contributions to axis 1 must give 1.
    double axis1 = 0;
    for (const auto& brand : result["contributions"]["brands"]) axis1 += brand[0].get<double>();
    EXPECT_NEAR(axis1, 1, 1e-5);
}

TEST_F(PositioningCommand, DemonstrationAsTheCoordinatesTable) {
    // The text table prints coordinates with a decimal comma and four decimals. Brands are
    // lettered A to D, and attributes are numbered and right-aligned to two characters.
    const CommandRun run = positioning({file("demo.pos", demonstration())});
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_EQ(run.out,
              "Ejes\nMarcas\tHorizontal\tVertical\n"
              "A\t0,1042\t-0,1252\nB\t0,2261\t0,1717\nC\t-0,3178\t-0,0366\nD\t-0,1231\t0,1280\n"
              "Atributos\n"
              " 1\t-0,0956\t0,0036\n 2\t-0,0688\t-0,0448\n 3\t-0,2749\t-0,1315\n 4\t-0,0303\t0,0627\n"
              " 5\t-0,0554\t0,1010\n 6\t0,3290\t-0,0111\n 7\t0,1903\t0,1689\n 8\t0,3595\t-0,3200\n");
}

TEST_F(PositioningCommand, ReportPrintsTheReportLines) {
    // "--report" prints the report instead of the coordinates table.
    const CommandRun run = positioning({file("demo.pos", demonstration()), "--report"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    std::istringstream in(run.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The report has 25 header lines, then 53 map lines, then one closing line: 79 lines in all.
    ASSERT_EQ(lines.size(), 25u + 53u + 1u);
    EXPECT_EQ(lines[1], "       MARKETING: VENDORA");
    // The attribute name is padded to a fixed width, and its four ratings follow in ten-character
    // columns.
    EXPECT_EQ(lines[12], "    1. Hidratante" + std::string(15, ' ') + " 9         3         4         6        ");
    EXPECT_EQ(lines[24], std::string(79, ' ') + "EJE 2");
    // Brand A on map line 35, column 65.
    EXPECT_EQ(lines[25 + 34].substr(30 + 64, 1), "A");
}

TEST_F(PositioningCommand, SeveralFilesGiveOneObjectPerLineAndTheHighestStatus) {
    const std::string demo = file("demo.pos", demonstration());
    const std::string incomplete = file("incompleto.pos", kIncomplete);
    const std::string bad = file("malo.pos", " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"x\"\r\n0\r\n");
    const CommandRun run = positioning({demo, incomplete, bad}, true);
    EXPECT_EQ(run.status, kUsage);
    std::istringstream in(run.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(in, line);) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["file"], demo);
    EXPECT_EQ(objects[0]["eigenvalues"].size(), 3u);
    EXPECT_EQ(objects[1]["file"], incomplete);
    EXPECT_EQ(objects[1]["refusal"], "¡Faltan datos en la tabla!");
    EXPECT_EQ(objects[2]["file"], bad);
    EXPECT_TRUE(objects[2].contains("error"));
    EXPECT_NE(run.err.find("línea 7"), std::string::npos) << run.err;

    // Without the malformed file, the refusal sets the status.
    EXPECT_EQ(positioning({demo, incomplete}, true).status, kRefused);
}

TEST_F(PositioningCommand, MalformedMissingAndUsage) {
    const CommandRun bad =
        positioning({file("malo.pos", " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"x\"\r\n-1\r\n")}, true);
    EXPECT_EQ(bad.status, kUsage);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("malo.pos"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("debe ser un número entero de 1 a 9"), std::string::npos) << bad.err;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1);

    // A missing file, no file at all, and an unknown option are all usage errors.
    EXPECT_EQ(positioning({(dir / "no-existe.pos").string()}).status, kUsage);
    EXPECT_EQ(positioning({}).status, kUsage);
    EXPECT_EQ(positioning({file("demo.pos", demonstration()), "--otra"}).status, kUsage);
}

TEST_F(PositioningCommand, RefusalExitsWithOne) {
    // In text form the refusal message alone goes to standard output, with status kRefused.
    const CommandRun run = positioning({file("incompleto.pos", kIncomplete)});
    EXPECT_EQ(run.status, kRefused);
    EXPECT_EQ(run.out, "¡Faltan datos en la tabla!\n");
}

}  // namespace
}  // namespace vendora::cli

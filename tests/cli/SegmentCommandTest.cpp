// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {
namespace fs = std::filesystem;

// Runs the segment command on the built sample's data directory, in JSON unless text is asked for.
CommandRun segment(std::vector<std::string> args, bool json = true) {
    core::DataLocations locations;
    locations.installedDataDir = test::builtDataDir();
    return runCli("segment", std::move(args), json, locations);
}

// Reads SEG.DAT directly so the tests can count people themselves. Each line is one person, and
// character i − 1 holds variable i's category.
std::vector<std::string> builtLines() {
    std::ifstream in(test::builtDataDir() / "SEG.DAT", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SegmentCommand, WithoutTicksTheSegmentIsTheWholeSample) {
    const CommandRun run = segment({});
    // With no ticks, all 2000 people form the segment.
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["size"], 2000);
    EXPECT_EQ(result["segment"], result["sample"]);
    const std::vector<std::size_t> categories{4, 6, 2, 4, 4, 2, 2, 2};
    ASSERT_EQ(result["sample"].size(), 8u);
    // Each variable's category counts must cover all 2000 people.
    for (std::size_t v = 0; v < 8; ++v) {
        ASSERT_EQ(result["sample"][v].size(), categories[v]) << v;
        int total = 0;
        for (int count : result["sample"][v]) total += count;
        EXPECT_EQ(total, 2000) << v;
    }
}

TEST(SegmentCommand, TicksOfOneVariableAreAlternativesAndOfDifferentOnesAllApply) {
    int northOrSouth = 0, women = 0;
    // Region 1 or 4 is counted from the file. Among those people, the women are the ones whose
    // variable 3 is category 2.
    for (const std::string& line : builtLines()) {
        if (line[0] != '1' && line[0] != '4') continue;
        ++northOrSouth;
        if (line[2] == '2') ++women;
    }
    // Two ticks on the same variable are alternatives, so the segment is everyone in either
    // category.
    const CommandRun either = segment({"--tick", "1:1", "--tick", "1:4"});
    ASSERT_EQ(either.status, kComputed) << either.err;
    EXPECT_EQ(nlohmann::json::parse(either.out)["size"], northOrSouth);

    // A single "--tick" can take several values. The tick on variable 3 narrows the segment to the
    // women of either region.
    const CommandRun run = segment({"--tick", "1:1", "1:4", "3:2"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["size"], women);
    // The segment holds no men, and nobody from region 2.
    EXPECT_EQ(result["segment"][2], (nlohmann::json{0, women}));
    EXPECT_EQ(result["segment"][0][1], 0);
}

TEST(SegmentCommand, TextIsTheProfileTableWithSpanishSeparators) {
    // Ticking both categories of variable 6 takes in the whole sample.
    const CommandRun run = segment({"--tick", "6:1", "--tick", "6:2"}, false);
    ASSERT_EQ(run.status, kComputed) << run.err;
    // The table's first line is its header; the rows that follow give counts with thousands
    // points.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Variables\tCategorías\tTotal muestra: Número\t%\tSegmento: Número\t%");
    EXPECT_NE(run.out.find("\nRegión\tNorte\t"), std::string::npos);
    EXPECT_NE(run.out.find("\nPosee C\tNo\t"), std::string::npos);
    EXPECT_NE(run.out.find("\nTOTAL\t\t2.000\t\t2.000\nSegmento frente al resto de la muestra\n"), std::string::npos)
        << run.out;
    // The whole sample has no rest to compare with.
    EXPECT_TRUE(run.out.ends_with("\nPosee C\tSin prueba\n")) << run.out;
}

TEST(SegmentCommand, TextWarnsOfTestsOnTooFewPeople) {
    // The upper class of the north under 25: a handful of people, whose expected counts in the
    // six age groups or four classes cannot all reach 5.
    const CommandRun run = segment({"--tick", "1:1", "--tick", "2:1", "--tick", "4:1"}, false);
    // A segment this small makes the chi-square tests warn of expected frequencies under 5.
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_NE(run.out.find("\nEdad\tJi cuadrado = "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("frecuencias esperadas es menor que 5"), std::string::npos) << run.out;
}

TEST(SegmentCommand, TestsOfTheSegmentAgainstTheRestAsJson) {
    const CommandRun run = segment({"--tick", "3:2"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // There is one test per variable.
    ASSERT_EQ(result["tests"].size(), 8u);
    // The women against the men on "Sexo": a table with one empty cell in each row; the two
    // categories are kept, and the test is the 2 × 2 of the sample's counts.
    const nlohmann::json sex = result["tests"][2];
    // Segment and rest are all women and all men, so the table is perfectly separated. Chi-square
    // then equals the sample size, 2000, with one degree of freedom.
    EXPECT_EQ(sex["df"], 1);
    const double women = result["size"], men = 2000 - women;
    EXPECT_NEAR(sex["chi2"].get<double>(), 2000.0, 1e-6) << women << " " << men;
    // Every variable's test gives a p-value between 0 and 1.
    for (const nlohmann::json& test : result["tests"]) {
        ASSERT_FALSE(test["p"].is_null());
        EXPECT_GE(test["p"].get<double>(), 0.0);
        EXPECT_LE(test["p"].get<double>(), 1.0);
    }
    const nlohmann::json whole = nlohmann::json::parse(segment({}).out);
    // With no ticks there is no rest, so the chi-square is null.
    EXPECT_TRUE(whole["tests"][0]["chi2"].is_null());
}

TEST(SegmentCommand, RefusesBadTicksAndBadSamplesWithStatusTwo) {
    // The directory is named after the process id.
    const fs::path dir = fs::temp_directory_path() / ("segment-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The block closes both streams, so the files are complete before the command reads them.
        // The short file holds 1500 of the 2000 people; the other has a 9 as character 4 of person
        // 42.
        std::ofstream shortFile(dir / "corta.dat", std::ios::binary);
        for (int i = 0; i < 1500; ++i) shortFile << "11111111\r\n";
        std::ofstream badCode(dir / "codigo.dat", std::ios::binary);
        for (int i = 1; i <= 2000; ++i) badCode << (i == 42 ? "11191111\r\n" : "11111111\r\n");
    }
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Tick errors name the tick. Sample errors name the file and the line, as path:line.
    const std::vector<Case> cases{
        {{"--tick", "9:1"}, "vendora-cli segment: --tick 9:1: la variable debe estar entre 1 y 8\n"},
        {{"--tick", "3:3"}, "vendora-cli segment: --tick 3:3: la categoría de «Sexo» debe estar entre 1 y 2\n"},
        {{"--tick", "norte"}, "vendora-cli segment: --tick: «norte» no tiene la forma VARIABLE:CATEGORÍA\n"},
        {{"--orden"}, "vendora-cli segment: opción desconocida: --orden\n"},
        {{"--sample", (dir / "nada.dat").string()},
         "vendora-cli segment: " + (dir / "nada.dat").string() + ": el fichero no existe\n"},
        {{"--sample", (dir / "corta.dat").string()},
         "vendora-cli segment: " + (dir / "corta.dat").string() +
             ":1501: falta la persona 1501 de 2000 (el fichero termina antes)\n"},
        {{"--sample", (dir / "codigo.dat").string()},
         "vendora-cli segment: " + (dir / "codigo.dat").string() +
             ":42: el carácter 4 («9») no es un código de 1 a 6\n"},
    };
    // EXPECT rather than ASSERT lets every case run, so the removal after the loop is still
    // reached.
    for (const Case& c : cases) {
        const CommandRun run = segment(c.args);
        EXPECT_EQ(run.status, kUsage) << c.error;
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(run.out, "") << c.error;
    }
    fs::remove_all(dir);
}


// The text after "Explicación:", one paragraph a line.
std::vector<std::string> explanationLines(const std::string& out) {
    // Gives every line after the "Explicación:" heading, or nothing if there is no heading.
    const auto at = out.find("Explicación:\n");
    std::vector<std::string> lines;
    if (at == std::string::npos) return lines;
    std::istringstream in(out.substr(at + std::string("Explicación:\n").size()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SegmentCommand, ExplainAddsTheExplanationAfterTheResult) {
    const CommandRun text = segment({"--tick", "3:2", "--explain"}, false);
    ASSERT_EQ(text.status, kComputed) << text.err;
    const std::vector<std::string> lines = explanationLines(text.out);
    // The first line gives the segment's size and the second how to read the test. Then come the
    // eight variables in order, which puts "Sexo", variable 3, at lines[4], and the summary comes
    // last.
    ASSERT_EQ(lines.size(), 11u);  // size, the test's reading, eight variables, the summary
    EXPECT_TRUE(lines[0].starts_with("El segmento de las categorías marcadas tiene ")) << lines[0];
    EXPECT_TRUE(lines[4].starts_with("Sexo: el segmento se definió con esta variable")) << lines[4];
    // The explanation comes after the tests of the segment against the rest.
    EXPECT_LT(text.out.find("Segmento frente al resto de la muestra"), text.out.find("Explicación:"));

    const CommandRun json = segment({"--tick", "3:2", "--explain"});
    ASSERT_EQ(json.status, kComputed) << json.err;
    const nlohmann::json result = nlohmann::json::parse(json.out);
    // The JSON "explanation" array holds the same paragraphs as the text, and it is absent without
    // "--explain".
    EXPECT_EQ(result["explanation"], nlohmann::json(lines));
    EXPECT_FALSE(nlohmann::json::parse(segment({"--tick", "3:2"}).out).contains("explanation"));
}

}  // namespace
}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

// Runs the sampling command, in JSON unless text is asked for.
CommandRun sampling(std::vector<std::string> args, bool json = true) {
    return runCli("sampling", std::move(args), json);
}

TEST(SamplingCommand, FiguresOnceTheBarsHaveSettled) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int n;
        double error;
    } cases[] = {
        {"load values", {"--confidence", "95.5", "--p", "0.5", "--error", "10"}, 100, 10.0},
        {"error 0.58 %", {"--confidence", "95.5", "--p", "0.5", "--error", "0.58"}, 29727, 0.58},
        {"99,7 % at n = 100", {"--confidence", "99.7", "--p", "0.5", "--size", "100"}, 100, 15.0},
        {"k = 3, n = 3", {"--confidence", "99.7", "--p", "0.5", "--size", "3"}, 3, 86.6},
        {"p = 0.3", {"--confidence", "95.5", "--p", "0.3", "--size", "100"}, 100, 9.17},
        // 2.23607 % goes back to its bar as 224, which gives n = 1993.
        {"large sample settles", {"--confidence", "95.5", "--p", "0.5", "--size", "2000"}, 1993, 2.24},
        {"finite load values",
         {"--confidence", "95.5", "--p", "0.5", "--size", "100", "--population", "1000"},
         100,
         9.49},
        {"finite n = N", {"--confidence", "95.5", "--p", "0.5", "--size", "1000", "--population", "1000"}, 1000, 0.0},
        {"finite error 0", {"--confidence", "95.5", "--p", "0.5", "--error", "0", "--population", "1000"}, 1000, 0.0},
        // 10000 · 1 / (9999 · 0.0009 + 1) = 1000.0
        {"finite error 3 %",
         {"--confidence", "95.5", "--p", "0.5", "--error", "3", "--population", "10000"},
         1000,
         3.0},
    };
    // A case that fails the status check stops the test. Its name, standard error and standard
    // output are printed.
    for (const Case& c : cases) {
        const CommandRun run = sampling(c.args);
        ASSERT_EQ(run.status, kComputed) << c.name << ": " << run.err << run.out;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_EQ(result["n"], c.n) << c.name;
        EXPECT_DOUBLE_EQ(result["error"].get<double>(), c.error) << c.name;
    }
}

TEST(SamplingCommand, WritesTheWindowsTexts) {
    // The text repeats the inputs and the results with Spanish separators, and names the finite
    // frame with its population.
    const CommandRun run =
        sampling({"--confidence", "95.5", "--p", "0.5", "--size", "100", "--population", "1000"}, false);
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_EQ(run.out,
              "Poseen el atributo:   p = 0,5\n"
              "No poseen el atributo:   q = 0,5\n"
              "Intervalo de confianza: 95,5%\n"
              "Población finita\n"
              "Tamaño de la población: 1.000\n"
              "Error de muestreo (%): 9,49\n"
              "Tamaño de la muestra: 100\n");
}

TEST(SamplingCommand, SizeOutsideTheBarsIsRefused) {
    // 4 · 0.25 / 0.0057² = 30778.7, rounded up to 30.779. That is above the 30.000 limit, so the
    // run is refused rather than treated as a usage error, and the message says the figures are
    // kept.
    const CommandRun text = sampling({"--confidence", "95.5", "--p", "0.5", "--error", "0.57"}, false);
    EXPECT_EQ(text.status, kRefused);
    EXPECT_EQ(text.out,
              "Un error de muestreo del 0,57 % exige una muestra de 30.779, fuera de los límites de la ventana "
              "(de 3 a 30.000): las cifras no cambian.\n");
    // A zero error over a population of 50000 needs all 50000 people, again above the limit. The
    // JSON then holds only the refusal.
    const CommandRun json = sampling({"--confidence", "95.5", "--p", "0.5", "--error", "0", "--population", "50000"});
    EXPECT_EQ(json.status, kRefused);
    EXPECT_EQ(nlohmann::json::parse(json.out),
              (nlohmann::json{{"refusal",
                               "Un error de muestreo del 0,00 % exige una muestra de 50.000, fuera de los "
                               "límites de la ventana (de 3 a 30.000): las cifras no cambian."}}));
}

TEST(SamplingCommand, UsageErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"no confidence", {"--p", "0.5", "--size", "100"}},
        {"other confidence", {"--confidence", "90", "--p", "0.5", "--size", "100"}},
        {"no p", {"--confidence", "95.5", "--size", "100"}},
        {"p not in hundredths", {"--confidence", "95.5", "--p", "0.555", "--size", "100"}},
        {"p of 1", {"--confidence", "95.5", "--p", "1", "--size", "100"}},
        {"both error and size", {"--confidence", "95.5", "--p", "0.5", "--size", "100", "--error", "10"}},
        {"neither error nor size", {"--confidence", "95.5", "--p", "0.5"}},
        {"infinite error 0", {"--confidence", "95.5", "--p", "0.5", "--error", "0"}},
        {"error in thousandths", {"--confidence", "95.5", "--p", "0.5", "--error", "0.575"}},
        {"error beyond the bar", {"--confidence", "95.5", "--p", "0.5", "--error", "87.01"}},
        {"size below 3", {"--confidence", "95.5", "--p", "0.5", "--size", "2"}},
        {"population not a multiple of 10",
         {"--confidence", "95.5", "--p", "0.5", "--size", "50", "--population", "105"}},
        {"population below 100", {"--confidence", "95.5", "--p", "0.5", "--size", "50", "--population", "90"}},
        {"sample above the population",
         {"--confidence", "95.5", "--p", "0.5", "--size", "2000", "--population", "1000"}},
        {"stray argument", {"--confidence", "95.5", "--p", "0.5", "--size", "100", "extra"}},
        {"table with a confidence", {"--table", "--confidence", "95.5"}},
        {"table with an error", {"--table", "--error", "5"}},
        {"table with a size", {"--table", "--size", "100"}},
        {"table with p out of range", {"--table", "--p", "0"}},
        {"table with a population not a multiple of 10", {"--table", "--population", "1005"}},
    };
    for (const Case& c : cases) {
        const CommandRun run = sampling(c.args);
        EXPECT_EQ(run.status, kUsage) << c.name;
        EXPECT_FALSE(run.err.empty()) << c.name;
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

TEST(SamplingCommand, TableOfSampleSizes) {
    // The window's opening p and N unless given; the figures are the exact ones of SizeTableTest.
    const CommandRun text = sampling({"--table"}, false);
    ASSERT_EQ(text.status, kComputed) << text.err;
    EXPECT_EQ(text.out,
              "Poseen el atributo:   p = 0,5\n"
              "No poseen el atributo:   q = 0,5\n"
              "Tamaño de la población: 1.000\n"
              "Error (%)\tInfinita 95,5%\tFinita 95,5%\tInfinita 99,7%\tFinita 99,7%\n"
              "1\t10.000\t909\t22.500\t957\n"
              "2\t2.500\t714\t5.625\t849\n"
              "3\t1.111\t527\t2.500\t714\n"
              "4\t625\t385\t1.406\t585\n"
              "5\t400\t286\t900\t474\n"
              "6\t278\t218\t625\t385\n"
              "7\t204\t170\t459\t315\n"
              "8\t156\t135\t352\t260\n"
              "9\t123\t110\t278\t218\n"
              "10\t100\t91\t225\t184\n");

    // At p = 0.3 and N = 5000, 1 % needs 4 · 0.21 / 0.0001 = 8400 for an infinite population. For
    // the finite one it needs 5000 · 8400 / (8400 + 4999) = 3134.6, rounded to 3135.
    const CommandRun json = sampling({"--table", "--p", "0.3", "--population", "5000"}, true);
    ASSERT_EQ(json.status, kComputed) << json.err;
    const nlohmann::json result = nlohmann::json::parse(json.out);
    EXPECT_DOUBLE_EQ(result["p"].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(result["q"].get<double>(), 0.7);
    EXPECT_EQ(result["population"], 5000);
    // Ten rows, one for each error from 1 % to 10 %.
    ASSERT_EQ(result["table"].size(), 10u);
    EXPECT_EQ(result["table"][0], (nlohmann::json{{"error", 1},
                                                  {"infinite_95_5", 8400},
                                                  {"finite_95_5", 3135},
                                                  {"infinite_99_7", 18900},
                                                  {"finite_99_7", 3954}}));
    EXPECT_EQ(
        result["table"][9],
        (nlohmann::json{
            {"error", 10}, {"infinite_95_5", 84}, {"finite_95_5", 83}, {"infinite_99_7", 189}, {"finite_99_7", 182}}));
}

// The proportion echoed is the hundredths given, not 1 − 0.93 worked out in binary.
TEST(SamplingCommand, TableEchoesProportionsAsGiven) {
    for (const char* given : {"0.07", "0.93", "0.29"}) {
        const CommandRun json = sampling({"--table", "--p", given}, true);
        ASSERT_EQ(json.status, kComputed) << json.err;
        // The check is on the raw JSON text: "p" must be followed by exactly the given digits and
        // then a comma.
        EXPECT_NE(json.out.find(std::string("\"p\":") + given + ","), std::string::npos) << json.out;
    }
}

// The text after "Explicación:", one paragraph a line.
std::vector<std::string> explanationLines(const std::string& out) {
    // Returns no lines when the output has no "Explicación:" heading. Otherwise it returns every
    // line after it.
    const auto at = out.find("Explicación:\n");
    std::vector<std::string> lines;
    if (at == std::string::npos) return lines;
    std::istringstream in(out.substr(at + std::string("Explicación:\n").size()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SamplingCommand, ExplainSpeaksOfTheFrameAsked) {
    const CommandRun infinite =
        sampling({"--confidence", "95.5", "--p", "0.5", "--error", "5", "--explain"}, false);
    ASSERT_EQ(infinite.status, kComputed) << infinite.err;
    const std::vector<std::string> lines = explanationLines(infinite.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("≈ 400 personas"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("unas 4 × 400 = 1.600 personas"), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("¿Por qué p = 0,5 es la elección prudente?")) << lines[2];

    const CommandRun finite = sampling(
        {"--confidence", "95.5", "--p", "0.5", "--error", "5", "--population", "1000", "--explain"});
    ASSERT_EQ(finite.status, kComputed) << finite.err;
    const nlohmann::json result = nlohmann::json::parse(finite.out);
    // In JSON the explanation is an array of three paragraphs, kept next to the figures.
    ASSERT_EQ(result["explanation"].size(), 3u);
    EXPECT_TRUE(result["explanation"][0].get<std::string>().starts_with("Población finita de 1.000 personas"));
    EXPECT_EQ(result["n"], 286);

    // "--explain" cannot be combined with "--table".
    EXPECT_EQ(sampling({"--table", "--explain"}).status, kUsage);
}

}  // namespace
}  // namespace vendora::cli

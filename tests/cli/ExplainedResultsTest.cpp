// SPDX-License-Identifier: GPL-3.0-or-later
// --explain on transport, mediaplan, positioning and crosstab: in text the paragraphs follow the
// result under "Explicación:", one a line; in JSON they are the `explanation` list (and each
// transport step's), and without the option no key changes.
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

namespace vendora::cli {
namespace {

using ExplainedResults = CommandFilesTest;

// 2 × 2: a = 10, 20; b = 15, 15; costs 1 2 / 3 4; allocations unset.
const char* const kTransport =
    " 2 \r\n 2 \r\n 10 \r\n 20 \r\n 15 \r\n 15 \r\n 30 \r\n\r\n\r\n\r\n\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
// Two media for the media plan, a plan the command judges not acceptable.
const char* const kTwoMedia = " 2\r\n 1000\r\n 10\r\n 300\r\n 0\r\n 0\r\n 6\r\n 200\r\n 0\r\n 0\r\n";
// Three items A, B and C, then three attributes, each followed by one score per item.
const char* const kPositioning =
    " 3 \r\n 3 \r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"Suave\"\r\n9\r\n1\r\n2\r\n\"Barato\"\r\n1\r\n9\r\n3\r\n"
    "\"Natural\"\r\n2\r\n3\r\n9\r\n";
// A survey with the two questions "Sexo" and "Compra", each with two categories, followed by coded
// answers.
const char* const kSurvey =
    " 2             5 \r\n\"Sexo\"\r\n\"Compra\"\r\n 2 \r\n 2 \r\n"
    "\"Hombre\"\r\n\"Mujer\"\r\n\"S\xED\"\r\n\"No\"\r\n"
    "11\r\n12\r\n21\r\n21\r\n2 \r\n";

// The lines after "Explicación:", which must close the output.
std::vector<std::string> explanationLines(const std::string& out) {
    // Unlike the demand test's helper, this one records a failure when the heading is missing, and
    // splits on '\n' by hand so that it can check nothing follows the last newline.
    const std::size_t at = out.find("Explicación:\n");
    EXPECT_NE(at, std::string::npos) << out;
    std::vector<std::string> lines;
    if (at == std::string::npos) return lines;
    std::size_t start = at + std::string("Explicación:\n").size();
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    // `start` reaches the end only when the output closes with a newline and has no text after the
    // last paragraph.
    EXPECT_EQ(start, out.size());
    return lines;
}

// Each command is run four times, plain and with --explain in both text and JSON, so the option
// can be shown to only add text.
TEST_F(ExplainedResults, TextAndJsonOfEachCommand) {
    struct Case {
        const char* command;
        std::vector<std::string> args;
        const char* phrase;  // one sentence that must be there
    };
    const Case cases[] = {
        {"transport", {file("t.tte", kTransport)}, "es óptima, con un coste total de"},
        {"mediaplan", {file("m.plm", kTwoMedia)}, "Ese plan no es aceptable"},
        {"positioning", {file("p.pos", kPositioning)}, "Cómo leer las cercanías"},
        {"crosstab", {file("c.tab", kSurvey), "1", "2"}, "La prueba chi-cuadrado de independencia"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> explained = c.args;
        explained.push_back("--explain");
        const CommandRun plain = runCli(c.command, c.args, false);
        const CommandRun text = runCli(c.command, explained, false);
        ASSERT_EQ(text.status, plain.status) << c.command << text.err;
        // The result first, as without the option; then the paragraphs, none empty.
        ASSERT_EQ(text.out.rfind(plain.out, 0), 0u) << c.command << "\n" << text.out;
        // Only the part after the plain output is searched, so the heading must come in the added
        // text.
        const std::vector<std::string> lines = explanationLines(text.out.substr(plain.out.size()));
        ASSERT_FALSE(lines.empty()) << c.command;
        for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << c.command;
        EXPECT_NE(text.out.find(c.phrase), std::string::npos) << c.command << "\n" << text.out;

        // JSON checks: without the option there is no `explanation` key.
        const nlohmann::json without = nlohmann::json::parse(runCli(c.command, c.args, true).out);
        nlohmann::json with = nlohmann::json::parse(runCli(c.command, explained, true).out);
        EXPECT_FALSE(without.contains("explanation")) << c.command;
        ASSERT_TRUE(with.contains("explanation")) << c.command;
        EXPECT_EQ(with["explanation"].get<std::vector<std::string>>(), lines) << c.command;
        // Once the top-level list and each step's list are removed, the JSON must equal the plain
        // JSON, so --explain touches no other key.
        with.erase("explanation");
        if (with.contains("steps"))
            for (nlohmann::json& step : with["steps"]) {
                ASSERT_TRUE(step.contains("explanation")) << c.command;
                EXPECT_FALSE(step["explanation"].empty()) << c.command;
                step.erase("explanation");
            }
        EXPECT_EQ(with, without) << c.command;
    }
}

// The top-level transport explanation is the steps' paragraphs concatenated in step order. The
// first step's text opens on the first solution, found by the northwest-corner method.
TEST_F(ExplainedResults, TransportStepsExplainedOneByOne) {
    const CommandRun run = runCli("transport", {file("t.tte", kTransport), "--explain"}, true);
    const nlohmann::json result = nlohmann::json::parse(run.out);
    std::vector<std::string> joined;
    for (const nlohmann::json& step : result["steps"])
        for (const std::string& paragraph : step["explanation"].get<std::vector<std::string>>())
            joined.push_back(paragraph);
    EXPECT_EQ(result["explanation"].get<std::vector<std::string>>(), joined);
    EXPECT_EQ(result["steps"][0]["explanation"][0].get<std::string>().rfind(
                  "La solución nº 1 es la primera, por el método de la esquina noroeste", 0),
              0u);
}

}  // namespace
}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's commands: cases refuses a bad list before writing anything, writes the class's
// folder from a good one, and grade marks answers in CSV and JSON.
#include "cli/CommandRun.h"

#include <nlohmann/json.hpp>

namespace vendora::cli {
namespace {

namespace fs = std::filesystem;

// The base fixture provides dir, file() (writes a file and returns its path) and runCli. As the
// parses of run.out show, runCli's last argument asks for JSON output.
class KitCommandsTest : public CommandFilesTest {};

TEST_F(KitCommandsTest, ABadListIsRefusedNamingTheLineAndNothingIsWritten) {
    const struct {
        const char* list;
        const char* where;
    } cases[] = {
        {"nombre;grupo\nAna;1\n", "lista.csv:1:"},
        {"id;nombre\na;Ana\nb;Bea\na;Otra\n", "lista.csv:4:"},
        {"id;nombre\na;Ana\nb c;Bea\n", "lista.csv:3:"},
        {"id;nombre\na;\"Ana\n", "lista.csv:2:"},
    };
    for (const auto& c : cases) {
        const std::string list = file("lista.csv", c.list);
        const CommandRun run =
            runCli("cases", {"sampling", "--students", list, "--out", (dir / "out").string()}, false);
        EXPECT_EQ(run.status, kUsage) << c.list;
        EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << c.list;
    }
    // An unknown exercise and a class list that does not exist are usage errors too.
    EXPECT_EQ(runCli("cases", {"algebra", "--students", "x", "--out", "y"}, false).status, kUsage);
    EXPECT_EQ(runCli("cases", {"sampling", "--students", (dir / "none.csv").string(), "--out", "y"}, false).status,
              kUsage);
}

TEST_F(KitCommandsTest, CasesThenGradeTheClass) {
    const std::string list = file("lista.csv", "\xEF\xBB\xBFid;nombre;correo\nana;Ana Gil;a@x\nbea;Bea Sanz;b@x\n");
    const fs::path out = dir / "clase";
    // A fixed seed makes the generated cases the same on every run.
    const CommandRun cases =
        runCli("cases", {"transport", "--students", list, "--out", out.string(), "--seed", "9"}, true);
    ASSERT_EQ(cases.status, kComputed) << cases.err;
    // The reported total of 8 is three files per student (case, statement, solution) for two
    // students, plus claves.csv and claves.json.
    EXPECT_EQ(nlohmann::json::parse(cases.out)["files"], 8);
    for (const char* name :
         {"ana.tte", "ana-enunciado.txt", "ana-solucion.txt", "bea.tte", "claves.csv", "claves.json"})
        EXPECT_TRUE(fs::exists(out / name)) << name;

    // The window's own command solves the student's file to the key's cost.
    const CommandRun solved = runCli("transport", {(out / "ana.tte").string()}, true);
    // The cost of the command's last step must equal the key's coste_optimo exactly, because
    // EXPECT_EQ compares doubles with no margin.
    const double cost = nlohmann::json::parse(solved.out)["steps"].back()["cost"];
    const nlohmann::json keys = nlohmann::json::parse(std::ifstream(out / "claves.json"));
    EXPECT_EQ(keys["students"][0]["key"]["coste_optimo"].get<double>(), cost);

    // The answer file is comma-separated. Ana's answer is the cost cut to a whole number, and "xx"
    // is an id absent from the key.
    const std::string answers =
        file("respuestas.csv", "id,coste_optimo\nana," + std::to_string(long(cost)) + "\nxx,5\n");
    const CommandRun grade =
        runCli("grade", {"transport", "--key", (out / "claves.csv").string(), "--answers", answers}, false);
    ASSERT_EQ(grade.status, kComputed) << grade.err;
    // Bea sent no answer, so she is "no presentado"; "xx" is listed as not in the key.
    EXPECT_EQ(grade.out,
              "\xEF\xBB\xBFid;nombre;nota;coste_optimo\r\nana;Ana Gil;10,0;bien\r\n"
              "bea;Bea Sanz;no presentado\r\nxx;;no está en la clave\r\n");
    const CommandRun json =
        runCli("grade", {"transport", "--key", (out / "claves.csv").string(), "--answers", answers}, true);
    // In JSON, "nota" is a number for a graded student and the text "no presentado" otherwise.
    const nlohmann::json grades = nlohmann::json::parse(json.out);
    EXPECT_EQ(grades["grades"][0]["nota"], 10.0);
    EXPECT_EQ(grades["grades"][0]["columns"]["coste_optimo"], "bien");
    EXPECT_EQ(grades["grades"][1]["nota"], "no presentado");
    EXPECT_EQ(grades["unknown"], nlohmann::json::array({"xx"}));

    const CommandRun badAnswers =
        runCli("grade", {"transport", "--key", (out / "claves.csv").string(), "--answers", file("r.csv", "x;y\n1;2\n")},
               false);
    EXPECT_EQ(badAnswers.status, kUsage);
    EXPECT_NE(badAnswers.err.find("r.csv:1:"), std::string::npos) << badAnswers.err;
}

// The cases are no subcommand, an unknown subcommand, a CSV format for questions, chapter 0, cases
// without --versions, zero versions and an unknown exercise.
TEST_F(KitCommandsTest, MoodleUsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"quizzes"},
                                               {"questions", "--format", "csv"},
                                               {"questions", "--chapters", "0-3"},
                                               {"cases", "demand"},
                                               {"cases", "demand", "--versions", "0"},
                                               {"cases", "magic", "--versions", "2"}})
        EXPECT_EQ(runCli("moodle", args, false).status, kUsage) << (args.empty() ? "" : args[0]);
}

}  // namespace
}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "glossary/GlossaryFile.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuestionExplanations.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {
namespace fs = std::filesystem;

// Each test works in a temporary directory named after the process id. It is emptied before the
// test and removed after it, so no bank or glossary carries over from one test to the next.
class QuizCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quiz-cli-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A bank whose chapter n asks "¿Pregunta q del tema n?" with the right answer at 1 + (q − 1 + n) mod 4,
    // and, when asked for, the explanations file beside it explaining question q of chapter n when q is odd.
    void writeBank(std::size_t bytes = 22 * quiz::kRecordBytes, bool explained = false) {
        // Builds 22 chapters of ten questions with four answers each.
        std::vector<quiz::ChapterTest> chapters(22);
        for (int n = 1; n <= 22; ++n) {
            quiz::ChapterTest& test = chapters[static_cast<std::size_t>(n - 1)];
            for (int q = 1; q <= 10; ++q) {
                test.questions[static_cast<std::size_t>(q - 1)] =
                    "¿Pregunta " + std::to_string(q) + " del tema " + std::to_string(n) + "?";
                for (int a = 1; a <= 4; ++a)
                    test.answer(q, a) = "Respuesta " + std::to_string(a) + " a la " + std::to_string(q);
                // For chapter 4, question 1 the right answer is 1 + (0 + 4) mod 4 = 1. For chapter
                // 10, question 1 it is 1 + (0 + 10) mod 4 = 3.
                test.right[static_cast<std::size_t>(q - 1)] = static_cast<std::int16_t>(1 + (q - 1 + n) % 4);
                if (q % 2 == 1)
                    test.explanations[static_cast<std::size_t>(q - 1)] =
                        "Por qué la " + std::to_string(q) + " del tema " + std::to_string(n) + " es así.";
            }
        }
        // The bank is written to memory first so it can be cut to `bytes`. That is how a bank too
        // short for its last chapter is produced.
        std::ostringstream out;
        quiz::writeQuestionBank(out, chapters);
        std::ofstream(dir / "KUESTA.DAT", std::ios::binary) << out.str().substr(0, bytes);
        // The explanations file is written only when asked for, so other tests see every
        // explanation empty.
        if (explained) {
            std::ofstream explanations(dir / quiz::kExplanationsFileName, std::ios::binary);
            quiz::writeExplanations(explanations, chapters);
        }
    }

    // Points the command's installed data directory at the test directory. That is where it looks
    // for KUESTA.DAT, the explanations file and glosario.dat.
    CommandRun quiz(std::vector<std::string> args, bool json = false) {
        core::DataLocations locations;
        locations.installedDataDir = dir;
        return runCli("quiz", std::move(args), json, locations);
    }

    fs::path dir;
};

TEST_F(QuizCommand, PrintsAChapterAsJsonWithoutPadding) {
    writeBank();
    // Only the chapter number is passed; the command reads that chapter's record from the bank.
    const CommandRun run = quiz({"4"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["chapter"], 4);
    EXPECT_EQ(json["title"], "LA DEMANDA");
    ASSERT_EQ(json["questions"].size(), 10u);
    EXPECT_EQ(json["questions"][0]["text"], "¿Pregunta 1 del tema 4?");
    EXPECT_EQ(json["questions"][6]["answers"][2], "Respuesta 3 a la 7");
    EXPECT_EQ(json["questions"][0]["right"], 1);  // 1 + (0 + 4) mod 4
    EXPECT_EQ(json["questions"][1]["right"], 2);
    EXPECT_EQ(json["questions"][9]["right"], 2);  // 1 + (9 + 4) mod 4
    // The only newline is the final one, so the whole chapter is a single JSON line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one JSON object, one line";
    EXPECT_EQ(json["questions"][0]["explanation"], "") << "always there, empty without the explanations file";
}

TEST_F(QuizCommand, GivesEachQuestionItsExplanationFromTheFileBesideTheBank) {
    // Only odd-numbered questions have explanations: questions 1 and 9 carry their text, while
    // question 2 stays empty.
    writeBank(22 * quiz::kRecordBytes, true);
    const auto json = nlohmann::json::parse(quiz({"4"}, true).out);
    EXPECT_EQ(json["questions"][0]["explanation"], "Por qué la 1 del tema 4 es así.");
    EXPECT_EQ(json["questions"][1]["explanation"], "");
    EXPECT_EQ(json["questions"][8]["explanation"], "Por qué la 9 del tema 4 es así.");
}

TEST_F(QuizCommand, PrintsAChapterAsText) {
    writeBank();
    // In text form, each question prints its text, the four numbered answers and the right
    // answer's number, followed by a blank line.
    const CommandRun run = quiz({"10"});
    ASSERT_EQ(run.status, kComputed) << run.err;
    const std::string start =
        "CAPITULO 10\n"
        "DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO\n"
        "\n"
        "PREGUNTA 1\n"
        "¿Pregunta 1 del tema 10?\n"
        "1 Respuesta 1 a la 1\n"
        "2 Respuesta 2 a la 1\n"
        "3 Respuesta 3 a la 1\n"
        "4 Respuesta 4 a la 1\n"
        "Respuesta correcta: 3\n"
        "\n"
        "PREGUNTA 2\n";
    EXPECT_EQ(run.out.substr(0, start.size()), start);
    EXPECT_NE(run.out.find("PREGUNTA 10\n¿Pregunta 10 del tema 10?\n"), std::string::npos);
}

TEST_F(QuizCommand, RefusesBadChaptersAndBadBanks) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // Each case removes any previous bank first. With bankBytes of 0 none is rewritten, so the
        // command finds no bank.
        std::size_t bankBytes;  // 0: no bank
        std::string error;
    };
    const std::string bank = (dir / "KUESTA.DAT").string();
    const Case cases[] = {
        {"chapter 0", {"0"}, 22 * quiz::kRecordBytes, "CHAPTER: «0» no es un tema; los temas van del 1 al 22"},
        {"chapter 23", {"23"}, 22 * quiz::kRecordBytes, "CHAPTER: «23» no es un tema; los temas van del 1 al 22"},
        {"not a number", {"cuatro"}, 22 * quiz::kRecordBytes, "CHAPTER: «cuatro» no es un número entero"},
        {"no chapter", {}, 22 * quiz::kRecordBytes, "se esperaba 1 argumento y hay 0"},
        {"no bank", {"1"}, 0, "KUESTA.DAT: no se encuentra el fichero de preguntas"},
        {"short bank", {"22"}, 22 * quiz::kRecordBytes - 1, bank + ": " + quiz::unreadableChapterMessage(22)},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "KUESTA.DAT");
        if (c.bankBytes > 0) writeBank(c.bankBytes);
        const CommandRun run = quiz(c.args);
        EXPECT_EQ(run.status, kUsage) << c.name;
        EXPECT_EQ(run.err, "vendora-cli quiz: " + c.error + "\n") << c.name;
        EXPECT_EQ(run.out, "") << c.name;
    }
}

// --terms: the glossary entries each right answer names, as the review of the wrong answers lists
// them; without a glossary the command fails as the glossary command does.
TEST_F(QuizCommand, TermsNamedByTheRightAnswers) {
    writeBank();
    {
        // The stream closes at the end of the block, so the glossary is complete on disk before
        // the command reads it.
        std::ofstream out(dir / "glosario.dat", std::ios::binary);
        glossary::writeGlossary(out, {{"Respuesta", "Lo que se contesta."}, {"Tema", "Capítulo."}});
    }
    const CommandRun json = quiz({"4", "--terms"}, true);
    ASSERT_EQ(json.status, kComputed) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    // The right answer of question 1 is "Respuesta 1 a la 1", which names the glossary entry
    // "Respuesta".
    EXPECT_EQ(parsed["questions"][0]["terms"], nlohmann::json::array({"Respuesta"}));
    {
        // This glossary has no "Respuesta". The expected fallback is the question's text, whose
        // lower-case "tema" still lists the entry "Tema".
        std::ofstream out(dir / "glosario.dat", std::ios::binary);
        glossary::writeGlossary(out, {{"Tema", "Capítulo."}});
    }
    EXPECT_EQ(nlohmann::json::parse(quiz({"4", "--terms"}, true).out)["questions"][0]["terms"],
              nlohmann::json::array({"Tema"}))
        << "the answer names no entry: the question's are listed, as in the review";
    {
        std::ofstream out(dir / "glosario.dat", std::ios::binary);
        glossary::writeGlossary(out, {{"Respuesta", "Lo que se contesta."}, {"Tema", "Capítulo."}});
    }
    // Without "--terms" the JSON has no "terms" key at all.
    EXPECT_EQ(quiz({"4"}, true).out.find("terms"), std::string::npos) << "only when asked for";

    const CommandRun text = quiz({"4", "--terms"});
    // In text form the terms line follows the right answer and comes before the blank line that
    // ends the question.
    EXPECT_NE(text.out.find("Respuesta correcta: 1\nEn el glosario: Respuesta\n\nPREGUNTA 2\n"), std::string::npos)
        << text.out;

    // With "--terms" and no glossary, the command fails with a usage status and the glossary's own
    // message.
    fs::remove(dir / "glosario.dat");
    const CommandRun missing = quiz({"4", "--terms"});
    EXPECT_EQ(missing.status, kUsage);
    EXPECT_EQ(missing.err, "vendora-cli quiz: glosario.dat: el glosario no está instalado: no se encuentra el fichero\n");
}

}  // namespace
}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace vendora::quiz {
namespace {

// Ten well-formed questions, one line per entry of the vector (line n at index n − 1).
std::vector<std::string> validLines() {
    std::vector<std::string> lines = {"# Capítulo de prueba"};
    for (int q = 1; q <= 10; ++q) {
        lines.push_back("P: ¿Pregunta " + std::to_string(q) + "?");
        for (int a = 1; a <= 4; ++a) lines.push_back(std::to_string(a) + ": Respuesta " + std::to_string(a));
        // The key is 1 + q mod 4: question 1 gets 2, question 3 gets 4, question 4 gets 1 and
        // question 10 gets 3.
        lines.push_back("R: " + std::to_string(1 + q % 4));
        lines.push_back("");
    }
    return lines;
}

SourceParse parse(const std::vector<std::string>& lines, const char* lineEnd = "\n") {
    std::string text;
    // Every line, the last one included, gets the terminator, so the text always ends with a line
    // end.
    for (const std::string& line : lines) text += line + lineEnd;
    std::istringstream in(text);
    return parseQuestionSource(in);
}

TEST(QuestionSource, ReadsTenQuestionsWithTheirRightAnswers) {
    // LF and CRLF files must give the same texts, so no trailing carriage return may be left in an
    // answer.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        std::vector<std::string> lines = validLines();
        // Spaces around the text are trimmed, while «», the comma and € are kept; they must be
        // accepted as code page 1252 characters.
        lines[2] = "1:   Un «precio» de 3,50 €   ";  // question 1, answer 1
        const SourceParse parsed = parse(lines, lineEnd);
        // The streamed line and message are evaluated only when the assertion fails, that is when
        // error is set.
        ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
        EXPECT_EQ(parsed.test.question(1), "¿Pregunta 1?");
        EXPECT_EQ(parsed.test.answer(1, 1), "Un «precio» de 3,50 €");
        EXPECT_EQ(parsed.test.answer(10, 4), "Respuesta 4");
        EXPECT_EQ(parsed.test.rightAnswer(1), 2);
        EXPECT_EQ(parsed.test.rightAnswer(3), 4);
        EXPECT_EQ(parsed.test.rightAnswer(4), 1);
        EXPECT_EQ(parsed.test.rightAnswer(10), 3);
    }
}

TEST(QuestionSource, AnExplanationFollowsItsRightAnswer) {
    std::vector<std::string> lines = validLines();
    // Index 14 is the blank line after question 2's R:, so the E: line is inserted directly after
    // that R:.
    lines.insert(lines.begin() + 14, "E:  Porque el trueque también es un intercambio (3,50 €).  ");  // question 2
    lines.insert(lines.end() - 1, "e: La última.");  // question 10, before the last blank line
    const SourceParse parsed = parse(lines);
    ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    // The explanation is trimmed like an answer, and its inner spaces and characters are kept.
    EXPECT_EQ(parsed.test.explanation(2), "Porque el trueque también es un intercambio (3,50 €).");
    EXPECT_EQ(parsed.test.explanation(1), "");
    EXPECT_EQ(parsed.test.explanation(10), "La última.");
    // Adding an explanation leaves the key read from R: unchanged.
    EXPECT_EQ(parsed.test.rightAnswer(2), 3) << "the right answer is kept";
}

TEST(QuestionSource, RefusesFaultsNamingTheLine) {
    // Question 2 occupies lines 9 (P:) to 14 (R:); its answers are lines 10 to 13.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> change;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"text over 200 bytes", [](auto& l) { l[9] = "1: " + std::string(201, 'a'); }, 10,
         "el texto ocupa 201 bytes en la página de códigos 1252; el máximo es 200"},
        {"character outside code page 1252", [](auto& l) { l[8] = "P: ¿De A → B?"; }, 9,
         "el carácter «→» no existe en la página de códigos 1252"},
        {"missing answer", [](auto& l) { l.erase(l.begin() + 11); }, 12,
         "falta la respuesta 3 («3:») de la pregunta 2"},
        {"empty answer", [](auto& l) { l[10] = "2:"; }, 11, "falta la respuesta 2 («2:») de la pregunta 2"},
        {"right answer 5", [](auto& l) { l[13] = "R: 5"; }, 14,
         "la respuesta correcta de la pregunta 2 debe ser un número de 1 a 4, no «5»"},
        {"right answer 0", [](auto& l) { l[13] = "R: 0"; }, 14,
         "la respuesta correcta de la pregunta 2 debe ser un número de 1 a 4, no «0»"},
        {"right answer missing", [](auto& l) { l.erase(l.begin() + 13); }, 14,
         "falta la respuesta correcta («R:») de la pregunta 2"},
        {"unknown line", [](auto& l) { l[10] = "Respuesta 2"; }, 11,
         "línea no reconocida: se esperaba «P:», «1:» a «4:», «R:» o «E:»"},
        {"explanation before the right answer", [](auto& l) { l.insert(l.begin() + 13, "E: Porque sí."); }, 14,
         "la explicación («E:») debe seguir a la respuesta correcta («R:»)"},
        {"explanation after a blank line", [](auto& l) { l.insert(l.begin() + 15, "E: Porque sí."); }, 16,
         "la explicación («E:») debe seguir a la respuesta correcta («R:»)"},
        {"two explanations",
         [](auto& l) {
             l.insert(l.begin() + 14, {"E: Una.", "E: Otra."});
         },
         16, "la explicación («E:») debe seguir a la respuesta correcta («R:»)"},
        {"empty explanation", [](auto& l) { l.insert(l.begin() + 14, "E:"); }, 15,
         "la explicación de la pregunta 2 no tiene texto"},
        {"explanation over 500 bytes", [](auto& l) { l.insert(l.begin() + 14, "E: " + std::string(501, 'a')); }, 15,
         "la explicación ocupa 501 bytes en la página de códigos 1252; el máximo es 500"},
        {"nine questions", [](auto& l) { l.resize(l.size() - 7); }, 64, "el tema tiene 9 preguntas; deben ser 10"},
        {"eleven questions", [](auto& l) { l.insert(l.end(), l.begin() + 1, l.begin() + 8); }, 72,
         "hay más de 10 preguntas"},
        {"last question cut short", [](auto& l) { l.resize(l.size() - 3); }, 68,
         "falta la respuesta 4 («4:») de la pregunta 10"},
    };
    // Each case starts from a fresh validLines(), so the changes never add up across cases.
    for (const Case& c : cases) {
        std::vector<std::string> lines = validLines();
        c.change(lines);
        const SourceParse parsed = parse(lines);
        ASSERT_TRUE(parsed.error) << c.name;
        // Error lines are 1-based, as in the file.
        EXPECT_EQ(parsed.error->line, c.line) << c.name;
        EXPECT_EQ(parsed.error->message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace vendora::quiz

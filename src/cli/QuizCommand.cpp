// vendora-cli quiz: one chapter of the question bank KUESTA.DAT, as the question window plays it.
#include "cli/Command.h"
#include "quiz/ChapterList.h"
#include "quiz/QuestionBank.h"

#include <fstream>

namespace vendora::cli {
namespace {

int run(Invocation& call) {
    const std::string argument = call.positionals(1)[0];
    const long long chapter = parseWholeNumber(argument, "CHAPTER");
    if (chapter < 1 || chapter > quiz::kChapters)
        throw UsageError("CHAPTER: «" + argument + "» no es un tema; los temas van del 1 al 22");

    const auto path = call.locations.findInstalled(quiz::kBankFileName);
    if (!path) throw FileError(quiz::kBankFileName, 0, "no se encuentra el fichero de preguntas");
    const quiz::ChapterRead read = quiz::readChapterTest(*path, static_cast<int>(chapter));
    if (!read.test) throw FileError(path->string(), 0, read.error);
    const quiz::ChapterTest& test = *read.test;

    // The title as the window shows it, less the blank that separates it from the number.
    const std::string item = quiz::chapterListItems()[static_cast<std::size_t>(chapter - 1)];
    const std::string title = quiz::withoutPadding(quiz::chapterTitle(item)).substr(1);

    if (call.json) {
        nlohmann::json questions = nlohmann::json::array();
        for (int q = 1; q <= quiz::kQuestions; ++q) {
            nlohmann::json answers = nlohmann::json::array();
            for (int a = 1; a <= quiz::kAnswers; ++a) answers.push_back(quiz::withoutPadding(test.answer(q, a)));
            questions.push_back({{"text", quiz::withoutPadding(test.question(q))},
                                 {"answers", answers},
                                 {"right", test.rightAnswer(q)}});
        }
        call.printJson({{"chapter", chapter}, {"title", title}, {"questions", questions}});
        return kComputed;
    }
    call.out << "CAPITULO " << chapter << '\n' << title << '\n';
    for (int q = 1; q <= quiz::kQuestions; ++q) {
        call.out << '\n' << "PREGUNTA " << q << '\n' << quiz::withoutPadding(test.question(q)) << '\n';
        for (int a = 1; a <= quiz::kAnswers; ++a)
            call.out << a << ' ' << quiz::withoutPadding(test.answer(q, a)) << '\n';
        call.out << "Respuesta correcta: " << test.rightAnswer(q) << '\n';
    }
    return kComputed;
}

}  // namespace

extern const Command quizCommand = {
    "quiz",
    "quiz CHAPTER",
    "Escribe las diez preguntas del tema CHAPTER (1 a 22) del fichero de preguntas KUESTA.DAT:\n"
    "el número y el título del capítulo y, para cada pregunta, su texto, sus cuatro respuestas\n"
    "numeradas de 1 a 4 y el número de la respuesta correcta.\n\n"
    "Con --json: chapter, title y questions (diez objetos con text, answers (cuatro textos) y\n"
    "right (1 a 4)); los textos van sin los blancos de relleno del fichero.",
    &run,
};

}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli quiz: one chapter of the question bank KUESTA.DAT, as the question window plays it.
#include "cli/Command.h"
#include "glossary/TermMatcher.h"
#include "quiz/ChapterList.h"
#include "quiz/QuestionBank.h"
#include "quiz/WrongAnswersReview.h"

#include <fstream>
#include <optional>

namespace vendora::cli {
namespace {

// The glossary's headwords for --terms; a glossary that is missing or unusable is a file error.
glossary::TermMatcher glossaryMatcher(const Invocation& call) {
    glossary::InstalledTermMatcher installed = glossary::installedTermMatcher(call.locations);
    if (!installed.matcher)
        throw FileError(installed.path.empty() ? glossary::kGlossaryFileName : installed.path.string(), 0,
                        installed.problem);
    return std::move(*installed.matcher);
}

int run(Invocation& call) {
    // The flag is taken before the positional arguments are read, so "--terms" is never read as
    // CHAPTER.
    const bool withTerms = call.takeFlag("--terms");
    const std::string argument = call.positionals(1)[0];
    // The number is kept as a long long until it has been range-checked, so a value such as
    // 99999999999 is refused rather than wrapped by the cast to int below.
    const long long chapter = parseWholeNumber(argument, "CHAPTER");
    // Chapter 0 or 23, for example, is refused as a usage error before any file is opened.
    if (chapter < 1 || chapter > quiz::kChapters)
        throw UsageError("CHAPTER: «" + argument + "» no es un tema; los temas van del 1 al 22");

    // The bank is looked up among the installed files; the second argument is the message used
    // when it is not found.
    const std::filesystem::path path =
        call.installedFile(quiz::kBankFileName, "no se encuentra el fichero de preguntas");
    const quiz::ChapterRead read = quiz::readChapterTest(path, static_cast<int>(chapter));
    // A failed read carries its own error text, reported against the bank's path.
    if (!read.test) throw FileError(path.string(), 0, read.error);
    const quiz::ChapterTest& test = *read.test;
    // The glossary is opened only with --terms, so a missing glossary makes the command fail only
    // when terms were asked for.
    const std::optional<glossary::TermMatcher> terms =
        withTerms ? std::optional<glossary::TermMatcher>(glossaryMatcher(call)) : std::nullopt;
    // The glossary entries of question q, as the review shows them.
    const auto termsOf = [&](int q) { return quiz::termsToReview(*terms, test, q); };

    // The title as the window shows it, less the blank that separates it from the number.
    const std::string item = quiz::chapterListItems()[static_cast<std::size_t>(chapter - 1)];
    // chapterTitle takes the title out of the chapter list item, withoutPadding drops the filler
    // blanks, and substr(1) drops the single blank left in front of the title.
    const std::string title = quiz::withoutPadding(quiz::chapterTitle(item)).substr(1);

    if (call.json) {
        nlohmann::json questions = nlohmann::json::array();
        // The JSON and text branches walk the same questions, 1 to kQuestions, and within each the
        // answers 1 to kAnswers.
        for (int q = 1; q <= quiz::kQuestions; ++q) {
            nlohmann::json answers = nlohmann::json::array();
            for (int a = 1; a <= quiz::kAnswers; ++a) answers.push_back(quiz::withoutPadding(test.answer(q, a)));
            // The explanation is not passed through withoutPadding, unlike the question and answer
            // texts.
            nlohmann::json question = {{"text", quiz::withoutPadding(test.question(q))},
                                       {"answers", answers},
                                       {"right", test.rightAnswer(q)},
                                       {"explanation", test.explanation(q)}};
            // termsOf dereferences the optional, which is set whenever terms tests true, so the
            // key appears only with --terms.
            if (terms) question["terms"] = termsOf(q);
            questions.push_back(std::move(question));
        }
        call.printJson({{"chapter", chapter}, {"title", title}, {"questions", questions}});
        return kComputed;
    }
    // Text mode prints the chapter heading, then one block per question, each preceded by a blank
    // line.
    call.out << "CAPITULO " << chapter << '\n' << title << '\n';
    for (int q = 1; q <= quiz::kQuestions; ++q) {
        call.out << '\n' << "PREGUNTA " << q << '\n' << quiz::withoutPadding(test.question(q)) << '\n';
        // Each answer line is its number from 1, a blank and its text, so the numbers match the
        // right-answer line.
        for (int a = 1; a <= quiz::kAnswers; ++a)
            call.out << a << ' ' << quiz::withoutPadding(test.answer(q, a)) << '\n';
        // The explanation is given only in JSON; text mode prints just the number of the right
        // answer.
        call.out << quiz::kRightAnswerCaption << test.rightAnswer(q) << '\n';
        if (terms) call.out << quiz::glossaryLine(termsOf(q)) << '\n';
    }
    return kComputed;
}

}  // namespace

// The command's record: its name, its usage line, its help text and its entry point.
extern const Command quizCommand = {
    "quiz",
    "quiz CHAPTER [--terms]",
    "Escribe las diez preguntas del tema CHAPTER (1 a 22) del fichero de preguntas KUESTA.DAT:\n"
    "el número y el título del capítulo y, para cada pregunta, su texto, sus cuatro respuestas\n"
    "numeradas de 1 a 4 y el número de la respuesta correcta.\n\n"
    "Con --json: chapter, title y questions (diez objetos con text, answers (cuatro textos),\n"
    "right (1 a 4) y explanation, por qué la respuesta correcta lo es (\"\" si el fichero de\n"
    "explicaciones KUESTA.EXP no la tiene)); los textos van sin los blancos de relleno del fichero.\n\n"
    "Con --terms: tras cada pregunta, \"En el glosario: \" y los términos del glosario\n"
    "(glosario.dat) que nombra la respuesta correcta, o la pregunta si la respuesta no nombra\n"
    "ninguno, separados por \"; \" (\"ningún término\" si no hay), los mismos que muestra el\n"
    "repaso de las preguntas falladas; en JSON, terms en cada pregunta.",
    &run,
};

}  // namespace vendora::cli

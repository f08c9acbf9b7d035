// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli moodle: the question bank, the glossary and versions of an exercise in the formats
// Moodle imports, written on standard output.
#include "cli/Command.h"
#include "glossary/GlossaryFile.h"
#include "kit/MoodleExport.h"
#include "quiz/QuestionBank.h"

#include <numeric>

namespace vendora::cli {
namespace {

// Writes the question bank, the glossary or numbered versions of a kit exercise to standard output
// in Moodle's import formats. run rejects --json, takes the first argument as the part to export,
// removes it and hands the rest to questions, glossaryExport or cases. questions and
// glossaryExport read installed files and turn a non-empty error string from their readers into a
// FileError. cases only validates its options before casesCloze builds the text.
int questions(Invocation& call) {
    const std::optional<std::string> list = call.takeOption("--chapters");
    // xml is the default when --format is absent.
    const std::string format = call.takeOption("--format").value_or("xml");
    call.positionals(0);
    if (format != "xml" && format != "gift") throw UsageError("--format: «" + format + "» debe ser xml o gift");
    // Without --chapters every chapter is chosen: iota fills the list with 1, 2 and so on up to
    // kChapters.
    std::vector<int> chapters(quiz::kChapters);
    std::iota(chapters.begin(), chapters.end(), 1);
    if (list) {
        // An empty result from chapterSelection is a usage error. A valid list such as 1,3-5
        // replaces the full default list.
        const std::optional<std::vector<int>> chosen = kit::chapterSelection(*list);
        if (!chosen)
            throw UsageError("--chapters: «" + *list + "» debe ser una lista de temas del 1 al 22, como 1,3-5");
        chapters = *chosen;
    }
    const std::filesystem::path bank =
        call.installedFile(quiz::kBankFileName, "no se encuentra el fichero de preguntas");
    // readBankChapters reports failure through this string, so an empty string after the call
    // means the chapters were read.
    std::string error;
    const std::vector<kit::BankChapter> read = kit::readBankChapters(bank, chapters, error);
    if (!error.empty()) throw FileError(bank.string(), 0, error);
    call.out << (format == "xml" ? kit::questionsXml(read) : kit::questionsGift(read));
    return kComputed;
}

int glossaryExport(Invocation& call) {
    call.positionals(0);
    const std::filesystem::path path = call.installedFile(glossary::kGlossaryFileName, glossary::kGlossaryNotFound);
    std::string error;
    const std::vector<glossary::GlossaryEntry> entries = kit::readGlossaryEntries(path, error);
    if (!error.empty()) throw FileError(path.string(), 0, error);
    call.out << kit::glossaryXml(entries);
    return kComputed;
}

int cases(Invocation& call) {
    const std::optional<std::string> versionsText = call.takeOption("--versions");
    const std::optional<std::string> seedText = call.takeOption("--seed");
    const std::vector<std::string> args = call.positionals(1);
    const kit::KitExercise* exercise = kit::findKitExercise(args[0]);
    if (!exercise) throw UsageError("EXERCISE: «" + args[0] + "» debe ser " + kit::kitExerciseNames());
    if (!versionsText) throw UsageError("falta --versions N");
    const long long versions = parseWholeNumber(*versionsText, "--versions");
    // The count is limited to 1 through 1000, so the cast to int below cannot overflow.
    if (versions < 1 || versions > 1000)
        throw UsageError("--versions: «" + *versionsText + "» debe estar entre 1 y 1000");
    // The seed defaults to 1. The default passes the check below, so that error is reached only
    // when --seed was given, and dereferencing seedText there is valid.
    const long long seed = seedText ? parseWholeNumber(*seedText, "--seed") : 1;
    if (seed < 0) throw UsageError("--seed: «" + *seedText + "» debe ser un número entero mayor o igual que 0");
    // The seed is non-negative here, so converting it to an unsigned 64-bit value keeps its value.
    call.out << kit::casesCloze(*exercise, static_cast<int>(versions), static_cast<std::uint64_t>(seed));
    return kComputed;
}

int run(Invocation& call) {
    if (call.json) throw UsageError("moodle escribe XML o GIFT, no JSON");
    if (call.args.empty()) throw UsageError("falta qué exportar: questions, glossary o cases");
    const std::string what = call.args.front();
    // The subcommand word is removed first, so each handler reads only the arguments that follow
    // it.
    call.args.erase(call.args.begin());
    if (what == "questions") return questions(call);
    if (what == "glossary") return glossaryExport(call);
    if (what == "cases") return cases(call);
    throw UsageError("«" + what + "» debe ser questions, glossary o cases");
}

}  // namespace

extern const Command moodleCommand = {
    "moodle",
    "moodle questions [--chapters LIST] [--format xml|gift] | moodle glossary | moodle cases EXERCISE --versions N "
    "[--seed S]",
    "Para el profesor: el curso en los formatos que importa Moodle, en la salida estándar.\n\n"
    "  moodle questions   el banco de preguntas en XML de Moodle (o GIFT con --format gift): una\n"
    "                     categoría por capítulo («$course$/Vendora/Capítulo NN. TÍTULO») y sus\n"
    "                     preguntas de opción múltiple con una respuesta correcta (100 %), respuestas\n"
    "                     barajadas por la plataforma y la explicación como retroalimentación general;\n"
    "                     cada pregunta se llama CAPÍTULO.PREGUNTA (4.2). --chapters LIST elige los\n"
    "                     capítulos (como 1,3-5; por omisión, todos).\n"
    "  moodle glossary    el glosario en el formato de glosario de Moodle (concepto y definición;\n"
    "                     una entrada que solo dice «Véase X» pasa a ser un alias de X), para el\n"
    "                     enlace automático de términos.\n"
    "  moodle cases EXERCISE --versions N [--seed S]\n"
    "                     N versiones del ejercicio (las semillas S, S+1, ...; por omisión S = 1) como\n"
    "                     preguntas de respuestas anidadas (cloze) en una categoría: los datos en una\n"
    "                     tabla, las cifras de la clave como respuestas numéricas con su tolerancia y\n"
    "                     la solución como retroalimentación. La plataforma da una versión a cada\n"
    "                     alumno y la corrige.\n\n"
    "Los caracteres especiales de cada formato se escapan como indica su documentación.",
    &run,
};

}  // namespace vendora::cli

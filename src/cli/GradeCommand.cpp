// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli grade: the class's answers marked against the keys of their personal cases.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "core/ClassList.h"
#include "kit/Grading.h"

namespace vendora::cli {
namespace {

// Grades a class's answers for one kit exercise against the key table and prints the grades as CSV
// or JSON. run reads --key, --answers and --tolerance and checks the exercise name. It then reads
// both files through fileText, which turns a failed read into a FileError carrying the problem's
// line. readKeyTable and readAnswers parse those texts for the exercise, gradeAnswers combines
// them with the optional tolerance, and the result goes either to gradesJson or to gradesTable
// written with toCsv.
std::string fileText(const std::string& path) {
    const core::ReadResult<std::string> bytes = core::readFileBytes(path, core::kClassListLimits);
    if (!bytes) throw FileError(path, bytes.problem().line, bytes.problem().message);
    return *bytes;
}

// Builds one object per student. Each verdict in grade.columns is named by the graded column at
// the same position and written as the kVerdictTexts entry indexed by the verdict's numeric value.
// nota holds the mark only when the student presented, and kNotPresented otherwise. Ids that are
// not in the key are listed apart under unknown.
nlohmann::json gradesJson(const kit::Grades& grades) {
    nlohmann::json list = nlohmann::json::array();
    for (const kit::StudentGrade& grade : grades.students) {
        nlohmann::json columns = nlohmann::json::object();
        for (std::size_t c = 0; c < grade.columns.size(); ++c)
            columns[grades.gradedColumns[c]] = kit::kVerdictTexts[static_cast<std::size_t>(grade.columns[c])];
        list.push_back({{"id", grade.id},
                        {"nombre", grade.name},
                        {"nota", grade.presented ? nlohmann::json(grade.mark) : nlohmann::json(kit::kNotPresented)},
                        {"columns", columns}});
    }
    return {{"grades", list}, {"unknown", grades.unknown}};
}

int run(Invocation& call) {
    const std::optional<std::string> keyPath = call.takeOption("--key");
    const std::optional<std::string> answersPath = call.takeOption("--answers");
    const std::optional<std::string> toleranceText = call.takeOption("--tolerance");
    const std::vector<std::string> args = call.positionals(1);
    const kit::KitExercise* exercise = kit::findKitExercise(args[0]);
    if (!exercise) throw UsageError("EXERCISE: «" + args[0] + "» debe ser " + kit::kitExerciseNames());
    if (!keyPath) throw UsageError("falta --key claves.csv");
    if (!answersPath) throw UsageError("falta --answers RESPUESTAS.csv");
    // Stays empty when --tolerance is absent, and is passed to gradeAnswers that way.
    std::optional<double> tolerance;
    if (toleranceText) {
        const double percent = parseDecimal(*toleranceText, "--tolerance");
        // Written as a negated range test, so a NaN would also fail it.
        if (!(percent >= 0 && percent <= 100))
            throw UsageError("--tolerance: «" + *toleranceText + "» debe ser un porcentaje de 0 a 100");
        // The percentage becomes a fraction: 1.5 gives 0.015.
        tolerance = percent / 100;
    }

    // The key is read and checked before the answers, so a bad key is reported first even when the
    // answers file is also bad.
    const core::ReadResult<std::vector<kit::KeyRow>> key = kit::readKeyTable(*exercise, fileText(*keyPath));
    if (!key) throw FileError(*keyPath, key.problem().line, key.problem().message);
    const core::ReadResult<std::vector<kit::AnswerRow>> answers = kit::readAnswers(*exercise, fileText(*answersPath));
    if (!answers) throw FileError(*answersPath, answers.problem().line, answers.problem().message);

    const kit::Grades grades = kit::gradeAnswers(*exercise, *key, *answers, tolerance);
    if (call.json)
        call.printJson(gradesJson(grades));
    else
        call.out << core::toCsv(kit::gradesTable(grades));
    return kComputed;
}

}  // namespace

extern const Command gradeCommand = {
    "grade",
    "grade EXERCISE --key DIR/claves.csv --answers ANSWERS.csv [--tolerance PCT]",
    "Para el profesor: corrige las respuestas de la clase con la clave que escribió cases.\n\n"
    "  --key claves.csv        la clave de los casos personales\n"
    "  --answers ANSWERS.csv   las respuestas, como las guarda una hoja de cálculo: encabezado con\n"
    "                          «id» y cualquiera de las columnas de la clave, separado por «;» o «,»,\n"
    "                          con coma o punto decimal\n"
    "  --tolerance PCT         sustituye las tolerancias relativas (1 %, 0,5 %) por PCT %\n\n"
    "Escribe en la salida estándar un CSV (UTF-8 con marca de orden de bytes, «;»):\n"
    "id;nombre;nota; y una columna por cada columna corregida con bien, mal o falta. La nota es\n"
    "10 × aciertos / columnas corregidas, con un decimal. Un alumno de la clave sin respuestas\n"
    "tiene «no presentado»; un id que no está en la clave aparece al final con «no está en la\n"
    "clave». Las tolerancias de cada columna se describen en «vendora-cli cases --help».\n"
    "Con --json: grades (id, nombre, nota: un número o «no presentado», columns) y unknown.",
    &run,
};

}  // namespace vendora::cli

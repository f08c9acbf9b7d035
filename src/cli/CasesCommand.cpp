// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli cases: a personal case for every student of a class list, with its statement, its
// worked solution and the class's keys, through the teacher's kit.
#include "cli/Command.h"
#include "core/ClassList.h"
#include "kit/ClassCases.h"

namespace vendora::cli {
namespace {

// Turns the EXERCISE argument into the kit's exercise. When the lookup finds no exercise of that
// name, the result is a usage error (exit 2) whose message lists the accepted names given by
// kit::kitExerciseNames.
const kit::KitExercise& exerciseArgument(const std::string& name) {
    const kit::KitExercise* exercise = kit::findKitExercise(name);
    if (!exercise) throw UsageError("EXERCISE: «" + name + "» debe ser " + kit::kitExerciseNames());
    return *exercise;
}

// Reads --seed, which defaults to 1 when absent. parseWholeNumber rejects anything that is not a
// whole number, and the sign check rejects negatives, so the cast to an unsigned 64-bit value
// never wraps. For example, "--seed 42" gives 42, "--seed -3" is a usage error here, and "--seed
// 1.5" fails in parseWholeNumber.
std::uint64_t seedOption(Invocation& call) {
    // takeOption removes both the option and its value from call.args. This must happen before
    // positionals, which refuses any argument still starting with "--".
    const std::optional<std::string> text = call.takeOption("--seed");
    if (!text) return 1;
    const long long seed = parseWholeNumber(*text, "--seed");
    if (seed < 0) throw UsageError("--seed: «" + *text + "» debe ser un número entero mayor o igual que 0");
    return static_cast<std::uint64_t>(seed);
}

// Every option is taken before positionals(1), because positionals treats any leftover "--" token
// as an unknown option. The exercise name is checked before the presence of --students and --out,
// so a call with both faults reports the exercise first.
int run(Invocation& call) {
    const std::optional<std::string> students = call.takeOption("--students");
    const std::optional<std::string> out = call.takeOption("--out");
    const std::uint64_t seed = seedOption(call);
    // positionals throws unless exactly one argument remains, so args[0] below always exists.
    const std::vector<std::string> args = call.positionals(1);
    const kit::KitExercise& exercise = exerciseArgument(args[0]);
    // Both options are mandatory and have no default, so their absence is a usage error, not a
    // refusal.
    if (!students) throw UsageError("falta --students LISTA (la lista de la clase)");
    if (!out) throw UsageError("falta --out CARPETA");

    // The whole list is read and checked before anything is written.
    const core::ReadResult<core::ClassList> list = core::readClassList(*students);
    // A list that cannot be read becomes a FileError carrying the list's path and the problem's
    // line, such as "clase.csv:7: ...". runCommand turns it into exit status 2 before
    // writeClassCases is ever called.
    if (!list) throw FileError(*students, list.problem().line, list.problem().message);
    const kit::CasesRun result = kit::writeClassCases(exercise, *list, *out, seed);
    if (!result.error.empty()) throw FileError(*out, 0, result.error);

    // With --json, the counts reported by the kit go out as one object; otherwise they go out as
    // one Spanish summary line. The output folder is echoed as given.
    if (call.json)
        call.printJson({{"exercise", exercise.name},
                        {"seed", seed},
                        {"students", result.students},
                        {"files", result.files},
                        {"folder", *out}});
    else
        call.out << "Casos personales de " << exercise.title << ": " << result.students << " alumnos, " << result.files
                 << " ficheros en " << *out << '\n';
    // Exit status 0 is reached only after the list was read and every file was written without an
    // error string.
    return kComputed;
}

}  // namespace

// Registered as "cases". The help text is handed to printCommandHelp whenever any argument after
// the command name is --help or -h.
extern const Command casesCommand = {
    "cases",
    "cases EXERCISE --students LIST --out DIR [--seed N]",
    "Para el profesor: un caso personal para cada alumno de la lista de la clase. EXERCISE es\n"
    "demand, breakeven, sampling, crosstab, positioning, transport o mediaplan.\n\n"
    "  --students LIST  lista de la clase: fichero CSV en UTF-8 (se admite la marca de orden de\n"
    "                   bytes), separado por «;» o «,», cuya primera línea nombra las columnas; debe\n"
    "                   tener «id» y «nombre» (en cualquier orden; las demás se ignoran). Los id son\n"
    "                   únicos, de 1 a 40 letras, cifras, «-» o «_».\n"
    "  --out DIR        carpeta donde se escriben los ficheros (se crea si no existe)\n"
    "  --seed N         semilla de la clase (por omisión, 1)\n\n"
    "Para cada alumno se escriben en DIR:\n"
    "  ID.EXT             el fichero del caso en el formato del ejercicio (.dda, .tab, .pos, .tte,\n"
    "                     .plm), que abre la ventana del ejercicio; no lo hay en punto muerto ni en\n"
    "                     tamaño de la muestra\n"
    "  ID-enunciado.txt   qué hay que calcular, con los datos\n"
    "  ID-solucion.txt    la solución resuelta\n"
    "y para la clase claves.csv (UTF-8 con marca de orden de bytes, «;», coma decimal:\n"
    "id;nombre; y las columnas de la clave) y claves.json (exercise, seed, students: id, nombre,\n"
    "key).\n\n"
    "Columnas de la clave y tolerancia con que las corrige grade:\n"
    "  transport     coste_optimo                                   exacta\n"
    "  mediaplan     audiencia (miles de impactos), inversion       exactas\n"
    "  positioning   inercia_eje1, inercia_eje2 (% de la inercia)   ± 0,1\n"
    "  demand        mejor_modelo (0 a 7), a, b, sse                modelo exacto; las demás 1 %\n"
    "  breakeven     punto_muerto, margen_seguridad_pct, gao        ± 0,5 %\n"
    "  sampling      n                                              exacta\n"
    "  crosstab      fila, columna (no se corrigen), chi2, gl, p,   gl exacta; las demás 1 %\n"
    "                v_cramer                                       (p ± 0,005)\n\n"
    "El caso de un alumno depende solo del ejercicio, la semilla y su id: la misma orden da los\n"
    "mismos bytes en cualquier máquina, y añadir un alumno a la lista no cambia el caso de nadie.\n"
    "Cada caso se comprueba antes de escribirlo (transporte con una única solución óptima a la que\n"
    "se llega en uno o más pasos; plan de medios cuya relajación lineal es fraccionaria; mapa cuyos\n"
    "dos primeros ejes recogen al menos el 60 % de la inercia; demanda con un modelo claramente\n"
    "mejor; tabulación en la que la mitad de los alumnos, más o menos, tiene un par asociado).\n\n"
    "Una lista que no vale (sin columna id, un id repetido o no válido, una línea que no se puede\n"
    "leer) termina con estado 2 y el número de línea, sin escribir nada. Los ficheros de DIR con\n"
    "los mismos nombres se sustituyen de forma atómica; los demás no se tocan.\n"
    "Con --json: exercise, seed, students, files y folder.",
    &run,
};

}  // namespace vendora::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli segment: the profile of the segmentation sample and of the segment of the ticked
// categories, through the window's own engine.
#include "cli/Command.h"
#include "core/Trim.h"
#include "segmentation/Explanation.h"
#include "segmentation/ProfileText.h"
#include "segmentation/Segment.h"

#include <algorithm>

namespace vendora::cli {
namespace {

using namespace segmentation;

// "VAR:CAT", both counted from 1, the category within its variable's.
void tick(Selection& selection, const std::string& text) {
    // Only the first colon splits the text, so "2:3:4" leaves "3:4" as the category, which
    // parseWholeNumber then judges.
    const auto colon = text.find(':');
    if (colon == std::string::npos) throw UsageError("--tick: «" + text + "» no tiene la forma VARIABLE:CATEGORÍA");
    const long long variable = parseWholeNumber(text.substr(0, colon), "--tick " + text + ", variable");
    if (variable < 1 || variable > kVariableCount)
        throw UsageError("--tick " + text + ": la variable debe estar entre 1 y " + std::to_string(kVariableCount));
    // The category bound depends on the variable, so it is looked up only after the variable has
    // been found valid.
    const int categories = kVariables[variable - 1].categoryCount;
    const long long category = parseWholeNumber(text.substr(colon + 1), "--tick " + text + ", categoría");
    if (category < 1 || category > categories)
        throw UsageError("--tick " + text + ": la categoría de «" + std::string(kVariables[variable - 1].name) +
                         "» debe estar entre 1 y " + std::to_string(categories));
    // Both numbers become 0-based here: "3:2" marks category index 1 of variable index 2.
    selection[variable - 1].set(category - 1);
}

// Every "--tick VALUE" of the command line, in order, taken out of it: --tick is the one option
// meant to be repeated, so the shared takeOption, which refuses a repeat, cannot take it.
std::vector<std::string> takeTicks(Invocation& call) {
    std::vector<std::string> ticks;
    // The search restarts from the beginning after each erase, because the erase invalidates the
    // iterator; the ticks stay in command-line order, e.g. "--tick 1:2 --json --tick 3:1" yields
    // 1:2 then 3:1 and leaves --json.
    for (auto it = std::find(call.args.begin(), call.args.end(), "--tick"); it != call.args.end();
         it = std::find(call.args.begin(), call.args.end(), "--tick")) {
        // A --tick that is the last argument has no value.
        if (it + 1 == call.args.end()) throw UsageError("falta el valor de --tick");
        ticks.push_back(*(it + 1));
        // The option and its value are removed together, so neither is later seen as a positional
        // or as another option.
        call.args.erase(it, it + 2);
    }
    return ticks;
}

Sample sampleFrom(Invocation& call, const std::optional<std::string>& given) {
    std::filesystem::path path;
    // A --sample path is used as given; without one, the installed sample file is used.
    if (given) {
        path = *given;
    } else {
        path = call.installedFile(kSampleFileName, "la muestra no está instalada: no se encuentra el fichero");
    }
    auto sample = loadSample(path);
    // A load problem carries its line and message, reported against the sample's path.
    if (!sample) throw FileError(path.string(), sample.problem().line, sample.problem().message);
    return std::move(*sample);
}

nlohmann::json countsJson(const CategoryCounts& counts) {
    nlohmann::json variables = nlohmann::json::array();
    for (int v = 0; v < kVariableCount; ++v)
        variables.push_back(std::vector<int>(counts[v].begin(), counts[v].begin() + kVariables[v].categoryCount));
    return variables;
}

// For each variable, its test of the segment against the rest; null figures when there is none.
nlohmann::json testsJson(const SegmentTests& tests) {
    nlohmann::json out = nlohmann::json::array();
    for (const core::ChiSquareTest& test : tests) {
        // A test that was not computed still takes its variable's place in the array, with nulls.
        if (test.computed)
            out.push_back({{"chi2", test.chi2}, {"df", test.df}, {"p", test.p}});
        else
            out.push_back({{"chi2", nullptr}, {"df", nullptr}, {"p", nullptr}});
    }
    return out;
}

// The profile table as the window shows it, one category a line, Spanish separators; then the
// tests of the segment against the rest, one variable a line.
void printText(std::ostream& out, const Sample& sample, const Segment& segment, const SegmentTests& tests) {
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    // The sample rows and segment rows are walked with one index, so both lists are expected to be
    // in the same order and of the same length.
    const std::vector<ProfileRow> sampleRows = sampleProfile(sample.counts, separators);
    const std::vector<ProfileRow> segmentRows = segmentProfile(segment, separators);
    out << "Variables\tCategorías\tTotal muestra: Número\t%\tSegmento: Número\t%\n";
    for (std::size_t i = 0; i < sampleRows.size(); ++i) {
        const SegmentVariable& variable = kVariables[sampleRows[i].variable];
        // The row's code is 1-based, hence the - 1 when naming the category.
        out << variable.name << '\t' << variable.categories[sampleRows[i].code - 1] << '\t'
            << core::trimmedRight(sampleRows[i].count) << '\t' << core::trimmedRight(sampleRows[i].percent) << '\t'
            << core::trimmedRight(segmentRows[i].count) << '\t' << core::trimmedRight(segmentRows[i].percent) << '\n';
    }
    // The sample total is written as the fixed text "2.000", the sample size the help text gives;
    // only the segment's size is formatted.
    out << "TOTAL\t\t2.000\t\t" << segmentSizeText(segment.size, separators) << '\n';
    out << "Segmento frente al resto de la muestra\n";
    // tests holds one entry per variable, indexed as in kVariables.
    for (int v = 0; v < kVariableCount; ++v)
        out << kVariables[std::size_t(v)].name << '\t' << segmentTestText(tests[std::size_t(v)], separators) << '\n';
}

int run(Invocation& call) {
    // All options are taken first, so whatever arguments remain can all be read as VAR:CAT.
    const bool csv = call.takeCsv();
    const std::optional<std::string> samplePath = call.takeOption("--sample");
    const bool explain = call.takeFlag("--explain");
    // An empty selection marks nothing; the help text says the segment is then the whole sample.
    Selection selection{};
    for (const std::string& option : takeTicks(call)) tick(selection, option);
    // Bare VAR:CAT arguments count as ticks too, so "--tick 1:2 3:1" marks both categories.
    for (const std::string& more : call.positionals(call.args.size())) tick(selection, more);

    const Sample sample = sampleFrom(call, samplePath);
    const Segment segment = Segmentar(sample, selection);
    const SegmentTests tests = pruebasSegmento(sample, segment);
    // The conflict is checked only after the sample is loaded and the segment computed, so a bad
    // sample file is reported before it.
    if (csv && explain) throw UsageError("--explain no va con --csv: la tabla se guarda sin la explicación");
    core::Explanation explanation;
    if (explain) explanation = explicarSegmento(sample, selection, segment, tests, core::NumberSeparators::spanish());
    // CSV is chosen before JSON, so --csv wins when both are given.
    if (csv) {
        // The table receives both the segment and its tests, so the CSV holds the profile and the
        // tests together.
        call.printCsv(profileTable(sample.counts, &segment, &tests));
    } else if (call.json) {
        nlohmann::json object = {{"size", segment.size},
                                 {"sample", countsJson(sample.counts)},
                                 {"segment", countsJson(segment.counts)},
                                 {"tests", testsJson(tests)}};
        if (explain) object["explanation"] = explanation;
        call.printJson(object);
    } else {
        printText(call.out, sample, segment, tests);
        if (explain) call.printExplanation(explanation);
    }
    return kComputed;
}

}  // namespace

extern const Command segmentCommand = {
    "segment",
    "segment [--sample FILE] [--tick VAR:CAT ...] [--csv]",
    "Perfil de la muestra de 2.000 personas de la segmentación del mercado y del segmento que\n"
    "forman las categorías marcadas. Cada --tick VAR:CAT marca la categoría CAT (desde 1) de la\n"
    "variable VAR (desde 1): 1 Región, 2 Edad, 3 Sexo, 4 Clase Social, 5 Estudios, 6 Usa A,\n"
    "7 Posee B, 8 Posee C. Tras un --tick pueden seguir más VAR:CAT. Las categorías de una misma\n"
    "variable se combinan con «o» y las de variables distintas con «y»; sin ninguna marcada, el\n"
    "segmento es toda la muestra. Escribe, para cada categoría, el número de personas y el\n"
    "porcentaje en la muestra y en el segmento, y los totales, con separadores españoles; después,\n"
    "para cada variable, la prueba ji cuadrado del segmento frente al resto de la muestra, con el\n"
    "aviso de la tabulación cruzada cuando sus frecuencias esperadas son demasiado pequeñas.\n\n"
    "Opciones:\n"
    "  --sample FILE      la muestra (por omisión, el SEG.DAT instalado)\n"
    "  --explain          explica el resultado en palabras: el tamaño del segmento y, para cada\n"
    "                     variable, si difiere del resto y en qué categorías (tras «Explicación:»;\n"
    "                     con --json, la lista explanation)\n"
    "  --json             un objeto JSON: size (personas del segmento), sample y segment (para\n"
    "                     cada variable, los recuentos de sus categorías en orden) y tests (para\n"
    "                     cada variable, chi2, df y p de la prueba del segmento frente al resto\n"
    "                     de la muestra; null cuando no hay prueba)\n"
    "  --csv              la tabla del perfil y las pruebas en CSV, byte a byte el fichero que\n"
    "                     guarda «Guardar CSV» de la ventana tras calcular el segmento (separador\n"
    "                     «;», coma decimal, sin separador de miles, UTF-8 con marca de orden\n"
    "                     de bytes)\n\n"
    "Una muestra que falta, con menos de 2.000 líneas, con una línea de menos de 8 caracteres o\n"
    "con un código fuera de 1 a 6 termina con estado 2 y un mensaje que nombra el fichero y la línea.",
    &run,
};

}  // namespace vendora::cli

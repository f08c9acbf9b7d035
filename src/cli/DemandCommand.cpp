// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli demand: fits one of the eight demand models to the pairs of a .dda file, through
// the window's own engine and file reader.
#include "cli/Command.h"
#include "core/NumberText.h"
#include "core/TextTable.h"
#include "core/Trim.h"
#include "demand/DemandComparison.h"
#include "demand/DemandFile.h"
#include "demand/Explanation.h"
#include "demand/DemandModel.h"
#include "demand/DemandTables.h"

#include <fstream>

namespace vendora::cli {
namespace {

using namespace vendora::demand;

// `model` is -1 for the comparison, which is of no one model. `explanation`, with --explain only,
// says why the data cannot be fitted.
int refuse(Invocation& call, int model, const std::string& text,
           const std::optional<core::Explanation>& explanation = std::nullopt) {
    // The JSON refusal carries the model number only for a single-model run. The comparison,
    // passed as -1, gets only the refusal text.
    if (call.json) {
        nlohmann::json object = {{"refusal", text}};
        if (model >= 0) object = {{"model", model}, {"refusal", text}};
        if (explanation) object["explanation"] = *explanation;
        call.printJson(object);
    } else {
        call.out << text << '\n';
        if (explanation) call.printExplanation(*explanation);
    }
    return kRefused;
}

// The explanation of the result written (or refused), with --explain.
std::optional<core::Explanation> explanationOf(bool explain, const DemandCase& demandCase,
                                               const std::vector<Observacion>& pairs, double potential,
                                               const ResultadoEstimacion* chosen) {
    // The explanation is built only with --explain. It always runs a full comparison of the
    // models, even for a single model, because it speaks about which model fits best.
    if (!explain) return std::nullopt;
    // The one --potential is given to each of the three models that use a market potential (5, 6
    // and 7).
    const ComparacionModelos comparison = compararModelos(pairs, {potential, potential, potential});
    return explicarDemanda(comparison, chosen, demandCase.instrument, demandCase.name,
                           core::NumberSeparators::spanish());
}

// Every model fitted to the file's pairs, models 5 to 7 with the one potential given.
int compare(Invocation& call, const std::vector<Observacion>& pairs, double potential, bool csv,
            const std::optional<core::Explanation>& explanation) {
    // The comparison is recomputed here rather than taken from explanationOf, which may not have
    // run at all.
    const ComparacionModelos comparison = compararModelos(pairs, {potential, potential, potential});
    if (csv) {
        call.printCsv(tablaComparacion(comparison));
    } else if (call.json) {
        nlohmann::json models = nlohmann::json::array();
        // Models are numbered 0 to kModelCount - 1 in JSON, while the window's comparison shows
        // them numbered from 1.
        for (int model = 0; model < kModelCount; ++model) {
            const ModeloComparado& entry = comparison.modelos[std::size_t(model)];
            const ResultadoEstimacion& fit = entry.resultado;
            nlohmann::json object = {
                {"model", model}, {"name", nombreModelo(model)}, {"function", funcionModelo(model)}};
            // A model that cannot be fitted carries only its refusal reason. Fitted ones get
            // coefficients, R2, SSE and the best mark, with c only for the quadratic model.
            if (!fit.ok()) {
                object["refusal"] = fit.rechazo;
            } else {
                object["a"] = fit.a;
                object["b"] = fit.b;
                if (model == kCuadratica) object["c"] = fit.c;
                object["r2"] = fit.r2;
                object["sse"] = entry.sse;
                object["best"] = entry.mejor;
            }
            models.push_back(std::move(object));
        }
        nlohmann::json object = {
            {"models", std::move(models)},
            {"best", comparison.mejor < 0 ? nlohmann::json(nullptr) : nlohmann::json(comparison.mejor)}};
        if (explanation) object["explanation"] = *explanation;
        call.printJson(object);
    } else {
        call.out << core::toTabSeparated(tablaComparacion(comparison));
        if (explanation) call.printExplanation(*explanation);
    }
    // Data that no model fits is the window's refusal too.
    return comparison.mejor < 0 ? kRefused : kComputed;
}

int run(Invocation& call) {
    // All flags and options are taken before positionals(1), which refuses any leftover option.
    const bool comparing = call.takeFlag("--compare");
    const bool csv = call.takeCsv();
    const bool explain = call.takeFlag("--explain");
    if (csv && explain) throw UsageError("--explain no va con --csv: la tabla se guarda sin la explicación");
    const std::optional<std::string> modelText = call.takeOption("--model");
    const std::optional<std::string> potentialText = call.takeOption("--potential");
    const std::vector<std::string> args = call.positionals(1);
    // --compare and --model exclude each other. Without --compare, --model is required.
    if (comparing && modelText) throw UsageError("--compare compara los ocho modelos: sobra --model");
    int model = -1;
    if (!comparing) {
        if (!modelText) throw UsageError("falta --model N, el modelo de demanda (0 a 7)");
        const long long modelNumber = parseWholeNumber(*modelText, "--model");
        // Only 0 to kModelCount - 1 is accepted. For example, "--model 8" and "--model -1" are
        // both usage errors.
        if (modelNumber < 0 || modelNumber >= kModelCount)
            throw UsageError("--model: «" + *modelText + "» debe ser un modelo de 0 a 7");
        model = static_cast<int>(modelNumber);
    }
    // A missing --potential means 0. parseDecimal refuses non-finite text such as "inf".
    const double potential = potentialText ? parseDecimal(*potentialText, "--potential") : 0;

    const std::string& file = args[0];
    // Only a regular file within the format's size is read (never a FIFO or /dev/zero).
    const core::ReadResult<DemandCase> read = readDemandFile(std::filesystem::path(file));
    // A read failure is exit 2. The path in the message goes through core::quoteExcerpt(file, 200)
    // rather than appearing verbatim.
    if (!read) throw FileError(core::quoteExcerpt(file, 200), read.problem().line, read.problem().message);
    const DemandCase& demandCase = *read;

    // The window does nothing without observations; here that is said.
    if (demandCase.rows.empty()) return refuse(call, model, "El fichero no tiene observaciones");
    const std::optional<std::vector<Observacion>> pairs = observacionesDeTabla(demandCase.rows);
    // Rows that do not yield usable pairs give the shared missing-data message as a refusal.
    if (!pairs) return refuse(call, model, kMensajeFaltanDatos);
    if (comparing)
        return compare(call, *pairs, potential, csv, explanationOf(explain, demandCase, *pairs, potential, nullptr));

    const ResultadoEstimacion result = EstimarDemanda({model, *pairs, potential});
    const std::optional<core::Explanation> explanation =
        explanationOf(explain, demandCase, *pairs, potential, &result);
    if (!result.ok()) return refuse(call, model, result.rechazo, explanation);
    if (csv) {
        // The observation table as the window saves it under the estimation option.
        call.printCsv(tablaDemanda(demandCase, false, result));
        return kComputed;
    }

    if (call.json) {
        // The JSON keeps full-precision numbers. c appears only for the quadratic model, mirroring
        // the comparison's JSON.
        nlohmann::json object = {{"model", model}, {"title", result.titulo}, {"a", result.a}, {"b", result.b}};
        if (model == kCuadratica) object["c"] = result.c;
        object["r2"] = result.r2;
        object["x"] = result.x;
        object["estimates"] = result.e;
        // The JSON summary line uses core::NumberSeparators::c(), unlike the text output below,
        // which uses the Spanish separators.
        object["summary"] = TextoCoeficientes(result, core::NumberSeparators::c());
        if (explanation) object["explanation"] = *explanation;
        call.printJson(object);
        return kComputed;
    }

    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    call.out << result.titulo << '\n' << TextoCoeficientes(result, separators) << '\n';
    call.out << encabezadoVariable(demandCase) << "\tDemanda real (Q)\t" << kEncabezadoEstimada << '\n';
    const std::vector<DemandRow>& rows = demandCase.rows;
    // Each line prints the row's X and Q text as read, trimmed, next to the estimate at the
    // matching pair's x. The indexing relies on observacionesDeTabla giving one pair for each row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        call.out << core::trimmed(rows[i].x) << '\t' << core::trimmed(rows[i].q) << '\t'
                 << textoEstimacion(result, (*pairs)[i].x, separators) << '\n';
    if (explanation) call.printExplanation(*explanation);
    return kComputed;
}

}  // namespace

// Registered as "demand". Its help text is printed when any argument after the command name is
// --help or -h.
extern const Command demandCommand = {
    "demand",
    "demand FILE.dda --model N [--potential P] | --compare [--potential P] [--csv]",
    "Estima la función de demanda N con las observaciones (X, Q) de un fichero de demanda (.dda):\n"
    "  0 lineal, 1 cuadrática, 2 logarítmica, 3 de potencia, 4 exponencial,\n"
    "  5 exponencial modificada, 6 logística, 7 de Gompertz.\n"
    "Escribe el título de la función, la línea de coeficientes de la gráfica (con separadores\n"
    "españoles) y la tabla de datos con la demanda estimada de cada fila.\n\n"
    "Opciones:\n"
    "  --model N       el modelo, de 0 a 7 (obligatoria)\n"
    "  --potential P   el potencial del mercado de los modelos 5, 6 y 7 (0 si falta)\n"
    "  --compare       en lugar de --model: los ocho modelos con los mismos datos, numerados del\n"
    "                  1 al 8 como en la ventana «Comparar modelos» (el modelo N de --model es\n"
    "                  el N + 1), cada uno con sus coeficientes, su R2 y la suma de cuadrados de\n"
    "                  los errores sobre Q (la que compara modelos); el mejor, el de menor suma,\n"
    "                  lleva «Mejor ajuste» y el que no se puede estimar, su motivo (sin\n"
    "                  --potential, los modelos 5, 6 y 7: «Falta el potencial del mercado»).\n"
    "                  Con --json: models (model, de 0 a 7, name, function, a, b, c, r2, sse,\n"
    "                  best o refusal) y best (el número de 0 a 7 o null)\n"
    "  --csv           la tabla en CSV, byte a byte el fichero que guarda la ventana: con --model,\n"
    "                  la tabla de datos con la demanda estimada («Guardar tabla como CSV...»);\n"
    "                  con --compare, la comparación («Guardar CSV»). Separador «;», coma\n"
    "                  decimal, sin separador de miles, UTF-8 con marca de orden de bytes\n"
    "  --explain       explica el resultado en palabras: el modelo que mejor se ajusta según la\n"
    "                  suma de cuadrados de los errores y por qué no lo decide R2, la función\n"
    "                  leída para estos datos, la elasticidad en el precio medio (o el cambio de Q\n"
    "                  por unidad de X) y la cautela fuera de los datos (tras «Explicación:»; con\n"
    "                  --json, la lista explanation)\n"
    "  --json          un objeto JSON: model, title, a, b, c (solo la cuadrática), r2, x y\n"
    "                  estimates (en orden creciente de X) y summary (la línea de coeficientes)\n\n"
    "Un caso que la ventana rechaza termina con estado 1 y su mensaje; un fichero que no se\n"
    "puede leer o está mal formado, con estado 2.",
    &run,
};

}  // namespace vendora::cli

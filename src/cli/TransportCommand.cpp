// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli transport: presses "CONTINUAR" on each case file until the optimal solution is shown,
// through the window's own solver.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "transport/Calcular.h"
#include "transport/Explanation.h"
#include "transport/StartingSolution.h"
#include "transport/TransportFile.h"

#include <algorithm>
#include <functional>

namespace vendora::cli {
namespace {

using transport::Cell;
using transport::StepResult;
using transport::TransportCase;

// Press limit for each file when --max-steps is not given; run replaces it with the parsed option,
// which must be at least 1.
constexpr long long kDefaultMaxSteps = 100;

// A cell becomes the two-element array [origin, destination], the form used both for the entering
// cell and for each cell of the loop.
nlohmann::json cellJson(const Cell& cell) {
    return nlohmann::json::array({cell.origin, cell.destination});
}

// Only the first c.origins rows and c.destinations columns go out, so the JSON grid always has the
// case's shape, one array per origin.
nlohmann::json tableJson(const TransportCase& c, const transport::Table& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < c.origins; ++i) {
        nlohmann::json row = nlohmann::json::array();
        for (int j = 0; j < c.destinations; ++j) row.push_back(table[i][j]);
        rows.push_back(row);
    }
    return rows;
}

// The JSON of one press: entering and theta become null when the step has none, and loop is an
// empty array when the step has no loop.
nlohmann::json stepJson(const TransportCase& c, const StepResult& step) {
    nlohmann::json loop = nlohmann::json::array();
    for (const Cell& cell : step.loop) loop.push_back(cellJson(cell));
    return {{"solution", step.solutionNumber},
            {"cost", step.cost},
            {"allocation", tableJson(c, step.allocation)},
            {"indices", tableJson(c, step.indices)},
            {"message", step.message},
            {"entering", step.entering ? cellJson(*step.entering) : nlohmann::json()},
            {"theta", step.theta ? nlohmann::json(*step.theta) : nlohmann::json()},
            {"loop", loop}};
}

// The figures the work window shows after a press: heading, total cost, the grid's allocation
// captions row by row (tab-separated, an empty cell empty) and the message line.
void printStep(std::ostream& out, const TransportCase& c, const StepResult& step) {
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    out << step.heading << '\n' << core::plainNumber(step.cost, separators) << '\n';
    for (int i = 0; i < c.origins; ++i) {
        for (int j = 0; j < c.destinations; ++j)
            out << (j > 0 ? "\t" : "") << transport::allocationCaption(step.allocation[i][j], separators);
        out << '\n';
    }
    out << step.message << '\n';
}

// Status starts at kComputed and is raised to kRefused or kUsage; json collects the object printed
// for this file under --json.
struct FileRun {
    int status = kComputed;
    nlohmann::json json = nlohmann::json::object();
};

// Reads one file, then presses Calcular until a step is optimal or maxSteps presses are done. With
// a single file a read failure is thrown to the caller. With several files it is written to
// call.err, recorded under "error", and the caller goes on with the next file. In text mode each
// step is printed as it is computed.
FileRun runFile(Invocation& call, const std::string& file, long long maxSteps, transport::StartMethod start,
                bool several, bool explain) {
    FileRun run;
    // The "file" key appears only with several files, so a single file's object matches the help's
    // description.
    if (several) run.json["file"] = file;
    const core::ReadResult<transport::TransportFile> read = core::readFile<transport::TransportFile>(
        file, [](std::istream& in) { return transport::readTransportFile(in); });
    if (!read.ok()) {
        const FileError error(file, read.problem().line, read.problem().message);
        if (!several) throw error;
        call.err << "vendora-cli transport: " << error.what() << '\n';
        run.status = kUsage;
        run.json["error"] = core::describeProblem(file, read.problem());
        return run;
    }
    // Every press below hands this same case value to Calcular.
    TransportCase c = read->transportCase;
    if (several && !call.json) call.out << file << '\n';

    // Marks the run refused, records and, in text mode, prints the text, then returns a copy of
    // run as it stands; because run is captured by reference, later changes still reach the
    // caller's run.
    const auto refuse = [&](const std::string& text) {
        run.status = kRefused;
        run.json["refusal"] = text;
        if (!call.json) call.out << text << '\n';
        return run;
    };
    // An incomplete case is refused before any press, so its object has no "steps" or "optimal".
    if (const std::optional<std::string> incomplete = transport::completenessRefusal(c)) return refuse(*incomplete);

    nlohmann::json steps = nlohmann::json::array();
    std::vector<StepResult> shown;
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    // The explanation of the steps shown, after them (also when a later press was refused).
    const auto explainShown = [&] {
        if (!explain) return;
        const core::Explanation explanation = transport::explainSteps(c, shown, separators);
        if (call.json)
            run.json["explanation"] = explanation;
        else
            call.printExplanation(explanation);
    };
    bool optimal = false;
    // With --max-steps 1 only the first solution is shown, and "optimal" stays false unless that
    // first solution is already optimal.
    for (long long press = 0; press < maxSteps && !optimal; ++press) {
        const StepResult step = transport::Calcular(c, core::NumberSeparators::spanish(), start);
        // A refused press keeps the steps already shown, sets optimal false, and still explains
        // the shown steps after the refusal text.
        if (step.refusal) {
            run.json["steps"] = steps;
            run.json["optimal"] = false;
            // The returned copy is dropped; the explanation is added to run afterwards and run
            // itself is returned.
            refuse(*step.refusal);
            explainShown();
            return run;
        }
        optimal = step.optimal;
        steps.push_back(stepJson(c, step));
        // The per-step explanation lives only in the step's JSON; text mode prints just the
        // combined explanation at the end.
        if (explain) steps.back()["explanation"] = transport::explainStep(c, step, separators);
        if (!call.json) printStep(call.out, c, step);
        shown.push_back(step);
    }
    run.json["steps"] = steps;
    run.json["optimal"] = optimal;
    explainShown();
    return run;
}

int run(Invocation& call) {
    long long maxSteps = kDefaultMaxSteps;
    if (const std::optional<std::string> text = call.takeOption("--max-steps")) {
        maxSteps = parseWholeNumber(*text, "--max-steps");
        if (maxSteps < 1) throw UsageError("--max-steps: «" + *text + "» debe ser un número entero mayor que 0");
    }
    transport::StartMethod start = transport::StartMethod::NorthWest;
    if (const std::optional<std::string> text = call.takeOption("--start")) {
        const std::optional<transport::StartMethod> method = transport::startMethodFromOption(*text);
        if (!method) throw UsageError("--start: «" + *text + "» debe ser nw, mincost o vogel");
        start = *method;
    }
    const bool explain = call.takeFlag("--explain");
    // The known options have already been taken out, so any argument left that starts with "--" is
    // unknown; "-" or "-x" passes through as a file name.
    for (const std::string& arg : call.args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') throw UsageError("opción desconocida: " + arg);
    if (call.args.empty()) throw UsageError("falta el fichero .tte");

    const bool several = call.args.size() > 1;
    int status = kComputed;
    for (const std::string& file : call.args) {
        const FileRun fileRun = runFile(call, file, maxSteps, start, several, explain);
        // The exit status is the worst of all files, which relies on kComputed < kRefused <
        // kUsage; one refused file (1) and one unreadable file (2) give 2.
        status = std::max(status, fileRun.status);
        // Under --json each file's object is printed as soon as that file is done, including after
        // a refusal or a read error.
        if (call.json) call.printJson(fileRun.json);
    }
    return status;
}

}  // namespace

extern const Command transportCommand = {
    "transport",
    "transport FILE.tte [FILE ...] [--max-steps K] [--start nw|mincost|vogel] [--explain]",
    "Resuelve paso a paso el problema de transporte de cada fichero .tte: pulsa CONTINUAR desde la\n"
    "primera solución (la de la esquina noroeste si no se indica otra) hasta que se muestra la\n"
    "solución óptima, o K veces (100 si no se indica). Por cada pulsación escribe el título de la\n"
    "solución, el coste total, las asignaciones de la rejilla (una fila por origen) y el mensaje.\n\n"
    "Opciones:\n"
    "  --max-steps K   número máximo de pulsaciones\n"
    "  --start M       método de la primera solución: nw (esquina noroeste, el de siempre),\n"
    "                  mincost (coste mínimo) o vogel (aproximación de Vogel)\n"
    "  --explain       explica en palabras cada paso: cómo se hizo la primera solución, los\n"
    "                  índices de mejora con sus circuitos, la casilla que entra, θ, la que\n"
    "                  sale y el cambio de coste, y por qué la última solución es óptima\n"
    "  --json          un objeto JSON por fichero: steps (solution, cost, allocation, indices,\n"
    "                  message, entering, theta, loop) y optimal; con varios ficheros, uno por\n"
    "                  línea, con file; con --explain, explanation (lista de párrafos) en\n"
    "                  el objeto y en cada paso\n\n"
    "Un caso incompleto (una cantidad que no es mayor que 0, un coste sin indicar) o con la\n"
    "cantidad demandada distinta de la ofrecida termina con estado 1 y su mensaje. Un fichero que\n"
    "no se puede leer termina con estado 2; con varios ficheros se sigue con los demás y el estado\n"
    "es el mayor de todos.",
    &run,
};

}  // namespace vendora::cli

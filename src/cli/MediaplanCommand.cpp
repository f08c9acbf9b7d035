// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli mediaplan: presses "&PROCESAR" on each .plm file given, through the window's own
// file reader and solver. Several files give one result each, in the order given.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "mediaplan/Explanation.h"
#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"

#include <algorithm>

namespace vendora::cli {
namespace {

using namespace vendora::mediaplan;

// Solves each .plm media plan named on the command line and prints, per file, the window's
// messages and solution columns or one JSON object. run takes --trace and --explain, rejects any
// other argument starting with two dashes, then calls runFile once per file. runFile reads the
// file with readPlanFile, builds the solver input with planInput, solves it with solveMediaPlan
// and, when asked, adds explainPlan's explanation. resultJson and addTrace build the JSON form,
// and printTexts builds the text form. Each file yields a status, and the run returns the largest.
nlohmann::json optionalList(const std::vector<std::optional<double>>& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::optional<double>& value : values) list.push_back(value ? nlohmann::json(*value) : nlohmann::json());
    return list;
}

// What --trace adds: the relaxation, each cut (which replaces the count of cuts by their list),
// the branch and bound when it was used, and the shadow prices of the final relaxation.
void addTrace(nlohmann::json& object, const MediaPlanResult& result) {
    const PlanTrace& trace = result.trace;
    // An unsolved trace adds nothing, so the count of cuts that resultJson stored stays in place.
    if (!trace.solved) return;
    object["relaxation"] = {{"values", trace.relaxationValues}, {"audience", trace.relaxationAudience}};
    nlohmann::json cuts = nlohmann::json::array();
    for (const CutTrace& cut : trace.cuts)
        cuts.push_back({{"inequality", cut.inequality},
                        {"coefficients", cut.coefficients},
                        {"sense", cut.atMost ? "<=" : ">="},
                        {"bound", cut.bound},
                        {"audience", cut.audience},
                        {"values", cut.values}});
    // Overwrites the count that resultJson stored under cuts with the list of cut details.
    object["cuts"] = cuts;
    // This is null when branch and bound was not used, and an object with the node count when it
    // was.
    object["branch_and_bound"] =
        trace.branchAndBound ? nlohmann::json{{"nodes", trace.branchAndBoundNodes}} : nlohmann::json();
    // The maximum and minimum prices go through optionalList, so an empty entry for a medium
    // appears as null.
    object["shadow_prices"] = {{"budget", trace.budgetPrice},
                               {"maximum", optionalList(trace.maximumPrices)},
                               {"minimum", optionalList(trace.minimumPrices)},
                               {"final_audience", trace.finalAudience}};
}

nlohmann::json resultJson(const MediaPlanResult& result, bool trace) {
    // messages and the cut count are set before the refusal check, so both appear for refused and
    // solved plans alike.
    nlohmann::json object = {{"messages", result.messages}, {"cuts", result.cuts}};
    if (trace) addTrace(object, result);
    if (!result.written) {
        // The refusal is the last message. With no messages it is an empty string rather than a
        // missing key.
        object["refusal"] = result.messages.empty() ? std::string() : result.messages.back();
        return object;
    }
    object["proven_optimal"] = result.provenOptimal;
    object["values"] = result.values;
    object["insertions"] = result.insertions;
    object["investment"] = result.investment;
    object["impacts"] = result.impacts;
    object["total_investment"] = result.totalInvestment;
    object["total_impacts"] = result.totalImpacts;
    return object;
}

// The window's texts: the messages shown, then the solution columns as the window writes them.
void printTexts(std::ostream& out, const MediaPlanResult& result) {
    for (const std::string& message : result.messages) out << message << '\n';
    // A plan that was not written prints only its messages, with no solution table.
    if (!result.written) return;
    const SolutionTexts texts = solutionTexts(result, core::NumberSeparators::spanish());
    out << "Medio\tInversión (euros)\tNº de inserciones\tNº de impactos (miles)\n";
    // Media are numbered from 1, and each row joins the four columns with tabs.
    for (std::size_t i = 0; i < texts.insertions.size(); ++i)
        out << i + 1 << '\t' << texts.investment[i] << '\t' << texts.insertions[i] << '\t' << texts.impacts[i] << '\n';
    // The TOTAL row leaves the insertions column empty, hence the two tabs in a row.
    out << "TOTAL\t" << texts.totalInvestment << "\t\t" << texts.totalImpacts << '\n';
}

int runFile(Invocation& call, const std::string& file, bool several, bool trace, bool explain) {
    const core::ReadResult<PlanCase> plan = core::readFile<PlanCase>(file, &readPlanFile);
    // An unreadable or malformed file is reported on the error stream and gives kUsage, but run
    // still goes on with the remaining files.
    if (!plan) {
        call.err << "vendora-cli mediaplan: " << core::describeProblem(file, plan.problem()) << '\n';
        return kUsage;
    }
    const MediaPlanInput input = planInput(*plan);
    const MediaPlanResult result = solveMediaPlan(input);
    // The explanation is computed only with --explain. Otherwise an empty one is built and never
    // output.
    const core::Explanation explanation =
        explain ? explainPlan(input, result, core::NumberSeparators::spanish()) : core::Explanation();
    if (call.json) {
        nlohmann::json object = resultJson(result, trace);
        // With several files, each object names its file, and in text form the quoted file name
        // heads that file's results.
        if (several) object["file"] = file;
        if (explain) object["explanation"] = explanation;
        call.printJson(object);
    } else {
        if (several) call.out << "«" << file << "»\n";
        printTexts(call.out, result);
        if (trace) call.out << '\n' << processReport(input, result, core::NumberSeparators::spanish());
        if (explain) call.printExplanation(explanation);
    }
    // A plan the solver did not write counts as refused.
    return result.written ? kComputed : kRefused;
}

int run(Invocation& call) {
    const bool trace = call.takeFlag("--trace");
    const bool explain = call.takeFlag("--explain");
    // The known flags were taken out first, so any argument still starting with two dashes is
    // unknown. A lone "-" or an argument with one dash stays a file name.
    for (const std::string& arg : call.args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') throw UsageError("opción desconocida: " + arg);
    if (call.args.empty()) throw UsageError("falta el fichero del plan de medios (.plm)");
    const bool several = call.args.size() > 1;
    int status = kComputed;
    // The help text gives the statuses as 0 calculated, 1 refused and 2 usage or file error.
    // Keeping the largest therefore returns the worst outcome over all files.
    for (const std::string& file : call.args) status = std::max(status, runFile(call, file, several, trace, explain));
    return status;
}

}  // namespace

extern const Command mediaplanCommand = {
    "mediaplan",
    "mediaplan FILE.plm [FILE ...] [--trace] [--explain]",
    "Resuelve el plan de medios de cada fichero (.plm) como el botón «PROCESAR»: el número de\n"
    "inserciones de cada medio que da la mayor audiencia dentro del presupuesto y de los mínimos y\n"
    "máximos, por programación lineal entera (símplex y cortes de Gomory).\n"
    "Escribe los mensajes que muestra la ventana y las columnas de soluciones (inversión, número de\n"
    "inserciones e impactos de cada medio, y los totales) con separadores españoles.\n\n"
    "Opciones:\n"
    "  --trace  además, el proceso: la solución del problema lineal y su audiencia, cada corte de\n"
    "           Gomory (su desigualdad y la audiencia del nuevo problema lineal), la ramificación y\n"
    "           acotación si hizo falta, y el valor de un euro más de presupuesto y de una inserción\n"
    "           más en los máximos y mínimos (precios sombra), como «Ver el proceso»\n"
    "  --explain  explica después el plan en palabras: por qué no vale el del problema lineal,\n"
    "           de qué fila sale cada corte y qué solución deja fuera, la ramificación si hizo\n"
    "           falta y qué significa cada precio sombra en euros e impactos\n"
    "  --json   un objeto JSON por fichero, uno por línea: messages, values (x(i) sin redondear),\n"
    "           insertions, investment, impacts, total_investment, total_impacts, proven_optimal y\n"
    "           cuts (cortes hechos); con varios ficheros, también file. Con --trace, además\n"
    "           relaxation (values, audience), cuts como lista (inequality, coefficients, sense,\n"
    "           bound, audience, values), branch_and_bound (nodes, o null) y shadow_prices (budget,\n"
    "           maximum y minimum por medio, null sin límite, final_audience). Con --explain,\n"
    "           explanation (lista de párrafos)\n\n"
    "El presupuesto no puede superar 1.000.000.000.000 euros. Un cálculo que tarda más de 5\n"
    "segundos se detiene con el mejor plan entero encontrado y lo dice (proven_optimal false).\n"
    "Un plan que la ventana rechaza termina con estado 1 y su mensaje (refusal en JSON); un\n"
    "fichero que no se puede leer o está mal formado, con estado 2. Con varios ficheros, el\n"
    "estado es el mayor de todos.",
    &run,
};

}  // namespace vendora::cli

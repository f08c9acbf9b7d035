// vendora-cli mediaplan: presses "&PROCESAR" on each .plm file given, through the window's own
// file reader and solver. Several files give one result each, in the order given.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"

#include <algorithm>

namespace vendora::cli {
namespace {

using namespace vendora::mediaplan;

nlohmann::json resultJson(const MediaPlanResult& result) {
    nlohmann::json object = {{"messages", result.messages}, {"cuts", result.cuts}};
    if (!result.written) {
        object["refusal"] = result.messages.empty() ? std::string() : result.messages.back();
        return object;
    }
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
    if (!result.written) return;
    const SolutionTexts texts = solutionTexts(result, core::NumberSeparators::spanish());
    out << "Medio\tInversión (euros)\tNº de inserciones\tNº de impactos (miles)\n";
    for (std::size_t i = 0; i < texts.insertions.size(); ++i)
        out << i + 1 << '\t' << texts.investment[i] << '\t' << texts.insertions[i] << '\t' << texts.impacts[i] << '\n';
    out << "TOTAL\t" << texts.totalInvestment << "\t\t" << texts.totalImpacts << '\n';
}

int runFile(Invocation& call, const std::string& file, bool several) {
    const core::ReadResult<PlanCase> plan = core::readFile<PlanCase>(file, &readPlanFile);
    if (!plan) {
        call.err << "vendora-cli mediaplan: " << core::describeProblem(file, plan.problem()) << '\n';
        return kUsage;
    }
    const MediaPlanResult result = solveMediaPlan(planInput(*plan));
    if (call.json) {
        nlohmann::json object = resultJson(result);
        if (several) object["file"] = file;
        call.printJson(object);
    } else {
        if (several) call.out << "«" << file << "»\n";
        printTexts(call.out, result);
    }
    return result.written ? kComputed : kRefused;
}

int run(Invocation& call) {
    for (const std::string& arg : call.args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') throw UsageError("opción desconocida: " + arg);
    if (call.args.empty()) throw UsageError("falta el fichero del plan de medios (.plm)");
    const bool several = call.args.size() > 1;
    int status = kComputed;
    for (const std::string& file : call.args) status = std::max(status, runFile(call, file, several));
    return status;
}

}  // namespace

extern const Command mediaplanCommand = {
    "mediaplan",
    "mediaplan FILE.plm [FILE ...]",
    "Resuelve el plan de medios de cada fichero (.plm) como el botón «PROCESAR»: el número de\n"
    "inserciones de cada medio que da la mayor audiencia dentro del presupuesto y de los mínimos y\n"
    "máximos, por programación lineal entera (símplex y cortes de Gomory).\n"
    "Escribe los mensajes que muestra la ventana y las columnas de soluciones (inversión, número de\n"
    "inserciones e impactos de cada medio, y los totales) con separadores españoles.\n\n"
    "Opciones:\n"
    "  --json   un objeto JSON por fichero, uno por línea: messages, values (x(i) sin redondear),\n"
    "           insertions, investment, impacts, total_investment, total_impacts y cuts (cortes\n"
    "           hechos); con varios ficheros, también file\n\n"
    "Un plan que la ventana rechaza termina con estado 1 y su mensaje (refusal en JSON); un\n"
    "fichero que no se puede leer o está mal formado, con estado 2. Con varios ficheros, el\n"
    "estado es el mayor de todos.",
    &run,
};

}  // namespace vendora::cli

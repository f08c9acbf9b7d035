// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/Explanation.h"

namespace vendora::mediaplan {
namespace {

// Writer keeps only a reference to the separators, so it must not outlive the object passed to
// explainPlan. Each method appends exactly one paragraph to `out`, and explainPlan calls them in
// reading order.
struct Writer {
    const core::NumberSeparators& separators;

    // figure goes through processFigure, the same style as the process figures, so it may show
    // decimals. whole uses a pattern with no decimal places, for counts of insertions, impacts and
    // euros.
    std::string figure(double value) const { return processFigure(value, separators); }
    std::string whole(double value) const { return core::formatNumber(value, "###,###,###,##0", separators); }
    // Media are numbered from 1 as in the window: index 0 gives "Medio 1".
    static std::string medium(std::size_t i) { return "Medio " + std::to_string(i + 1); }

    // Joins the values with "; ". For example, {1.5, 3} gives "Medio 1 = …1.5…; Medio 2 = …3…",
    // each figure written by figure().
    std::string values(const std::vector<double>& x) const {
        std::string text;
        for (std::size_t i = 0; i < x.size(); ++i) text += (i == 0 ? "" : "; ") + medium(i) + " = " + figure(x[i]);
        return text;
    }

    // The first paragraph gives the relaxation's values and audience. It then either says they are
    // already whole, or names the fractional media and calls that audience an upper bound.
    void relaxation(core::Explanation& out, const PlanTrace& trace) const {
        std::string text =
            "Primero se resuelve el problema lineal (la relajación), que admite inserciones "
            "fraccionarias: " +
            values(trace.relaxationValues) + ", con una audiencia de " + figure(trace.relaxationAudience) +
            " miles de impactos.";
        // Collects the indices flagged as fractional. These indices are then used to read
        // relaxationValues, so the two vectors must line up medium by medium.
        std::vector<std::size_t> fractional;
        for (std::size_t i = 0; i < trace.relaxationFractional.size(); ++i)
            if (trace.relaxationFractional[i]) fractional.push_back(i);
        if (fractional.empty()) {
            text +=
                " Todas las inserciones ya son números enteros, así que ese plan es el mejor plan entero y no "
                "hace falta ningún corte.";
        } else {
            text += " Ese plan no es aceptable: no se puede contratar una parte de una inserción, y ";
            // The first name has no separator, the last is joined with " y " and the others with
            // ", ". Indices {0, 2, 3} read "Medio 1 (…), Medio 3 (…) y Medio 4 (…)"; two names
            // read "Medio 1 (…) y Medio 2 (…)".
            for (std::size_t k = 0; k < fractional.size(); ++k)
                text += (k == 0                       ? ""
                         : k + 1 == fractional.size() ? " y "
                                                      : ", ") +
                        medium(fractional[k]) + " (" + figure(trace.relaxationValues[fractional[k]]) + ")";
            // The verb agrees with the count: singular for one fractional medium, plural
            // otherwise.
            text += fractional.size() == 1 ? " no es un número entero." : " no son números enteros.";
            text += " Su audiencia es un techo: ningún plan entero puede superarla.";
        }
        out.push_back(text);
    }

    // `k` is zero-based and is printed as k + 1. `before` is the linear solution that this cut
    // removes.
    void cut(core::Explanation& out, const CutTrace& cut, std::size_t k, const std::vector<double>& before) const {
        std::string row = cut.source;
        // Each term's sign is taken from its coefficient and the absolute value is printed, so
        // -0.5 reads " − 0.5·(term)" with a typographic minus. termCoefficients needs an entry for
        // every term.
        for (std::size_t t = 0; t < cut.terms.size(); ++t) {
            const double g = cut.termCoefficients[t];
            row += (g < 0 ? " − " : " + ") + figure(g < 0 ? -g : g) + "·(" + cut.terms[t] + ")";
        }
        row += " = " + figure(cut.sourceValue);
        std::string form;
        // Terms whose fractional part is zero are left out of the cut. If all are zero, the left
        // side is printed as "0".
        for (std::size_t t = 0; t < cut.terms.size(); ++t) {
            if (cut.termFractions[t] == 0) continue;
            form += (form.empty() ? "" : " + ") + figure(cut.termFractions[t]) + "·(" + cut.terms[t] + ")";
        }
        // Evaluates the cut's left side at the previous solution, over the shorter of the two
        // vectors. This number is shown next to cut.bound to make visible that the old point
        // breaks the cut.
        double left = 0;
        for (std::size_t i = 0; i < cut.coefficients.size() && i < before.size(); ++i)
            left += cut.coefficients[i] * before[i];
        // The relation for the violation check follows cut.atMost. The fractional form above is
        // always printed with ≥.
        const std::string relation = cut.atMost ? "≤" : "≥";
        out.push_back(
            "Corte " + std::to_string(k + 1) + ". Sale de la fila de " + cut.source +
            " en la tabla del último problema lineal, la de valor con mayor parte fraccionaria: " + row +
            ". Con las partes fraccionarias (lo que cada número pasa de su entero inferior) de los coeficientes y del "
            "valor se forma el corte: " +
            (form.empty() ? std::string("0") : form) + " ≥ " + figure(cut.valueFraction) +
            ". Todo plan entero cumple esa desigualdad; escrita con las inserciones es " + cut.inequality +
            ". La solución fraccionaria anterior (" + values(before) + ") da " + figure(left) + ", que no cumple " +
            relation + " " + figure(cut.bound) + ": el corte la deja fuera. Con él, el problema lineal da " +
            values(cut.values) + ", con " + figure(cut.audience) + " miles de impactos.");
    }

    // There are two mutually exclusive texts. When dynamic programming finished the plan, the
    // function returns early and the branching order is not described.
    void branchAndBound(core::Explanation& out, const MediaPlanResult& result) const {
        const PlanTrace& trace = result.trace;
        if (trace.dynamicProgramming) {
            out.push_back("Con " + std::to_string(result.cuts) +
                          " cortes la solución seguía siendo fraccionaria, y la ramificación y acotación no había "
                          "terminado tras " +
                          std::to_string(trace.branchAndBoundNodes) +
                          " ramas (suele pasar cuando los medios dan casi la misma audiencia por euro: la cota de casi "
                          "todas las ramas alcanza al mejor plan y apenas se poda). El plan se completó entonces por "
                          "programación dinámica: como el presupuesto y los costes se cuentan en unidades enteras, se "
                          "calcula, medio a medio, la mayor audiencia que se alcanza con inserciones enteras para "
                          "cada presupuesto desde 0 hasta el disponible. El plan es el de mayor audiencia dentro del "
                          "presupuesto, y es el óptimo.");
            return;
        }
        // The media are listed in the order branching took them, by their 1-based names.
        std::string order;
        for (std::size_t k = 0; k < trace.branchOrder.size(); ++k)
            order += (k == 0 ? "" : ", ") + medium(trace.branchOrder[k]);
        out.push_back("Con " + std::to_string(result.cuts) +
                      " cortes la solución seguía siendo fraccionaria, así que el plan se completó por ramificación "
                      "y acotación. Se compran primero los mínimos y se ramifica medio a medio, en orden de audiencia "
                      "por euro (" +
                      order +
                      "), probando para cada medio desde el mayor número de inserciones que "
                      "cabe hacia abajo. La cota de cada rama es la audiencia del problema lineal con lo que queda de "
                      "presupuesto; una rama se poda cuando su cota no supera la audiencia del mejor plan entero ya "
                      "encontrado (el primero es el de llenar cada medio al máximo en ese orden). Se exploraron " +
                      std::to_string(trace.branchAndBoundNodes) +
                      " ramas; el plan que queda es el de mayor audiencia entre todas las que no se podaron.");
    }

    // Gives the whole-number plan, its impacts and its investment against the budget. Then up to
    // three sentences are added, depending on the trace.
    void plan(core::Explanation& out, const MediaPlanInput& input, const MediaPlanResult& result) const {
        const PlanTrace& trace = result.trace;
        std::string text = "Plan entero: ";
        for (std::size_t i = 0; i < result.insertions.size(); ++i)
            text += (i == 0 ? "" : "; ") + medium(i) + " = " + whole(result.insertions[i]);
        text += " inserciones, con " + whole(result.totalImpacts) + " miles de impactos y una inversión de " +
                whole(result.totalInvestment) + " euros de un presupuesto de " + whole(input.budget) + ".";
        // Only when cuts were made, no branching was needed and optimality was proven can the cuts
        // alone be said to have produced the best plan.
        if (!trace.cuts.empty() && !trace.branchAndBound && result.provenOptimal)
            text +=
                " El último problema lineal, con todos los cortes, ya da inserciones enteras; como los cortes no "
                "dejan fuera ningún plan entero, es el mejor plan entero.";
        if (!result.provenOptimal)
            text +=
                " El cálculo se detuvo antes de terminar: es el mejor plan entero encontrado, sin demostrar que "
                "sea el óptimo.";
        // This is said only when the relaxation is strictly higher. For example, 120.5 against 118
        // reports a loss of 2.5 thousand impacts.
        if (trace.relaxationAudience > result.totalImpacts)
            text += " Respecto al problema lineal se pierden " +
                    figure(trace.relaxationAudience - result.totalImpacts) +
                    " miles de impactos: es lo que cuesta exigir inserciones enteras.";
        out.push_back(text);
    }

    // Shadow prices come from the last linear problem solved. When branching completed the plan,
    // they are labelled as only indicative.
    void prices(core::Explanation& out, const MediaPlanInput& input, const MediaPlanResult& result) const {
        const PlanTrace& trace = result.trace;
        std::string text = trace.cuts.empty() ? "Precios sombra (del problema lineal"
                                              : "Precios sombra (del último problema lineal, con todos los cortes";
        text += trace.branchAndBound ? "; como el plan se completó por ramificación, son solo orientativos). " : "). ";
        // budgetPrice is in thousands of impacts per euro, so multiplying by 1000 gives impacts. A
        // price of 0.02 reads as 20 more impacts per extra euro.
        if (trace.budgetPrice > 0)
            text += "Presupuesto: " + figure(trace.budgetPrice) +
                    " miles de impactos por euro: un euro más "
                    "añadiría " +
                    figure(1000 * trace.budgetPrice) +
                    " impactos a la audiencia del problema lineal. "
                    "Como las inserciones son enteras, el plan entero solo mejora cuando lo añadido alcanza para una "
                    "inserción más.";
        else
            text +=
                "Presupuesto: 0. No es el presupuesto lo que limita el plan, sino los máximos o los cortes: un "
                "euro más no aumentaría la audiencia.";
        // The loop stops at the shorter of maximumPrices and the media. minimumPrices is read with
        // the same index, so it needs an entry for each i reached.
        for (std::size_t i = 0; i < trace.maximumPrices.size() && i < input.media.size(); ++i) {
            // Only bounds that carry a price get a sentence. A positive price means the maximum
            // binds; zero or below means it does not limit the plan.
            if (const std::optional<double>& price = trace.maximumPrices[i]) {
                text += " Máximo de " + medium(i) + " (" + whole(input.media[i].maximum) + "): ";
                text += *price > 0 ? "permitir una inserción más aumentaría la audiencia en " + figure(*price) +
                                         " miles de impactos."
                                   : "no limita el plan; permitir una inserción más no cambiaría la audiencia.";
            }
            // A negative price for a minimum is the audience lost by requiring one more insertion.
            // It is printed as a positive loss.
            if (const std::optional<double>& price = trace.minimumPrices[i]) {
                text += " Mínimo de " + medium(i) + " (" + whole(input.media[i].minimum) + "): ";
                text += *price < 0 ? "exigir una inserción más reduciría la audiencia en " + figure(-*price) +
                                         " miles de impactos."
                                   : "no limita el plan; exigir una inserción más no cambiaría la audiencia.";
            }
        }
        out.push_back(text);
    }
};

}  // namespace

// Paragraph order: the relaxation, one paragraph per traced cut, a note for an interrupted cut,
// branch and bound if used, then the plan and its prices only if a plan was written.
core::Explanation explainPlan(const MediaPlanInput& input, const MediaPlanResult& result,
                              const core::NumberSeparators& separators) {
    core::Explanation out;
    const PlanTrace& trace = result.trace;
    // If the problem was never solved, the result is at most one line carrying the last message.
    // With no messages, the explanation is empty.
    if (!trace.solved) {
        if (!result.messages.empty()) out.push_back("No hay plan que explicar: " + result.messages.back());
        return out;
    }
    const Writer writer{separators};
    writer.relaxation(out, trace);
    for (std::size_t k = 0; k < trace.cuts.size(); ++k)
        writer.cut(out, trace.cuts[k], k, k == 0 ? trace.relaxationValues : trace.cuts[k - 1].values);
    // result.cuts can exceed the traced cuts by one when a cut was begun but stopped unsolved.
    // That cut is named by result.cuts.
    if (result.cuts > int(trace.cuts.size()))
        out.push_back("El corte " + std::to_string(result.cuts) + " se interrumpió antes de resolverse.");
    if (trace.branchAndBound) writer.branchAndBound(out, result);
    // A solved trace without a written plan stops after the cuts and branching, with no plan or
    // prices paragraph.
    if (result.written) {
        writer.plan(out, input, result);
        writer.prices(out, input, result);
    }
    return out;
}

}  // namespace vendora::mediaplan

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/MediaPlan.h"

#include "mediaplan/BranchAndBound.h"
#include "mediaplan/GomoryCuts.h"
#include "mediaplan/LinearTableau.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace vendora::mediaplan {
namespace {

// The first failing input check's message, or nothing.
std::optional<std::string_view> refusal(const MediaPlanInput& input) {
    // The first failure decides the message, in this order: budget, budget limit, costs, minimums,
    // audiences. A NaN budget passes the first two comparisons and the budget test below, and is
    // refused later by allFinite.
    if (input.budget <= 0) return kFaltaPresupuesto;
    if (!budgetWithinLimit(input.budget)) return kPresupuestoExcesivo;
    for (const Medium& medium : input.media)
        if (medium.cost <= 0) return kFaltaCoste;
    // Compared exactly: 3 insertions at 0.1 cost exactly 0.3, which a sum of doubles overshoots.
    Rational minimumsCost = 0;
    bool infiniteCost = false;
    for (const Medium& medium : input.media) {
        // A minimum or maximum of zero or less means none is set, so a maximum only limits the
        // minimum when it is positive.
        if (medium.minimum <= 0) continue;
        if (medium.maximum > 0 && medium.minimum > medium.maximum) return kMinimoSuperior;
        // A non-finite minimum or cost cannot be summed exactly, so it marks the minimums as
        // unaffordable instead.
        if (std::isfinite(medium.minimum) && std::isfinite(medium.cost))
            minimumsCost += exactDecimal(medium.cost) * exactDecimal(medium.minimum);
        else
            infiniteCost = true;
    }
    if (std::isfinite(input.budget) && (infiniteCost || minimumsCost > exactDecimal(input.budget)))
        return kReduzcaMinimos;
    for (const Medium& medium : input.media)
        if (medium.audience <= 0) return kFaltaAudiencia;
    return std::nullopt;
}

// Runs after refusal, whose comparisons let NaN through and accept infinite audiences or maximums;
// solveMediaPlan refuses these with kDemasiadoGrande.
bool allFinite(const MediaPlanInput& input) {
    if (!std::isfinite(input.budget)) return false;
    for (const Medium& m : input.media)
        if (!std::isfinite(m.audience) || !std::isfinite(m.cost) || !std::isfinite(m.minimum) ||
            !std::isfinite(m.maximum))
            return false;
    return true;
}

// The budget row is scaled by the common denominator of its figures, so that it and its slack are
// whole; a fractional minimum or maximum is rounded inwards, which no whole plan notices.
IntegerProgram integerProgram(const MediaPlanInput& input) {
    IntegerProgram program;
    std::vector<Rational> costs;
    const Rational budget = exactDecimal(input.budget);
    Whole scale = budget.get_den();
    for (const Medium& medium : input.media) {
        costs.push_back(exactDecimal(medium.cost));
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), costs.back().get_den_mpz_t());
    }
    for (std::size_t i = 0; i < input.media.size(); ++i) {
        const Medium& medium = input.media[i];
        program.audience.push_back(exactDecimal(medium.audience));
        program.cost.push_back(Rational(costs[i] * scale).get_num());
        // A minimum and a maximum inside the same whole gap, such as 2.5 and 2.7, pass refusal but
        // round to l = 3 above u = 2. The relaxation then reports no plan.
        program.lower.push_back(medium.minimum > 0 ? ceilOf(exactDecimal(medium.minimum)) : Whole(0));
        program.upper.push_back(medium.maximum > 0 ? std::optional<Whole>(floorOf(exactDecimal(medium.maximum)))
                                                   : std::nullopt);
    }
    program.budget = Rational(budget * scale).get_num();
    program.scale = scale;
    return program;
}

// Takes the result by value so that the partial trace and messages stay. The refusal goes last,
// where processReport reads it when the plan was not solved.
MediaPlanResult refused(MediaPlanResult result, std::string_view message) {
    result.messages.emplace_back(message);
    result.written = false;
    return result;
}

}  // namespace

// Added only when the cuts stopped short and the dynamic programming that finished the plan proved
// it optimal.
std::string completedByDynamicProgrammingMessage(int cutLimit) {
    return "Los cortes de Gomory no han llegado a la soluci\u00f3n entera con " + std::to_string(cutLimit) +
           " cortes; el plan se ha completado por programaci\u00f3n din\u00e1mica sobre el presupuesto y es el "
           "\u00f3ptimo";
}

std::string completedByBranchAndBoundMessage(int cutLimit) {
    return "Los cortes de Gomory no han llegado a la soluci\u00f3n entera con " + std::to_string(cutLimit) +
           " cortes; el plan se ha completado por ramificaci\u00f3n y acotaci\u00f3n y es el \u00f3ptimo";
}

// The negated comparison fails only for a budget above kBudgetLimit, infinity included; NaN
// passes.
bool budgetWithinLimit(double budget) {
    return !(budget > kBudgetLimit);
}

// A stop by the user names no time. Otherwise the time limit is given in whole seconds, truncated
// by duration_cast, so 2.9 s reads as 2.
std::string notProvenMessage(const SolveControl& control) {
    const std::string why =
        control.stoppedByUser()
            ? std::string("C\u00e1lculo detenido")
            : "El c\u00e1lculo se ha detenido al cabo de " +
                  std::to_string(std::chrono::duration_cast<std::chrono::seconds>(control.timeLimit()).count()) +
                  " segundos";
    return why + ": el plan que se muestra es el mejor plan entero encontrado, pero no est\u00e1 demostrado que sea "
                 "el \u00f3ptimo";
}

// Uses a SolveControl of its own, so the caller holds no handle to stop the run.
MediaPlanResult solveMediaPlan(const MediaPlanInput& input, int cutLimit) {
    SolveControl control;
    return solveMediaPlan(input, control, cutLimit);
}

namespace {

std::vector<double> doubles(const std::vector<Rational>& values) {
    std::vector<double> out;
    for (const Rational& v : values) out.push_back(v.get_d());
    return out;
}

// Each non-zero coefficient comes before its medium, with the sign in front and a coefficient of 1
// left out. Coefficients (2, −1, 0) with bound 5 and atMost false give "2·Medio 1 - Medio 2 >= 5".
// An all-zero left side reads "0". A whole bound is printed exactly, a fractional one with the C
// separators.
std::string inequalityText(const CutRecord& record) {
    std::string text;
    for (std::size_t i = 0; i < record.coefficients.size(); ++i) {
        const Rational& a = record.coefficients[i];
        if (a == 0) continue;
        const Rational magnitude = abs(a);
        text += text.empty() ? (a < 0 ? "-" : "") : (a < 0 ? " - " : " + ");
        if (magnitude != 1) text += magnitude.get_str() + "\u00b7";
        text += "Medio " + std::to_string(i + 1);
    }
    if (text.empty()) text = "0";
    const Rational& b = record.bound;
    const std::string bound = isWhole(b) ? b.get_str() : core::plainNumber(b.get_d(), core::NumberSeparators::c());
    return text + (record.atMost ? " <= " : " >= ") + bound;
}

// The variables of the cuts' tableau rows by name, in the linear tableau's order (x, the
// minimums' surpluses, the budget's slack, the maximums' slacks), then the cuts' slacks.
std::vector<std::string> variableNames(const IntegerProgram& program, std::size_t cuts) {
    const std::size_t n = program.media();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) names.push_back("Medio " + std::to_string(i + 1));
    for (std::size_t i = 0; i < n; ++i)
        if (program.lower[i] > 0) names.push_back("exceso sobre el m\u00ednimo de Medio " + std::to_string(i + 1));
    names.push_back("holgura del presupuesto");
    for (std::size_t i = 0; i < n; ++i)
        if (program.upper[i]) names.push_back("holgura del m\u00e1ximo de Medio " + std::to_string(i + 1));
    for (std::size_t k = 0; k < cuts; ++k) names.push_back("holgura del corte " + std::to_string(k + 1));
    return names;
}

// The trace of the cuts and the shadow prices of the final relaxation.
void traceCuts(PlanTrace& trace, const IntegerProgram& program, const CuttingPlaneResult& cut) {
    const std::vector<std::string> names = variableNames(program, cut.records.size());
    for (const CutRecord& record : cut.records) {
        CutTrace entry;
        entry.source = names.at(std::size_t(record.sourceVariable));
        entry.sourceValue = record.sourceValue.get_d();
        entry.valueFraction = fractionalPart(record.sourceValue).get_d();
        for (const auto& [variable, coefficient] : record.sourceTerms) {
            entry.terms.push_back(names.at(std::size_t(variable)));
            entry.termCoefficients.push_back(coefficient.get_d());
            entry.termFractions.push_back(fractionalPart(coefficient).get_d());
        }
        entry.inequality = inequalityText(record);
        entry.coefficients = doubles(record.coefficients);
        entry.bound = record.bound.get_d();
        entry.atMost = record.atMost;
        entry.audience = record.objective.get_d();
        entry.values = doubles(record.values);
        trace.cuts.push_back(std::move(entry));
    }
    trace.finalAudience = cut.objective.get_d();
    // Variables in the linear tableau's order: x, the minimums' surpluses, the budget's slack,
    // the maximums' slacks.
    const std::size_t n = program.media();
    // Starts past the n decision variables. Each minimum or maximum that made a row takes one
    // index, and the budget always takes one.
    std::size_t variable = n;
    trace.minimumPrices.assign(n, std::nullopt);
    trace.maximumPrices.assign(n, std::nullopt);
    for (std::size_t i = 0; i < n; ++i)
        if (program.lower[i] > 0) trace.minimumPrices[i] = -cut.reducedCosts.at(variable++).get_d();
    trace.budgetPrice = Rational(cut.reducedCosts.at(variable++) * program.scale).get_d();
    for (std::size_t i = 0; i < n; ++i)
        if (program.upper[i]) trace.maximumPrices[i] = cut.reducedCosts.at(variable++).get_d();
}

}  // namespace

// Refusal and allFinite come before any exact conversion. The relaxation must be optimal before
// cutToWholePlan, and branch and bound runs only when the cuts did not end whole.
MediaPlanResult solveMediaPlan(const MediaPlanInput& input, SolveControl& control, int cutLimit) {
    MediaPlanResult result;
    if (const std::optional<std::string_view> message = refusal(input)) return refused(result, *message);
    if (!allFinite(input)) return refused(result, kDemasiadoGrande);

    const IntegerProgram program = integerProgram(input);
    LinearTableau relaxation(program);
    switch (relaxation.solve()) {
    case LinearTableau::Outcome::Optimal: break;
    case LinearTableau::Outcome::Infeasible: return refused(result, kSinSolucion);
    case LinearTableau::Outcome::Unbounded:
        // Every cost is positive and every x(i) non-negative: the budget bounds the plan.
        throw std::logic_error("unbounded media plan");
    }

    PlanTrace& trace = result.trace;
    trace.solved = true;
    // Recorded before any cut so that the report can show which media the relaxation left
    // fractional.
    for (std::size_t i = 0; i < program.media(); ++i) {
        trace.relaxationValues.push_back(relaxation.value(int(i)).get_d());
        trace.relaxationFractional.push_back(!isWhole(relaxation.value(int(i))));
    }
    trace.relaxationAudience = relaxation.objectiveValue().get_d();

    const CuttingPlaneResult cut = cutToWholePlan(relaxation, program, cutLimit, control);
    result.cuts = cut.cuts;
    traceCuts(trace, program, cut);
    std::vector<Rational> plan = cut.values;
    // Every other status (limit, infeasible or stopped) hands the plan to branchAndBound with the
    // same control. A stop during the cuts marks the plan neither completed by branch and bound
    // nor proven optimal, and adds the not-proven message. The completion message needs both a run
    // that was not stopped and a proof.
    if (cut.status != CuttingPlaneResult::Status::Whole) {
        const std::optional<BranchAndBoundResult> exact = branchAndBound(program, control);
        if (!exact) return refused(result, kSinSolucion);
        if (cut.status != CuttingPlaneResult::Status::Stopped && exact->proven)
            result.messages.push_back(exact->dynamicProgramming ? completedByDynamicProgrammingMessage(cutLimit)
                                                                : completedByBranchAndBoundMessage(cutLimit));
        result.completedByBranchAndBound = cut.status != CuttingPlaneResult::Status::Stopped;
        trace.branchAndBound = result.completedByBranchAndBound;
        trace.branchAndBoundNodes = exact->nodes;
        trace.dynamicProgramming = exact->dynamicProgramming;
        trace.branchOrder = exact->order;
        result.provenOptimal = exact->proven && cut.status != CuttingPlaneResult::Status::Stopped;
        if (!result.provenOptimal) result.messages.push_back(notProvenMessage(control));
        plan.assign(exact->plan.begin(), exact->plan.end());
    }

    // Values below 0.0001 show as 0 insertions, while values keeps the raw figure. Investment and
    // impacts use the input's doubles, in euros and thousands of impacts, not the scaled budget
    // row.
    for (std::size_t i = 0; i < input.media.size(); ++i) {
        const Medium& medium = input.media[i];
        const double x = plan[i].get_d();
        result.values.push_back(x);
        result.insertions.push_back(x < 0.0001 ? 0.0 : x);
        result.investment.push_back(medium.cost * x);
        result.impacts.push_back(medium.audience * x);
        result.totalInvestment += result.investment.back();
        result.totalImpacts += result.impacts.back();
    }
    // An overflow to infinity refuses the plan. Only the cut count and messages carry over into
    // the fresh result; the trace does not.
    if (!std::isfinite(result.totalInvestment) || !std::isfinite(result.totalImpacts)) {
        MediaPlanResult tooLarge;
        tooLarge.cuts = result.cuts;
        tooLarge.messages = result.messages;
        return refused(tooLarge, kDemasiadoGrande);
    }
    result.written = true;
    return result;
}

// Every figure is whole, with digit grouping in the caller's separators.
SolutionTexts solutionTexts(const MediaPlanResult& result, const core::NumberSeparators& separators) {
    SolutionTexts texts;
    for (std::size_t i = 0; i < result.insertions.size(); ++i) {
        texts.investment.push_back(core::formatNumber(result.investment[i], "###,###,###,###,##0", separators));
        texts.insertions.push_back(core::formatNumber(result.insertions[i], "###,###,###,##0", separators));
        texts.impacts.push_back(core::formatNumber(result.impacts[i], "###,###,###,##0", separators));
    }
    texts.totalInvestment = core::formatNumber(result.totalInvestment, "###,###,###,##0", separators);
    texts.totalImpacts = core::formatNumber(result.totalImpacts, "###,###,###,##0", separators);
    return texts;
}

// Audience is in thousands of impacts, so cost over audience is euros per thousand impacts: cost
// 500 and audience 125 give 4.0000. A value that is not positive on either side, or a quotient
// that overflows, gives an empty text.
std::string costPerThousandText(std::string_view audienceText, std::string_view costText,
                                const core::NumberSeparators& separators) {
    const double audience = core::ValorNumerico(audienceText);
    const double cost = core::ValorNumerico(costText);
    if (!(audience > 0 && cost > 0)) return {};
    const double perThousand = cost / audience;
    if (!std::isfinite(perThousand)) return {};
    return core::formatNumber(perThousand, "###,##0.0000", separators);
}

}  // namespace vendora::mediaplan

namespace vendora::mediaplan {
namespace {

std::string figure(double value, const core::NumberSeparators& separators) {
    return processFigure(value, separators);
}

std::string whole(double value, const core::NumberSeparators& separators) {
    return core::formatNumber(value, "###,###,###,##0", separators);
}

void writeValues(std::ostream& out, const std::vector<double>& values, const core::NumberSeparators& separators) {
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i == 0 ? "" : "; ") << "Medio " << i + 1 << " = " << figure(values[i], separators);
    out << '\n';
}

}  // namespace

// Shows up to four decimals. A small negative that rounds to nothing comes out as "-0" and is
// shown as "0".
std::string processFigure(double value, const core::NumberSeparators& separators) {
    const std::string text = core::formatNumber(value, "###,###,###,##0.####", separators);
    return text == "-0" ? "0" : text;
}

// Section numbers shift by one when branch and bound ran, because its section is inserted as 3.
// Without a solved trace only the last message is shown, which after a refusal is the refusal
// itself.
std::string processReport(const MediaPlanInput& input, const MediaPlanResult& result,
                          const core::NumberSeparators& separators) {
    std::ostringstream out;
    const PlanTrace& trace = result.trace;
    out << "PLANIFICACI\u00d3N DE MEDIOS: C\u00d3MO SE HA LLEGADO AL PLAN\n\n";
    if (!trace.solved) {
        out << "El plan no se ha calculado";
        if (!result.messages.empty()) out << ": " << result.messages.back();
        out << '\n';
        return out.str();
    }
    out << "1. Problema lineal (relajaci\u00f3n): se admiten inserciones fraccionarias.\n   ";
    writeValues(out, trace.relaxationValues, separators);
    out << "   Audiencia: " << figure(trace.relaxationAudience, separators) << " miles de impactos\n\n";

    out << "2. Cortes de Gomory: cada corte es una desigualdad que cumple todo plan entero y que deja fuera la\n"
           "   soluci\u00f3n fraccionaria; despu\u00e9s se resuelve de nuevo el problema lineal (s\u00edmplex dual).\n";
    if (trace.cuts.empty()) out << "   No hace falta ning\u00fan corte: la soluci\u00f3n del problema lineal ya es entera.\n";
    for (std::size_t k = 0; k < trace.cuts.size(); ++k) {
        const CutTrace& cut = trace.cuts[k];
        out << "   Corte " << k + 1 << ": " << cut.inequality << '\n' << "      ";
        writeValues(out, cut.values, separators);
        out << "      Audiencia: " << figure(cut.audience, separators) << " miles de impactos\n";
    }
    // The cut counter rises before the dual simplex, so a cut whose re-solve stopped or found no
    // plan has no record and counts one past the trace.
    if (result.cuts > static_cast<int>(trace.cuts.size()))
        out << "   Corte " << result.cuts << ": interrumpido antes de resolverse.\n";
    out << '\n';

    if (trace.branchAndBound) {
        out << "3. Ramificaci\u00f3n y acotaci\u00f3n: con " << result.cuts
            << " cortes la soluci\u00f3n segu\u00eda siendo fraccionaria; se han explorado "
            << trace.branchAndBoundNodes
            << " ramas (n\u00fameros enteros de inserciones de cada medio) hasta el mejor plan entero.\n\n";
    }
    out << (trace.branchAndBound ? "4" : "3") << ". Plan entero";
    out << (result.provenOptimal ? " \u00f3ptimo:\n" : " (no demostrado \u00f3ptimo):\n");
    if (result.written) {
        for (std::size_t i = 0; i < result.insertions.size(); ++i)
            out << "   Medio " << i + 1 << ": " << whole(result.insertions[i], separators) << " inserciones\n";
        out << "   Audiencia: " << whole(result.totalImpacts, separators) << " miles de impactos; inversi\u00f3n: "
            << whole(result.totalInvestment, separators) << " euros\n";
    }
    for (const std::string& message : result.messages) out << "   " << message << '\n';
    out << '\n';

    out << (trace.branchAndBound ? "5" : "4")
        << ". Valor de los recursos (precios sombra del \u00faltimo problema lineal, con todos los cortes):\n";
    // The prices come from the final relaxation with every cut, so a positive budget price means
    // the budget binds there and not necessarily in the whole plan.
    const double budget = trace.budgetPrice;
    if (budget > 0)
        out << "   Un euro m\u00e1s de presupuesto: " << figure(budget, separators)
            << " miles de impactos.\n"
               "   Cada euro a\u00f1adido al presupuesto aumentar\u00eda en esa cantidad la audiencia del problema\n"
               "   lineal; como las inserciones son enteras, el plan entero solo mejora cuando lo a\u00f1adido\n"
               "   alcanza para una inserci\u00f3n m\u00e1s.\n";
    else
        out << "   Un euro m\u00e1s de presupuesto: 0. El presupuesto no es lo que limita el plan (lo limitan los\n"
               "   m\u00e1ximos o los cortes): un euro m\u00e1s no aumentar\u00eda la audiencia.\n";
    for (std::size_t i = 0; i < trace.maximumPrices.size(); ++i) {
        const std::string medium = "medio " + std::to_string(i + 1);
        // A maximum binds when its price is positive and a minimum when its price is negative, as
        // traceCuts gives minimum prices the dual's sign. The limits shown are the input figures,
        // not the rounded bounds of the programme.
        if (const std::optional<double>& price = trace.maximumPrices[i]) {
            const std::string limit = whole(input.media[i].maximum, separators);
            if (*price > 0)
                out << "   M\u00e1ximo del " << medium << " (" << limit << "): permitir una inserci\u00f3n m\u00e1s aumentar\u00eda la audiencia en "
                    << figure(*price, separators) << " miles de impactos.\n";
            else
                out << "   M\u00e1ximo del " << medium << " (" << limit
                    << "): no limita el plan; permitir una inserci\u00f3n m\u00e1s no cambiar\u00eda la audiencia.\n";
        }
        if (const std::optional<double>& price = trace.minimumPrices[i]) {
            const std::string limit = whole(input.media[i].minimum, separators);
            if (*price < 0)
                out << "   M\u00ednimo del " << medium << " (" << limit << "): exigir una inserci\u00f3n m\u00e1s reducir\u00eda la audiencia en "
                    << figure(-*price, separators) << " miles de impactos.\n";
            else
                out << "   M\u00ednimo del " << medium << " (" << limit
                    << "): no limita el plan; exigir una inserci\u00f3n m\u00e1s no cambiar\u00eda la audiencia.\n";
        }
    }
    return out.str();
}

}  // namespace vendora::mediaplan

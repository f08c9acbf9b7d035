// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/CaseGenerator.h"

#include "mediaplan/Explanation.h"

#include "core/NumberText.h"

#include <cmath>
#include <sstream>

namespace vendora::mediaplan {
namespace {

// The media a plan chooses from, so that the statement reads as a real one.
constexpr std::array<const char*, 10> kMediaNames{"Diario nacional",
                                                  "Diario regional",
                                                  "Revista semanal",
                                                  "Radio mañana",
                                                  "Radio tarde",
                                                  "Televisión autonómica",
                                                  "Cine",
                                                  "Exterior (vallas)",
                                                  "Portal de noticias",
                                                  "Red social"};

std::string whole(long long value) {
    return std::to_string(value);
}

PlanCase drawnPlan(core::CaseRandom& random) {
    const int n = int(random.between(4, 8));
    PlanCase plan;
    long long fullCost = 0;
    for (int i = 0; i < n; ++i) {
        const long long audience = random.between(20, 400);
        const long long cost = 100 * random.between(5, 60);
        // Maximums keep the plans to a few insertions a medium, as a campaign has; a minimum now
        // and then makes a medium compulsory.
        const long long maximum = random.between(3, 12);
        const long long minimum = random.chance(1, 5) ? random.between(1, 2) : 0;
        fullCost += cost * maximum;
        plan.media.push_back({whole(audience), whole(cost), whole(minimum), whole(maximum)});
    }
    // A budget for a third to two thirds of every insertion allowed, in hundreds of euros.
    plan.budget = whole(100 * (fullCost * random.between(30, 65) / 100 / 100));
    return plan;
}

// Medium i's name in the statement: "Medio 1 (Radio tarde)", the window's number first.
std::string mediumName(std::size_t i) {
    return "Medio " + std::to_string(i + 1) + " (" + kMediaNames[i] + ")";
}

std::string euros(double value) {
    return core::formatNumber(value, "###,###,###,##0", core::NumberSeparators::spanish());
}

}  // namespace

bool goodCase(const MediaPlanResult& result) {
    // The relaxation's audience above the whole plan's: no rounding of it is the answer, a cut is
    // needed; and few enough cuts that a student can follow them (and that a class's cases are
    // drawn in seconds).
    return result.written && result.provenOptimal && result.trace.solved && !result.completedByBranchAndBound &&
           result.cuts <= kCaseCutLimit && result.trace.relaxationAudience > result.totalImpacts + 1e-9;
}

bool singleInvestment(const MediaPlanInput& input, const MediaPlanResult& result) {
    // Among the plans of the best audience, the one that spends most and the one that spends
    // least: the audience weighted by more than any budget can buy, plus or minus the cost.
    const double weight = input.budget + 1;
    double investment[2] = {0, 0};
    for (int sign = 0; sign < 2; ++sign) {
        MediaPlanInput tieBreak = input;
        for (Medium& medium : tieBreak.media)
            medium.audience = medium.audience * weight + (sign ? medium.cost : -medium.cost);
        const MediaPlanResult run = solveMediaPlan(tieBreak);
        if (!run.written || !run.provenOptimal) return false;
        investment[sign] = run.totalInvestment;
    }
    return investment[0] == result.totalInvestment && investment[1] == result.totalInvestment;
}

PlanCase drawCase(core::CaseRandom& random) {
    for (;;) {
        PlanCase plan = drawnPlan(random);
        const MediaPlanInput input = planInput(plan);
        const MediaPlanResult result = solveMediaPlan(input, kCaseCutLimit);
        if (goodCase(result) && singleInvestment(input, result)) return plan;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    const PlanCase plan = drawCase(random);
    const MediaPlanInput input = planInput(plan);
    const MediaPlanResult run = solveMediaPlan(input);

    core::PersonalCase result;
    std::ostringstream file;
    writePlanFile(file, plan);
    result.caseFile = file.str();
    result.task = "Con un presupuesto de " + euros(input.budget) +
                  " euros, decida cuántas inserciones comprar en cada "
                  "uno de estos " +
                  std::to_string(input.media.size()) +
                  " medios para que la audiencia total (en miles de impactos) sea la mayor posible, "
                  "respetando los mínimos y máximos de inserciones de cada medio; las inserciones son "
                  "números enteros. Dé la audiencia total y la inversión del plan entero.";
    result.data.rows.push_back({"Medio", "Audiencia (miles)", "Coste por inserción", "Mínimo", "Máximo"});
    for (std::size_t i = 0; i < plan.media.size(); ++i)
        result.data.rows.push_back(
            {mediumName(i), plan.media[i].audience, plan.media[i].cost, plan.media[i].minimum, plan.media[i].maximum});
    result.data.rows.push_back({"Presupuesto", plan.budget});

    const SolutionTexts texts = solutionTexts(run, core::NumberSeparators::spanish());
    std::string& s = result.solution;
    for (const std::string& message : run.messages) s += message + "\n";
    s += "Medio: inserciones, inversión, impactos (miles)\n";
    for (std::size_t i = 0; i < plan.media.size(); ++i)
        s += mediumName(i) + ": " + texts.insertions[i] + ", " + texts.investment[i] + ", " + texts.impacts[i] + "\n";
    s += "Inversión total: " + texts.totalInvestment + "\n";
    s += "Audiencia total (miles de impactos): " + texts.totalImpacts + "\n";
    s += "Cortes realizados: " + std::to_string(run.cuts) + "\n";
    result.explanation = caseExplanation(input, run);
    result.key = {run.totalImpacts, run.totalInvestment};
    return result;
}

core::Explanation caseExplanation(const MediaPlanInput& input, const MediaPlanResult& result) {
    return explainPlan(input, result, core::NumberSeparators::spanish());
}

}  // namespace vendora::mediaplan

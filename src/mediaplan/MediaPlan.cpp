#include "mediaplan/MediaPlan.h"

#include "mediaplan/BranchAndBound.h"
#include "mediaplan/GomoryCuts.h"
#include "mediaplan/LinearTableau.h"

#include <cmath>
#include <stdexcept>

namespace vendora::mediaplan {
namespace {

// The first failing input check's message, or nothing.
std::optional<std::string_view> refusal(const MediaPlanInput& input) {
    if (input.budget <= 0) return kFaltaPresupuesto;
    for (const Medium& medium : input.media)
        if (medium.cost <= 0) return kFaltaCoste;
    // Compared exactly: 3 insertions at 0.1 cost exactly 0.3, which a sum of doubles overshoots.
    Rational minimumsCost = 0;
    bool infiniteCost = false;
    for (const Medium& medium : input.media) {
        if (medium.minimum <= 0) continue;
        if (medium.maximum > 0 && medium.minimum > medium.maximum) return kMinimoSuperior;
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
        program.lower.push_back(medium.minimum > 0 ? ceilOf(exactDecimal(medium.minimum)) : Whole(0));
        program.upper.push_back(medium.maximum > 0 ? std::optional<Whole>(floorOf(exactDecimal(medium.maximum)))
                                                   : std::nullopt);
    }
    program.budget = Rational(budget * scale).get_num();
    return program;
}

MediaPlanResult refused(MediaPlanResult result, std::string_view message) {
    result.messages.emplace_back(message);
    result.written = false;
    return result;
}

}  // namespace

std::string completedByBranchAndBoundMessage(int cutLimit) {
    return "Los cortes de Gomory no han llegado a la soluci\u00f3n entera con " + std::to_string(cutLimit) +
           " cortes; el plan se ha completado por ramificaci\u00f3n y acotaci\u00f3n y es el \u00f3ptimo";
}

MediaPlanResult solveMediaPlan(const MediaPlanInput& input, int cutLimit) {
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

    const CuttingPlaneResult cut = cutToWholePlan(relaxation, static_cast<int>(program.media()), cutLimit);
    result.cuts = cut.cuts;
    std::vector<Rational> plan = cut.values;
    if (cut.status != CuttingPlaneResult::Status::Whole) {
        const std::optional<std::vector<Whole>> exact = branchAndBound(program);
        if (!exact) return refused(result, kSinSolucion);
        result.messages.push_back(completedByBranchAndBoundMessage(cutLimit));
        result.completedByBranchAndBound = true;
        plan.assign(exact->begin(), exact->end());
    }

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
    if (!std::isfinite(result.totalInvestment) || !std::isfinite(result.totalImpacts)) {
        MediaPlanResult tooLarge;
        tooLarge.cuts = result.cuts;
        tooLarge.messages = result.messages;
        return refused(tooLarge, kDemasiadoGrande);
    }
    result.written = true;
    return result;
}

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

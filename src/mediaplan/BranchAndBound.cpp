#include "mediaplan/BranchAndBound.h"

#include "mediaplan/LinearTableau.h"

#include <algorithm>
#include <numeric>

namespace vendora::mediaplan {
namespace {

Rational audienceOf(const IntegerProgram& program, const std::vector<Whole>& plan) {
    Rational total = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) total += program.audience[i] * plan[i];
    return total;
}

std::optional<std::vector<Whole>> greedyPlan(const IntegerProgram& program) {
    const std::size_t n = program.media();
    std::vector<Whole> plan = program.lower;
    Whole left = program.budget;
    for (std::size_t i = 0; i < n; ++i) {
        if (program.upper[i] && plan[i] > *program.upper[i]) return std::nullopt;
        left -= program.cost[i] * plan[i];
    }
    if (left < 0) return std::nullopt;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&program](std::size_t a, std::size_t b) {
        return program.audience[a] * program.cost[b] > program.audience[b] * program.cost[a];
    });
    for (std::size_t i : order) {
        Whole more = left / program.cost[i];
        if (program.upper[i]) more = std::min<Whole>(more, *program.upper[i] - plan[i]);
        if (more <= 0) continue;
        plan[i] += more;
        left -= more * program.cost[i];
    }
    return plan;
}

}  // namespace

std::optional<std::vector<Whole>> branchAndBound(const IntegerProgram& program) {
    std::optional<std::vector<Whole>> best = greedyPlan(program);
    Rational bestAudience = best ? audienceOf(program, *best) : Rational(0);

    std::vector<IntegerProgram> open{program};
    while (!open.empty()) {
        const IntegerProgram node = std::move(open.back());
        open.pop_back();
        LinearTableau relaxation(node);
        if (relaxation.solve() != LinearTableau::Outcome::Optimal) continue;
        if (best && relaxation.objectiveValue() <= bestAudience) continue;

        int fractional = -1;
        std::vector<Whole> plan;
        for (int i = 0; i < static_cast<int>(node.media()); ++i) {
            const Rational v = relaxation.value(i);
            if (!isWhole(v) && fractional < 0) fractional = i;
            plan.push_back(floorOf(v));
        }
        if (fractional < 0) {
            best = plan;
            bestAudience = relaxation.objectiveValue();
            continue;
        }
        const Rational v = relaxation.value(fractional);
        const std::size_t i = static_cast<std::size_t>(fractional);
        IntegerProgram down = node;
        down.upper[i] = floorOf(v);
        IntegerProgram up = node;
        up.lower[i] = ceilOf(v);
        // The branch towards more insertions is searched first.
        open.push_back(std::move(down));
        open.push_back(std::move(up));
    }
    return best;
}

}  // namespace vendora::mediaplan

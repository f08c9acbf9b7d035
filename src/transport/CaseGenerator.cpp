// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/CaseGenerator.h"

#include "transport/Explanation.h"

#include "core/NumberText.h"
#include "transport/TransportFile.h"

#include <sstream>

namespace vendora::transport {
namespace {

// Caps solveSteps. A case still not optimal after 100 steps ends on a non-optimal last step, so
// goodCase rejects it and drawCase draws another.
constexpr int kMaxSteps = 100;

// `parts` quantities in tens, each at least 10, adding up to `total` (a multiple of 10).
std::vector<double> splitTotal(core::CaseRandom& random, long long total, int parts) {
    // The quantities are the gaps between consecutive cut points once 0 and `tens` bound them, so
    // they add up to `tens` tens, and distinct cuts keep each gap at one ten or more. Example:
    // total 300 and 3 parts give tens 30; cuts 12 and 20 make 0, 12, 20, 30, so the quantities are
    // 120, 80 and 100.
    const long long tens = total / 10;
    std::vector<long long> cuts = random.distinct(parts - 1, 1, tens - 1);
    cuts.insert(cuts.begin(), 0);
    cuts.push_back(tens);
    std::vector<double> quantities;
    for (int k = 0; k < parts; ++k)
        quantities.push_back(10.0 * double(cuts[std::size_t(k) + 1] - cuts[std::size_t(k)]));
    return quantities;
}

TransportCase drawnCase(core::CaseRandom& random) {
    const int m = int(random.between(3, kMaxOrigins));
    const int n = int(random.between(3, kMaxDestinations));
    TransportCase c = newCase(m, n);
    long long total = 0;
    for (int i = 0; i < m; ++i) {
        // Each supply is a multiple of 10, so the total is one too, as splitTotal needs. The
        // demands then share out that same total, which balances the case so Calcular does not
        // refuse it.
        c.available[std::size_t(i)] = double(10 * random.between(5, 40));
        c.availableSet[std::size_t(i)] = true;
        total += static_cast<long long>(c.available[std::size_t(i)]);
    }
    const std::vector<double> demands = splitTotal(random, total, n);
    for (int j = 0; j < n; ++j) {
        c.demanded[std::size_t(j)] = demands[std::size_t(j)];
        c.demandedSet[std::size_t(j)] = true;
    }
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) {
            c.cost[std::size_t(i)][std::size_t(j)] = double(random.between(1, 30));
            c.costSet[std::size_t(i)][std::size_t(j)] = true;
        }
    return c;
}

std::string whole(double value) {
    return core::plainNumber(value, core::NumberSeparators::spanish());
}

}  // namespace

// The case is taken by value because each Calcular call moves this copy's allocation. The caller's
// case keeps no solution and can be solved again from the start. Steps use the default north-west
// start and stop at a refusal, at the optimum or at kMaxSteps.
std::vector<StepResult> solveSteps(TransportCase transportCase) {
    std::vector<StepResult> steps;
    while (int(steps.size()) < kMaxSteps) {
        steps.push_back(Calcular(transportCase, core::NumberSeparators::spanish()));
        if (steps.back().refusal || steps.back().optimal) break;
    }
    return steps;
}

bool goodCase(const TransportCase& transportCase, const std::vector<StepResult>& steps) {
    // Besides the step checks, any empty cell of the optimum with index 0 or less is rejected.
    // Basic cells get index 0, so a zero-unit basic cell of a degenerate optimum fails here too;
    // the printed plan can then list only cells with units.
    if (steps.size() < 2 || steps.front().optimal || !steps.back().optimal) return false;
    const StepResult& last = steps.back();
    for (std::size_t i = 0; i < std::size_t(transportCase.origins); ++i)
        for (std::size_t j = 0; j < std::size_t(transportCase.destinations); ++j)
            if (last.allocation[i][j] == 0 && last.indices[i][j] <= 0) return false;
    return true;
}

TransportCase drawCase(core::CaseRandom& random) {
    for (;;) {
        TransportCase c = drawnCase(random);
        if (goodCase(c, solveSteps(c))) return c;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    // The steps that judged the case inside drawCase are not kept, so the chosen case is solved
    // once more here for the report.
    const TransportCase c = drawCase(random);
    const std::vector<StepResult> steps = solveSteps(c);
    const StepResult& last = steps.back();

    core::PersonalCase result;
    std::ostringstream file;
    writeTransportFile(file, c);
    result.caseFile = file.str();
    result.task = "Halle el plan de transporte de coste mínimo de este caso de " + std::to_string(c.origins) +
                  " orígenes y " + std::to_string(c.destinations) +
                  " destinos, partiendo de la solución de la esquina noroeste y mejorándola por el método "
                  "del paso a paso (stepping-stone) hasta la solución óptima. Dé el coste total óptimo.";

    core::TableRow heading{"Coste unitario"};
    for (int j = 1; j <= c.destinations; ++j) heading.push_back("Destino " + std::to_string(j));
    heading.push_back("Disponible");
    result.data.rows.push_back(heading);
    for (int i = 0; i < c.origins; ++i) {
        core::TableRow row{"Origen " + std::to_string(i + 1)};
        for (int j = 0; j < c.destinations; ++j) row.push_back(whole(c.cost[std::size_t(i)][std::size_t(j)]));
        row.push_back(whole(c.available[std::size_t(i)]));
        result.data.rows.push_back(row);
    }
    core::TableRow demand{"Demandado"};
    for (int j = 0; j < c.destinations; ++j) demand.push_back(whole(c.demanded[std::size_t(j)]));
    result.data.rows.push_back(demand);

    std::string& s = result.solution;
    s += "Soluciones hasta la óptima: " + std::to_string(steps.size()) + "\n";
    s += "Coste de la solución de la esquina noroeste: " + whole(steps.front().cost) + "\n";
    s += kOptimalMessage + std::string("\n");
    s += solutionHeading(last.solutionNumber) + " " + whole(last.cost) + "\n";
    s += "Plan óptimo (unidades por ruta):\n";
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (last.allocation[std::size_t(i)][std::size_t(j)] > 0)
                s += "  " + std::to_string(i + 1) + ":" + std::to_string(j + 1) + "  " +
                     whole(last.allocation[std::size_t(i)][std::size_t(j)]) + " unidades a " +
                     whole(c.cost[std::size_t(i)][std::size_t(j)]) + "\n";
    result.explanation = caseExplanation(c, steps);
    // The answer key is the optimal total cost alone: one value for the single column of
    // kCaseKeyColumns.
    result.key = {last.cost};
    return result;
}

core::Explanation caseExplanation(const TransportCase& c, const std::vector<StepResult>& steps) {
    return explainSteps(c, steps, core::NumberSeparators::spanish());
}

}  // namespace vendora::transport

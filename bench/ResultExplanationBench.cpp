// SPDX-License-Identifier: GPL-3.0-or-later
// Building the explanation of a result at each exercise's largest case; the target is well under
// 1 ms each, the result itself computed once outside the loop.
#include "crosstab/Explanation.h"
#include "mediaplan/Explanation.h"
#include "positioning/Explanation.h"
#include "transport/Explanation.h"

#include <benchmark/benchmark.h>

namespace {

const vendora::core::NumberSeparators kSpanish = vendora::core::NumberSeparators::spanish();

// Every step of the 4 × 5 demonstration case, from the north-west corner to the optimum.
void BM_ExplainTransportSteps(benchmark::State& state) {
    using namespace vendora::transport;
    TransportCase c = demonstrationCase();
    std::vector<StepResult> steps;
    while (steps.empty() || !steps.back().optimal) steps.push_back(Calcular(c, kSpanish));
    for (auto _ : state) benchmark::DoNotOptimize(explainSteps(c, steps, kSpanish));
}
BENCHMARK(BM_ExplainTransportSteps)->Unit(benchmark::kMicrosecond);

// Ten media with minimums and maximums, as in the solver's benchmark.
void BM_ExplainMediaPlan(benchmark::State& state) {
    using namespace vendora::mediaplan;
    const MediaPlanInput input{250000,
                               {{320, 1500, 2, 0},
                                {85, 400, 0, 12},
                                {540, 3100, 0, 4},
                                {150, 650, 1, 10},
                                {95, 380, 0, 0},
                                {410, 2200, 0, 3},
                                {760, 4800, 1, 6},
                                {230, 1250, 0, 0},
                                {60, 310, 0, 20},
                                {1200, 9500, 0, 2}}};
    const MediaPlanResult result = solveMediaPlan(input);
    state.counters["cuts"] = double(result.trace.cuts.size());
    for (auto _ : state) benchmark::DoNotOptimize(explainPlan(input, result, kSpanish));
}
BENCHMARK(BM_ExplainMediaPlan)->Unit(benchmark::kMicrosecond);

// The window's largest table: 8 brands rated on 10 attributes.
void BM_ExplainMap(benchmark::State& state) {
    using namespace vendora::positioning;
    const Valoraciones ratings = {
        {9, 3, 4, 6, 2, 7, 5, 1}, {9, 3, 4, 5, 8, 2, 6, 3}, {9, 2, 6, 5, 1, 4, 7, 8}, {9, 5, 5, 5, 3, 6, 2, 4},
        {9, 5, 5, 6, 7, 1, 3, 2}, {6, 3, 1, 2, 9, 8, 4, 5}, {8, 5, 2, 5, 4, 3, 9, 6}, {7, 2, 1, 1, 6, 5, 8, 9},
        {3, 8, 7, 4, 5, 9, 1, 2}, {2, 6, 9, 3, 4, 7, 5, 8},
    };
    const std::vector<std::string> brands(8, "MARCA"), attributes(10, "ATRIBUTO");
    const ResultadoAnalisis result = AnalizarCorrespondencias(ratings, brands);
    for (auto _ : state) benchmark::DoNotOptimize(explicarMapa(result, brands, attributes, kSpanish));
}
BENCHMARK(BM_ExplainMap)->Unit(benchmark::kMicrosecond);

// The largest table: 9 × 9 answers over 2,000 cases.
void BM_ExplainCrosstab(benchmark::State& state) {
    using namespace vendora::crosstab;
    BaseDatos base;
    for (int i = 0; i < 2; ++i) {
        Variable variable;
        variable.texto = "Pregunta " + std::to_string(i + 1);
        variable.respuestas = kMaxAnswers;
        for (int j = 0; j < kMaxAnswers; ++j) variable.etiquetas[std::size_t(j)] = "Respuesta " + std::to_string(j + 1);
        base.variables.push_back(variable);
    }
    for (int c = 0; c < kMaxCases; ++c)
        base.casos.push_back({char('1' + c % kMaxAnswers), char('1' + (c * c / 7) % kMaxAnswers)});
    const Tabulacion table = tabular(base, 1, 2, kSpanish);
    for (auto _ : state) benchmark::DoNotOptimize(explicarTabulacion(table, kSpanish));
}
BENCHMARK(BM_ExplainCrosstab)->Unit(benchmark::kMicrosecond);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEven.h"
#include "breakeven/BreakEvenGraph.h"

#include <benchmark/benchmark.h>

namespace {

// Times the break-even computation alone, so its cost can be set against the fuller run below on
// the same input.
void BM_CalcularPuntoMuerto(benchmark::State& state) {
    const vendora::breakeven::BreakEvenInput input{2, 1, 2147483647};
    for (auto _ : state) benchmark::DoNotOptimize(vendora::breakeven::CalcularPuntoMuerto(input));
}
BENCHMARK(BM_CalcularPuntoMuerto);

// The computation with what the window shows of it: the table's texts and the graph's scene.
void BM_PuntoMuertoWithTableAndGraph(benchmark::State& state) {
    const vendora::breakeven::BreakEvenInput input{2, 1, 2147483647};
    // The separators are built once, outside the timed loop, so only the computation and the
    // formatting are measured.
    const auto separators = vendora::core::NumberSeparators::spanish();
    for (auto _ : state) {
        // Each iteration recomputes the result, so the table and the graph are timed on a fresh
        // one each time.
        const auto result = vendora::breakeven::CalcularPuntoMuerto(input);
        benchmark::DoNotOptimize(vendora::breakeven::breakEvenTexts(result, separators));
        benchmark::DoNotOptimize(vendora::breakeven::breakEvenGraph(6825, 4695, &result, separators));
    }
}
BENCHMARK(BM_PuntoMuertoWithTableAndGraph);

}  // namespace

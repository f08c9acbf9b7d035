// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandComparison.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// "Comparar modelos" at its largest: the table's 100 pairs, all eight models, and the table the
// window and the command line show.
void BM_CompararModelos(benchmark::State& state) {
    using namespace vendora::demand;
    std::vector<Observacion> pairs;
    for (int i = 1; i <= kMaxObservations; ++i) pairs.push_back({double(i), 1000.0 / (1 + 0.05 * i) + std::sin(i)});
    for (auto _ : state) {
        const ComparacionModelos comparison = compararModelos(pairs, {2000, 2000, 2000});
        benchmark::DoNotOptimize(tablaComparacion(comparison));
    }
}
BENCHMARK(BM_CompararModelos)->Unit(benchmark::kMicrosecond);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandModel.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The largest case: 100 pairs (the table's limit), fitted by each of the eight models.
void BM_EstimarDemanda(benchmark::State& state) {
    vendora::demand::EntradaEstimacion input;
    input.modelo = static_cast<int>(state.range(0));
    input.potencial = 2000;
    for (int i = 1; i <= 100; ++i) input.observaciones.push_back({double(i), 1000.0 / (1 + 0.05 * i) + std::sin(i)});
    for (auto _ : state) benchmark::DoNotOptimize(vendora::demand::EstimarDemanda(input));
}
BENCHMARK(BM_EstimarDemanda)->DenseRange(0, vendora::demand::kModelCount - 1);

}  // namespace

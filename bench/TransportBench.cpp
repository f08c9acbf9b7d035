// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Calcular.h"

#include <benchmark/benchmark.h>

namespace {

// A full run of the 4 × 5 demonstration case: every press from the north-west corner solution to
// the optimum, as a student clicks through it.
void BM_TransportFullRun(benchmark::State& state) {
    const vendora::transport::TransportCase demo = vendora::transport::demonstrationCase();
    const vendora::core::NumberSeparators separators = vendora::core::NumberSeparators::c();
    for (auto _ : state) {
        vendora::transport::TransportCase transportCase = demo;
        for (bool optimal = false; !optimal;) {
            const vendora::transport::StepResult step = vendora::transport::Calcular(transportCase, separators);
            optimal = step.optimal || step.refusal.has_value();
            benchmark::DoNotOptimize(step);
        }
    }
}
BENCHMARK(BM_TransportFullRun);

}  // namespace

#include "breakeven/BreakEven.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalcularPuntoMuerto(benchmark::State& state) {
    const vendora::breakeven::BreakEvenInput input{2, 1, 2147483647};
    for (auto _ : state) benchmark::DoNotOptimize(vendora::breakeven::CalcularPuntoMuerto(input));
}
BENCHMARK(BM_CalcularPuntoMuerto);

}  // namespace

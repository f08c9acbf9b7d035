// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/SampleSize.h"

#include <benchmark/benchmark.h>

namespace {

// One move of a bar recomputes every figure of the window, then formats its texts.
void BM_SampleSizeMove(benchmark::State& state) {
    using namespace vendora::sampling;
    const SamplingState opening = openingState();
    const auto separators = vendora::core::NumberSeparators::spanish();
    for (auto _ : state) {
        const SamplingResult moved = moveBar(opening, Bar::InfiniteSize, 30000);
        benchmark::DoNotOptimize(figureTexts(moved.state.shown, separators));
    }
}
BENCHMARK(BM_SampleSizeMove);

}  // namespace

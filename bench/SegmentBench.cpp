// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/Segment.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vendora::segmentation;

// Every click recomputes the segment over the 2,000 people; a selection in every variable makes
// each record test all eight.
Sample benchSample() {
    Sample sample;
    for (int i = 0; i < kSampleSize; ++i) {
        Record record{};
        for (int v = 0; v < kVariableCount; ++v)
            record[v] = static_cast<std::uint8_t>(1 + (i * (v + 3)) % kVariables[v].categoryCount);
        sample.records.push_back(record);
        for (int v = 0; v < kVariableCount; ++v) ++sample.counts[v][record[v] - 1];
    }
    return sample;
}

void BM_Segmentar(benchmark::State& state) {
    const Sample sample = benchSample();
    Selection selection{};
    for (auto& variable : selection) variable.set(0).set(1);
    for (auto _ : state) benchmark::DoNotOptimize(Segmentar(sample, selection));
}
BENCHMARK(BM_Segmentar);

// Each click also tests the segment against the rest on every variable.
void BM_SegmentarYPruebas(benchmark::State& state) {
    const Sample sample = benchSample();
    Selection selection{};
    selection[0].set(0);
    for (auto _ : state) {
        const Segment segment = Segmentar(sample, selection);
        benchmark::DoNotOptimize(pruebasSegmento(sample, segment));
    }
}
BENCHMARK(BM_SegmentarYPruebas);

}  // namespace

#include "segmentation/Segment.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vendora::segmentation;

// Every click recomputes the segment over the 2,000 people; a selection in every variable makes
// each record test all eight.
void BM_Segmentar(benchmark::State& state) {
    Sample sample;
    for (int i = 0; i < kSampleSize; ++i) {
        Record record{};
        for (int v = 0; v < kVariableCount; ++v)
            record[v] = static_cast<std::uint8_t>(1 + (i * (v + 3)) % kVariables[v].categoryCount);
        sample.records.push_back(record);
    }
    Selection selection{};
    for (auto& variable : selection) variable.set(0).set(1);
    for (auto _ : state) benchmark::DoNotOptimize(Segmentar(sample, selection));
}
BENCHMARK(BM_Segmentar);

}  // namespace

#include "positioning/CorrespondenceAnalysis.h"

#include <benchmark/benchmark.h>

namespace {

// The largest table: 8 brands rated on 10 attributes. Target: well under 1 ms.
void BM_AnalizarCorrespondencias(benchmark::State& state) {
    const vendora::positioning::Valoraciones ratings = {
        {9, 3, 4, 6, 2, 7, 5, 1}, {9, 3, 4, 5, 8, 2, 6, 3}, {9, 2, 6, 5, 1, 4, 7, 8}, {9, 5, 5, 5, 3, 6, 2, 4},
        {9, 5, 5, 6, 7, 1, 3, 2}, {6, 3, 1, 2, 9, 8, 4, 5}, {8, 5, 2, 5, 4, 3, 9, 6}, {7, 2, 1, 1, 6, 5, 8, 9},
        {3, 8, 7, 4, 5, 9, 1, 2}, {2, 6, 9, 3, 4, 7, 5, 8},
    };
    const std::vector<std::string> names(8, "MARCA");
    for (auto _ : state) benchmark::DoNotOptimize(vendora::positioning::AnalizarCorrespondencias(ratings, names));
}
BENCHMARK(BM_AnalizarCorrespondencias);

}  // namespace

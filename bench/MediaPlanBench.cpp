// The media planning solver on a plan of ten media with minimums and maximums, the window's
// largest case: simplex, cuts and, where they run out, branch and bound.
#include "mediaplan/MediaPlan.h"

#include <benchmark/benchmark.h>

namespace {

using vendora::mediaplan::MediaPlanInput;

const MediaPlanInput kTenMedia{250000,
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

void BM_SolveTenMedia(benchmark::State& state) {
    for (auto _ : state) {
        auto result = vendora::mediaplan::solveMediaPlan(kTenMedia);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SolveTenMedia)->Unit(benchmark::kMicrosecond);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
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

// Ten media of one impact per euro (audience equal to cost) and a budget of 999,999 euros: a
// subset sum, where no linear bound prunes and the optimum is proven by dynamic programming
// over the budget. The goal is under a second for every such plan; these are three of them.
MediaPlanInput subsetSumPlan(int variant) {
    static const double costs[3][10] = {
        {302833, 109866, 14048, 333300, 1701, 282251, 213956, 233272, 164235, 309222},
        {99991, 123457, 45678, 234567, 7919, 311111, 54321, 87654, 199999, 271828},
        {333333, 250001, 142857, 111119, 90001, 76923, 66667, 58823, 52631, 47619}};
    MediaPlanInput input{999999, {}};
    for (double cost : costs[variant]) input.media.push_back({cost, cost, 0, 0});
    return input;
}

void BM_SolveSubsetSumTenMedia(benchmark::State& state) {
    const MediaPlanInput input = subsetSumPlan(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = vendora::mediaplan::solveMediaPlan(input);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SolveSubsetSumTenMedia)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

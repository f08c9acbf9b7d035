// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/MapQuality.h"

#include <benchmark/benchmark.h>

namespace {

using vendora::positioning::Valoraciones;

// The window's largest table: 8 brands rated on 10 attributes. Target: well under 1 ms.
void BM_AnalizarCorrespondencias(benchmark::State& state) {
    const Valoraciones ratings = {
        {9, 3, 4, 6, 2, 7, 5, 1}, {9, 3, 4, 5, 8, 2, 6, 3}, {9, 2, 6, 5, 1, 4, 7, 8}, {9, 5, 5, 5, 3, 6, 2, 4},
        {9, 5, 5, 6, 7, 1, 3, 2}, {6, 3, 1, 2, 9, 8, 4, 5}, {8, 5, 2, 5, 4, 3, 9, 6}, {7, 2, 1, 1, 6, 5, 8, 9},
        {3, 8, 7, 4, 5, 9, 1, 2}, {2, 6, 9, 3, 4, 7, 5, 8},
    };
    const std::vector<std::string> names(8, "MARCA");
    for (auto _ : state) benchmark::DoNotOptimize(vendora::positioning::AnalizarCorrespondencias(ratings, names));
}
BENCHMARK(BM_AnalizarCorrespondencias);

// A larger table than the window takes, 10 brands by 20 attributes, rated 1 to 9 in a fixed
// pattern with no two alike profiles.
Valoraciones largeTable() {
    Valoraciones ratings(20, std::vector<double>(10));
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 10; ++i) ratings[j][i] = 1 + (3 * i + 7 * j + i * j) % 9;
    return ratings;
}

// The analysis with the map's quality figures. Target: under 1 ms.
void BM_AnalizarCorrespondencias10x20(benchmark::State& state) {
    const Valoraciones ratings = largeTable();
    const std::vector<std::string> names(10, "MARCA");
    for (auto _ : state) benchmark::DoNotOptimize(vendora::positioning::AnalizarCorrespondencias(ratings, names));
}
BENCHMARK(BM_AnalizarCorrespondencias10x20);

// The quality figures alone, on the coordinates of that analysis. Target: under 1 ms.
void BM_CalidadMapa10x20(benchmark::State& state) {
    const Valoraciones ratings = largeTable();
    const auto result = vendora::positioning::AnalizarCorrespondencias(ratings, std::vector<std::string>(10));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vendora::positioning::calidadMapa(ratings, result.marcas, result.atributos, result.autovalores));
}
BENCHMARK(BM_CalidadMapa10x20);

}  // namespace

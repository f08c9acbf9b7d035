// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Tabulation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vendora::crosstab;

// The largest database: 20 variables of 9 answers and 2,000 cases, every code filled.
BaseDatos largestDatabase() {
    BaseDatos base;
    for (int i = 0; i < kMaxVariables; ++i) {
        Variable variable;
        variable.texto = "Pregunta " + std::to_string(i + 1);
        variable.respuestas = kMaxAnswers;
        for (int j = 0; j < kMaxAnswers; ++j) variable.etiquetas[std::size_t(j)] = "Respuesta " + std::to_string(j + 1);
        base.variables.push_back(variable);
    }
    for (int c = 0; c < kMaxCases; ++c) {
        std::string line;
        for (int i = 0; i < kMaxVariables; ++i) line += char('1' + (c * 7 + i * 3) % kMaxAnswers);
        base.casos.push_back(line);
    }
    return base;
}

void BM_TabularYInforme(benchmark::State& state) {
    const BaseDatos base = largestDatabase();
    for (auto _ : state) {
        const Tabulacion table = tabular(base, 1, kMaxVariables, vendora::core::NumberSeparators::spanish());
        benchmark::DoNotOptimize(informeTabulacion(table));
    }
}
BENCHMARK(BM_TabularYInforme);

// The test of independence of the largest table (9 × 9 answers over 2,000 cases), with the
// expected counts and the residuals of every cell; tabular() runs it with every table.
void BM_PruebaIndependencia(benchmark::State& state) {
    const Tabulacion table = tabular(largestDatabase(), 1, 2, vendora::core::NumberSeparators::spanish());
    for (auto _ : state) benchmark::DoNotOptimize(vendora::core::chiSquareTest(table.frecuencias));
}
BENCHMARK(BM_PruebaIndependencia);

}  // namespace

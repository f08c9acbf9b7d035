// SPDX-License-Identifier: GPL-3.0-or-later
// Building one explanation at each exercise's largest case: the goal is under 1 ms each.
#include "breakeven/Explanation.h"
#include "demand/Explanation.h"
#include "sampling/Explanation.h"
#include "segmentation/Explanation.h"
#include "simulator/Decisiones.h"
#include "simulator/Explanation.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using vendora::core::NumberSeparators;

// The segment of one region, whose eight variables are all tested against the rest.
void BM_ExplicarSegmento(benchmark::State& state) {
    using namespace vendora::segmentation;
    Sample sample;
    for (int i = 0; i < kSampleSize; ++i) {
        Record record{};
        for (int v = 0; v < kVariableCount; ++v)
            record[std::size_t(v)] = static_cast<std::uint8_t>(1 + (i * (v + 3) + i / 7) % kVariables[std::size_t(v)].categoryCount);
        sample.records.push_back(record);
        for (int v = 0; v < kVariableCount; ++v) ++sample.counts[std::size_t(v)][record[std::size_t(v)] - 1u];
    }
    Selection selection{};
    selection[0].set(0);
    const Segment segment = Segmentar(sample, selection);
    const SegmentTests tests = pruebasSegmento(sample, segment);
    for (auto _ : state)
        benchmark::DoNotOptimize(explicarSegmento(sample, selection, segment, tests, NumberSeparators::spanish()));
}
BENCHMARK(BM_ExplicarSegmento)->Unit(benchmark::kMicrosecond);

// 100 observations, the table's largest, with every model fitted for the comparison.
void BM_ExplicarDemanda(benchmark::State& state) {
    using namespace vendora::demand;
    std::vector<Observacion> pairs;
    for (int i = 1; i <= kMaxObservations; ++i) pairs.push_back({double(i), 2000.0 / (1 + 0.03 * i) + (i % 7)});
    const ComparacionModelos comparison = compararModelos(pairs, {3000, 3000, 3000});
    const ResultadoEstimacion fit = EstimarDemanda({kGompertz, pairs, 3000});
    for (auto _ : state)
        benchmark::DoNotOptimize(explicarDemanda(comparison, &fit, false, "", NumberSeparators::spanish()));
}
BENCHMARK(BM_ExplicarDemanda)->Unit(benchmark::kMicrosecond);

// Every paragraph: expected sales, a target profit and a sensitivity move.
void BM_ExplicarPuntoMuerto(benchmark::State& state) {
    using namespace vendora::breakeven;
    BreakEvenSession session;
    session.calculate({2147483647, 1, 2147483647});
    session.openSensitivity();
    session.changePercent(Field::VariableCost, 100);
    const OperatingFigures figures = operatingFigures(session.inForce(), 2147483647, 2147483647).figures;
    for (auto _ : state) benchmark::DoNotOptimize(explicarSesion(session, &figures, NumberSeparators::spanish()));
}
BENCHMARK(BM_ExplicarPuntoMuerto)->Unit(benchmark::kMicrosecond);

// Both populations, a p other than 0.5, the largest population.
void BM_ExplicarTamano(benchmark::State& state) {
    using namespace vendora::sampling;
    SamplingState sampling = moveBar(openingState(), Bar::Population, 30000).state;
    sampling = moveBar(sampling, Bar::Proportion, 70).state;
    for (auto _ : state) benchmark::DoNotOptimize(explicarTamano(sampling, NumberSeparators::spanish()));
}
BENCHMARK(BM_ExplicarTamano)->Unit(benchmark::kMicrosecond);

// The last quarter of a class game of three teams: three firms' debriefs.
void BM_ExplicarTrimestre(benchmark::State& state) {
    using namespace vendora::simulator;
    EstadoSimulacion game = IniciarSimulacion(1.0);
    game.equipos = kMaxEquipos;
    for (int t = 1; t <= kLastPeriod; ++t) {
        game.t = t;
        game.IA[std::size_t(t)] = game.IE[std::size_t(t)] = 100 + t;
        for (int f = 1; f <= kFirms; ++f) {
            DecisionesUsuario d;
            d.comprasA = 200 * f;
            d.comprasB = 300;
            d.precioA = 200000 - 5000 * f;
            d.precioB = 150000;
            d.aperturas = t % 3 == 0;
            d.publicidad = 5000000 * f;
            guardarDecisiones(game, d, f);
        }
        SimularTrimestre(game);
    }
    for (auto _ : state) benchmark::DoNotOptimize(explicarEquipos(game, kLastPeriod, NumberSeparators::spanish()));
}
BENCHMARK(BM_ExplicarTrimestre)->Unit(benchmark::kMicrosecond);

}  // namespace

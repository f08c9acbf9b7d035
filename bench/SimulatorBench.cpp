// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"
#include "simulator/FicheroEstado.h"
#include "simulator/Informe.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vendora::simulator;

DecisionesUsuario decisions(int t) {
    DecisionesUsuario d;
    d.comprasA = 220 + 10 * (t % 5);
    d.comprasB = 250;
    d.precioA = 190000;
    d.precioB = 145000;
    d.aperturas = t == 1 || t % 6 == 0 ? 1 : 0;
    d.publicidad = 5000000;
    d.investigacion = t % 2 ? 1000000 : 0;
    return d;
}

// A whole 20-quarter game as the windows play it: each quarter's decisions written to the state
// file's text and read back, computed, written again and read back.
void BM_PartidaDe20Trimestres(benchmark::State& state) {
    for (auto _ : state) {
        GeneradorUniforme generator(17);
        const Uniforme random = [&generator] { return generator(); };
        std::string text;
        for (int t = 1; t <= kLastPeriod; ++t) {
            const double k0 = SortearFactorPrecio(random);
            EstadoSimulacion s = t == 1 ? IniciarSimulacion(k0) : *stateFromText(text);
            SortearIndice(s, random);
            s.t = t;
            guardarDecisiones(s, decisions(t));
            EstadoSimulacion stored = *stateFromText(stateText(s));
            SimularTrimestre(stored);
            text = stateText(stored);
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PartidaDe20Trimestres)->Unit(benchmark::kMillisecond);

// The model alone over 20 quarters, without the state file.
void BM_SimularTrimestre20(benchmark::State& state) {
    for (auto _ : state) {
        GeneradorUniforme generator(17);
        const Uniforme random = [&generator] { return generator(); };
        EstadoSimulacion s = IniciarSimulacion(SortearFactorPrecio(random));
        for (int t = 1; t <= kLastPeriod; ++t) {
            SortearIndice(s, random);
            s.t = t;
            guardarDecisiones(s, decisions(t));
            SimularTrimestre(s);
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SimularTrimestre20);

}  // namespace

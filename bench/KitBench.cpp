// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's kit: a class of 200 students' personal cases for each exercise (the goal: under
// 10 s each), and a class of 1,000 students written to a folder with its keys.
#include "core/ClassList.h"
#include "kit/ClassCases.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace vendora;

void classOfStudents(benchmark::State& state, const char* exercise) {
    const kit::KitExercise& kitExercise = *kit::findKitExercise(exercise);
    for (auto _ : state)
        for (int s = 0; s < state.range(0); ++s)
            benchmark::DoNotOptimize(kit::studentCase(kitExercise, 1, "alumno" + std::to_string(s)));
}

BENCHMARK_CAPTURE(classOfStudents, demand, "demand")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, breakeven, "breakeven")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, sampling, "sampling")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, crosstab, "crosstab")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, positioning, "positioning")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, transport, "transport")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(classOfStudents, mediaplan, "mediaplan")->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// A class of 1,000 on disk: every student's three files and the keys.
void classFolderOfAThousand(benchmark::State& state) {
    core::ClassList list;
    for (int s = 0; s < 1000; ++s) list.students.push_back({"a" + std::to_string(s), "Alumno " + std::to_string(s), 0});
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vendora-bench-class-" + std::to_string(::getpid()));
    for (auto _ : state) {
        const kit::CasesRun run = kit::writeClassCases(*kit::findKitExercise("transport"), list, folder, 1);
        if (!run.error.empty() || run.students != 1000) state.SkipWithError(run.error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(classFolderOfAThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossaryFile.h"
#include "glossary/GlossarySearch.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A glossary of 1,000 terms, searched for a text past the middle, as the window does on each key.
void BM_SearchGlossary(benchmark::State& state) {
    std::vector<vendora::glossary::GlossaryEntry> entries;
    for (int i = 0; i < 1000; ++i) {
        std::string term = "TERMINO " + std::to_string(100000 + i);
        entries.push_back({term, "Definición del " + term + "."});
    }
    std::stringstream file;
    vendora::glossary::writeGlossary(file, entries);
    vendora::glossary::GlossaryFile records(file);
    for (auto _ : state) benchmark::DoNotOptimize(vendora::glossary::searchGlossary(records, "termino 100777"));
}
BENCHMARK(BM_SearchGlossary);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary glosario.dat: a file is refused, or its records are searched without a fault.
#include "FuzzInput.h"
#include "glossary/GlossaryFile.h"
#include "glossary/GlossarySearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    const std::filesystem::path file = fuzz::inputFile(data, size, "glosario.dat");
    if (glossary::glossaryFileProblem(file)) return 0;
    std::ifstream in(file, std::ios::binary);
    glossary::GlossaryFile records(in);
    for (int k = 1; k <= records.count(); ++k) {
        const glossary::GlossaryRecord record = records.record(k);
        (void)record.termText();
        (void)record.definitionTrimmed();
    }
    for (const char* search : {"", "a", "MARKETING", "zzzz", "\xc3\xb1"}) {
        const int found = glossary::searchGlossary(records, search);
        // -1 only for a file without records, as the window and the CLI expect.
        fuzz::require(records.count() == 0 ? found == -1 : found >= 0 && found < records.count(),
                      "a search lands on a record");
    }
    return 0;
}

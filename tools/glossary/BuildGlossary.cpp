// SPDX-License-Identifier: GPL-3.0-or-later
// Builds glosario.dat from the readable glossary sources: merges every entry, sorts the terms as
// the search needs them and writes the fixed-length records. Any entry that cannot be stored
// stops the build with a message naming its source file and line.
//
//   glossary-build OUTPUT SOURCE...

#include "core/TextFile.h"
#include "glossary/GlossaryFile.h"
#include "glossary/GlossarySource.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using vendora::glossary::GlossaryEntry;

struct Origin {
    std::string file;
    int line = 0;
};

int failure(const Origin& at, const std::string& text) {
    std::cerr << at.file << ':' << at.line << ": " << text << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Uso: glossary-build SALIDA FUENTE...\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::vector<GlossaryEntry> entries;
    std::map<std::string, Origin> seen;  // sort key -> where the term first stood
    for (int i = 2; i < argc; ++i) {
        const std::string file = argv[i];
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file << ": no se puede leer\n";
            return 1;
        }
        const vendora::glossary::GlossarySource source = vendora::glossary::readGlossarySource(in);
        if (source.problem) return failure({file, source.problem->line}, source.problem->text);
        for (const auto& [entry, line] : source.entries) {
            const Origin here{file, line};
            const auto [it, fresh] = seen.emplace(vendora::glossary::sortKey(entry.term), here);
            if (!fresh)
                return failure(here, "el término «" + entry.term + "» está repetido (ya está en " + it->second.file +
                                         ':' + std::to_string(it->second.line) + ")");
            entries.push_back(entry);
        }
    }
    const std::size_t count = entries.size();
    const std::string error = vendora::core::writeFileAtomically(
        output, [&](std::ostream& out) { vendora::glossary::writeGlossary(out, std::move(entries)); });
    if (!error.empty()) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << output.filename().string() << ": " << count << " términos\n";
    return 0;
}

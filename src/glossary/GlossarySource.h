// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable source of the glossary, in UTF-8: each entry is a line "= Term" followed by its
// definition on the next line or lines, which are joined with a blank; blank lines separate
// entries. glosario.dat is built from these files.

#include "glossary/GlossaryFile.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vendora::glossary {

struct SourceEntry {
    GlossaryEntry entry;
    int line = 0;  // the line of "= Term"
};

struct SourceProblem {
    int line = 0;
    std::string text;
};

struct GlossarySource {
    std::vector<SourceEntry> entries;
    // The first line that cannot be read, with the reason; the entries read before it are kept.
    std::optional<SourceProblem> problem;
};

// Reads a source. A character code page 1252 cannot hold, text outside an entry, an entry
// without a term or a definition, and a field too long for its record field are problems
// named by their line.
GlossarySource readGlossarySource(std::istream& in);

}  // namespace vendora::glossary

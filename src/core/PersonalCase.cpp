// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PersonalCase.h"

#include "core/Cp1252.h"

#include <algorithm>

namespace vendora::core {

std::string solutionText(const PersonalCase& personalCase) {
    std::string text = personalCase.solution;
    if (!personalCase.explanation.empty()) {
        text += "\nExplicación:\n";
        for (const std::string& paragraph : personalCase.explanation) {
            for (const std::string& line : wrapWords(paragraph, 80)) text += line + '\n';
            text += '\n';
        }
    }
    return text;
}

// Widths are found first over every row and only then used to pad, so every row lines up with
// every other. Widths count characters with utf8Length, not bytes, so a cell such as "Año" is
// three wide.
std::string alignedTable(const TextTable& table) {
    std::vector<std::size_t> widths;
    for (const auto& row : table.rows) {
        // The width list grows to the longest row seen so far. New columns start at zero, so a
        // short row leaves the later columns to the rows that have them.
        if (widths.size() < row.size()) widths.resize(row.size());
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], utf8Length(row[c].text()));
    }
    std::string text;
    for (const auto& row : table.rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The first column (names) to the left, the figures to the right.
            const std::string cell = row[c].text();
            // This is never negative, because widths[c] is at least this cell's own length.
            const std::string pad(widths[c] - utf8Length(cell), ' ');
            // With widths {5, 4} and the row {"Ana", "12"}, this gives "Ana  " + "  " + "  12",
            // which is "Ana    12".
            line += (c ? "  " : "") + (c ? pad + cell : cell + pad);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    return text;
}

}  // namespace vendora::core

// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningReport.h"

#include "core/Cp1252.h"
#include "core/NumberText.h"

namespace vendora::positioning {
namespace {

// Erases only trailing blanks. For an empty or all-blank text, find_last_not_of gives npos, and
// npos + 1 wraps to 0, so the whole text is erased.
std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Characters [first, first + count) of a UTF-8 text, counted in characters.
std::string characters(const std::string& text, std::size_t first, std::size_t count) {
    std::string part;
    std::size_t index = 0;
    // Steps by UTF-8 sequence length rather than by byte, so an accented letter counts as one
    // character. For example, the first 9 characters of "Crema hidratante" are "Crema hid".
    for (std::size_t k = 0; k < text.size();) {
        const std::size_t length = core::utf8SequenceLength(static_cast<unsigned char>(text[k]));
        if (index >= first && index < first + count) part += text.substr(k, length);
        k += length;
        ++index;
    }
    return part;
}

// The print position moved to `column` (1-based): blanks up to it, or one blank when the line has
// already passed it.
void tab(std::string& line, std::size_t column) {
    const std::size_t length = core::utf8Length(line);
    // Example: a line of 4 characters with column 30 gets 25 blanks, so the next text starts at
    // column 30. A line of 29 characters is already there and gets none. A line of 35 characters
    // gets a single blank.
    line += length + 1 < column ? std::string(column - 1 - length, ' ') : std::string(length + 1 > column ? 1 : 0, ' ');
}

std::string blanks(long long count) {
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

}  // namespace

core::StyledReport InformePosicionamiento(const DatosInforme& data) {
    core::StyledReport report;
    report.style().family = kFuenteInforme;
    const auto line = [&report](const std::string& text) { report.print(text).endLine(); };

    report.setBold(true);
    report.setItalic(false);
    report.setPoints(20);
    report.endLine();
    report.setItalic(true);
    line("       MARKETING: VENDORA");
    report.setPoints(10);
    report.setItalic(false);
    line(kLineaCredito);
    report.emptyLines(2);
    report.setPoints(18);
    report.setUnderline(true);
    report.printAt(9, "POSICIONAMIENTO DE PRODUCTOS Y MARCAS");
    report.setUnderline(false);
    report.endLine();
    report.emptyLines(2);
    report.setBold(false);

    const std::size_t p = data.marcas.size();
    // More than 6 brands use the smaller size, so the wider table still fits the line.
    report.setPoints(p > 6 ? 8 : 10);
    std::string letters, firstParts, secondParts = "           ATRIBUTOS", rule = "    -----------------------";
    tab(letters, 30);
    tab(firstParts, 30);
    tab(secondParts, 30);
    tab(rule, 30);
    for (std::size_t i = 0; i < p; ++i) {
        letters += core::formatText(letraMarca(static_cast<int>(i) + 1), "@@@@@     ");
        const std::string first = withoutTrailingBlanks(characters(data.marcas[i], 0, 9));
        const double length = static_cast<double>(core::utf8Length(first));
        // Centres the name's first part in a 10-character field with round-half-even blanks. A
        // 4-character part gets 5 − 2 = 3 blanks. A 5-character part gets 2.5, which rounds to 2.
        // A 9-character part gets 0.5, which rounds to 0.
        firstParts += core::formatText(blanks(core::roundHalfEven(5 - length / 2)) + first, "!@@@@@@@@@ ");
        // A second part longer than 5 characters has no room before the letter: it starts at once.
        const std::string second = withoutTrailingBlanks(characters(data.marcas[i], 9, 9));
        // Right-aligns the second part to 5 characters. For example, "ro" gets 3 blanks. A
        // negative count is turned into no blanks by blanks().
        secondParts +=
            core::formatText(blanks(5 - static_cast<long long>(core::utf8Length(second))) + second, "!@@@@@@@@@ ");
        rule += core::formatText("--------- ", "!@@@@@@@@@");
    }
    for (const std::string* text : {&letters, &firstParts, &secondParts, &rule}) line(*text);
    for (std::size_t j = 0; j < data.cabecerasAtributos.size(); ++j) {
        std::string text = "    " + core::formatText(data.cabecerasAtributos[j], "!@@@@@@@@@@@@@@@@@@@@@@");
        tab(text, 33);
        for (std::size_t i = 0; i < p; ++i) {
            // A row or column missing from valoraciones prints as an empty cell instead of reading
            // outside the vectors.
            const std::string cell = j < data.valoraciones.size() && i < data.valoraciones[j].size()
                                         ? data.valoraciones[j][i]
                                         : std::string();
            text += core::formatText(cell, "@@") + std::string(8, ' ');
        }
        line(text);
    }
    report.endLine();

    report.setPoints(6);
    // A zero p marks that no coordinates are stored, so only the blank lines are printed and the
    // map is left out.
    if (data.coordenadas.p == 0) {
        report.emptyLines(2);
    } else {
        report.emptyLines(3);
        line(std::string(79, ' ') + "EJE 2");
        const std::vector<std::string> map = mapaDeCaracteres(data.coordenadas);
        // The label "EJE 1" is appended only to the map's line at index 26. Every map line is
        // shifted 30 blanks to the right.
        for (std::size_t k = 0; k < map.size(); ++k) line(std::string(30, ' ') + map[k] + (k == 26 ? "EJE 1" : ""));
        report.endLine();
    }
    report.setPoints(10);
    return report;
}

}  // namespace vendora::positioning

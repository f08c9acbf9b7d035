#include "positioning/PositioningReport.h"

#include "core/Cp1252.h"
#include "core/NumberText.h"

namespace vendora::positioning {
namespace {

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Characters [first, first + count) of a UTF-8 text, counted in characters.
std::string characters(const std::string& text, std::size_t first, std::size_t count) {
    std::string part;
    std::size_t index = 0;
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
    line += length + 1 < column ? std::string(column - 1 - length, ' ') : std::string(length + 1 > column ? 1 : 0, ' ');
}

std::string blanks(long long count) {
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

}  // namespace

std::vector<LineaInforme> InformePosicionamiento(const DatosInforme& data) {
    std::vector<LineaInforme> lines;
    const auto add = [&lines](std::string text, double points, bool bold, bool italic = false, bool underline = false) {
        lines.push_back({std::move(text), points, bold, italic, underline});
    };
    add("", 20, true);
    add("       MARKETING: VENDORA", 20, true, true);
    add(kLineaCredito, 10, true);
    add("", 10, true);
    add("", 10, true);
    add(std::string(8, ' ') + "POSICIONAMIENTO DE PRODUCTOS Y MARCAS", 18, true, false, true);
    add("", 18, true);
    add("", 18, true);

    const std::size_t p = data.marcas.size();
    const double size = p > 6 ? 8 : 10;
    std::string letters, firstParts, secondParts = "           ATRIBUTOS", rule = "    -----------------------";
    tab(letters, 30);
    tab(firstParts, 30);
    tab(secondParts, 30);
    tab(rule, 30);
    for (std::size_t i = 0; i < p; ++i) {
        letters += core::formatText(letraMarca(static_cast<int>(i) + 1), "@@@@@     ");
        const std::string first = withoutTrailingBlanks(characters(data.marcas[i], 0, 9));
        const double length = static_cast<double>(core::utf8Length(first));
        firstParts += core::formatText(blanks(core::roundHalfEven(5 - length / 2)) + first, "!@@@@@@@@@ ");
        // A second part longer than 5 characters has no room before the letter: it starts at once.
        const std::string second = withoutTrailingBlanks(characters(data.marcas[i], 9, 9));
        secondParts +=
            core::formatText(blanks(5 - static_cast<long long>(core::utf8Length(second))) + second, "!@@@@@@@@@ ");
        rule += core::formatText("--------- ", "!@@@@@@@@@");
    }
    for (std::string* line : {&letters, &firstParts, &secondParts, &rule}) add(std::move(*line), size, false);
    for (std::size_t j = 0; j < data.cabecerasAtributos.size(); ++j) {
        std::string line = "    " + core::formatText(data.cabecerasAtributos[j], "!@@@@@@@@@@@@@@@@@@@@@@");
        tab(line, 33);
        for (std::size_t i = 0; i < p; ++i) {
            const std::string cell = j < data.valoraciones.size() && i < data.valoraciones[j].size()
                                         ? data.valoraciones[j][i]
                                         : std::string();
            line += core::formatText(cell, "@@") + std::string(8, ' ');
        }
        add(std::move(line), size, false);
    }
    add("", size, false);

    if (data.coordenadas.p == 0) {
        add("", 6, false);
        add("", 6, false);
    } else {
        for (int k = 0; k < 3; ++k) add("", 6, false);
        add(std::string(79, ' ') + "EJE 2", 6, false);
        const std::vector<std::string> map = mapaDeCaracteres(data.coordenadas);
        for (std::size_t k = 0; k < map.size(); ++k)
            add(std::string(30, ' ') + map[k] + (k == 26 ? "EJE 1" : ""), 6, false);
        add("", 6, false);
    }
    return lines;
}

}  // namespace vendora::positioning

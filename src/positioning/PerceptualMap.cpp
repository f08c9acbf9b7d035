// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PerceptualMap.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vendora::positioning {

CoordenadasMapa coordenadasDe(const ResultadoAnalisis& result) {
    return {result.p, result.q, result.marcas, result.atributos};
}

double extensionMaxima(const CoordenadasMapa& coordinates) {
    double m = 0;
    for (const std::vector<Punto>* points : {&coordinates.atributos, &coordinates.marcas})
        for (const Punto& point : *points) m = std::max({m, std::fabs(point[0]), std::fabs(point[1])});
    return m;
}

double cotaMapa(double extent) {
    // Worked values: m = 0.437 gives ⌊43.7⌋ = 43, then (43 + 10)/10 = 5.3, floored to 5, so B =
    // 0.5. m = 0.4 also gives 0.5, and m = 0 gives ⌊10/10⌋/10 = 0.1, so B is never 0 and the
    // divisions by B below stay defined.
    return std::floor((std::floor(100 * extent) + 10) / 10) / 10;
}

std::string letraMarca(int brand) {
    // Brand 1 gives 'A' and brand 2 gives 'B': the 1-based number is offset from 'A'.
    return std::string(1, static_cast<char>('A' + brand - 1));
}

std::vector<EtiquetaMapa> etiquetasMapa(const CoordenadasMapa& coordinates, double offset) {
    const double B = cotaMapa(extensionMaxima(coordinates));
    std::vector<EtiquetaMapa> labels;
    const auto add = [&](std::string text, const Punto& point) {
        // A point at ±B lands 100 units from 101, so at 1 or 201 before the offset. Example: x =
        // 0.25, y = −0.1, B = 0.5, offset 5 gives x = 101 + 50 − 5 = 146 and y = 101 − 20 + 5 =
        // 86. Because user y points up, adding the offset moves the label up.
        labels.push_back({std::move(text), 101 + 100 * point[0] / B - offset, 101 + 100 * point[1] / B + offset});
    };
    for (std::size_t i = 0; i < coordinates.marcas.size(); ++i)
        add(letraMarca(static_cast<int>(i) + 1), coordinates.marcas[i]);
    for (std::size_t j = 0; j < coordinates.atributos.size(); ++j) add(std::to_string(j + 1), coordinates.atributos[j]);
    return labels;
}

std::vector<std::string> mapaDeCaracteres(const CoordenadasMapa& coordinates) {
    // One UTF-8 character per cell, so that a column is a character whatever its byte length.
    using Line = std::vector<std::string>;
    // Each line is built as a vector of single-character strings and joined only at the end,
    // because the dash "—" and the bullet "•" take more than one byte.
    std::vector<Line> frame(kLineasMapa);
    for (int line = 1; line <= kLineasMapa; ++line) {
        Line& cells = frame[line - 1];
        if (line == 1 || line == kLineasMapa) {
            cells.assign(kColumnasMapa, "—");
            cells.front() = cells.back() = "•";
        } else if (line == 27) {
            cells.assign(kColumnasMapa, "-");
            cells[51] = "+";
        } else {
            cells.assign(kColumnasMapa, " ");
            cells[0] = cells[51] = cells[102] = "|";
        }
    }
    const double B = cotaMapa(extensionMaxima(coordinates));
    const auto put = [&](const std::string& text, const Punto& point) {
        const int line = static_cast<int>(core::roundHalfEven(27 - 25 * point[1] / B));
        int column = static_cast<int>(core::roundHalfEven(52 + 50 * point[0] / B));
        const int width = static_cast<int>(text.size());
        const int lineIndex = std::clamp(line, 2, kLineasMapa - 1) - 1;
        // The highest allowed start column is 103 − width, so the last character lands at most in
        // column 102, inside the right border. Example: "10" at column 102 starts at column 101
        // instead.
        column = std::clamp(column, 2, kColumnasMapa - width);
        // Each byte of the text takes its own cell, which works because brand letters and
        // attribute numbers are plain ASCII.
        for (int k = 0; k < width; ++k) frame[lineIndex][column - 1 + k] = std::string(1, text[k]);
    };
    for (std::size_t i = 0; i < coordinates.marcas.size(); ++i)
        put(letraMarca(static_cast<int>(i) + 1), coordinates.marcas[i]);
    for (std::size_t j = 0; j < coordinates.atributos.size(); ++j) put(std::to_string(j + 1), coordinates.atributos[j]);

    std::vector<std::string> lines;
    for (const Line& cells : frame) {
        std::string text;
        for (const std::string& cell : cells) text += cell;
        lines.push_back(std::move(text));
    }
    return lines;
}

std::string descripcionMapa(const CoordenadasMapa& coordinates) {
    // A cleared map, or one from a refused computation stored as empty, has p = 0 and gets only
    // this prompt.
    if (coordinates.p == 0) return "Mapa de posicionamiento vacío: pulse Obtener mapa.";
    const auto number = [](double value) {
        // std::to_string writes six decimals, and the cut keeps two. A tiny negative value such as
        // −0.001 rounds to −0.0 and would read "-0.00", so it is shown as "0.00".
        std::string text = std::to_string(std::round(value * 100) / 100);
        text = text.substr(0, text.find('.') + 3);
        if (text == "-0.00") text = "0.00";
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    const double bound = cotaMapa(extensionMaxima(coordinates));
    std::string text =
        "Mapa de posicionamiento. Eje horizontal y eje vertical de " + number(-bound) + " a " + number(bound) + ". ";
    const auto point = [&](const std::string& name, const Punto& at) {
        text += name + ": " + number(at[0]) + " horizontal, " + number(at[1]) + " vertical. ";
    };
    // Each loop stops at both the vector's size and the count p or q, so a mismatch between them
    // cannot index past the vector.
    for (std::size_t i = 0; i < coordinates.marcas.size() && int(i) < coordinates.p; ++i)
        point("Marca " + letraMarca(int(i) + 1), coordinates.marcas[i]);
    for (std::size_t j = 0; j < coordinates.atributos.size() && int(j) < coordinates.q; ++j)
        point("Atributo " + std::to_string(j + 1), coordinates.atributos[j]);
    return text;
}

}  // namespace vendora::positioning

// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningFile.h"

#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PerceptualMap.h"

#include <algorithm>
#include <cmath>

namespace vendora::positioning {
namespace {

std::string quoted(std::string name) {
    // Double quotes are turned into single quotes before the name is wrapped: Gel "X" is written
    // as "Gel 'X'".
    std::replace(name.begin(), name.end(), '"', '\'');
    return '"' + name + '"';
}

}  // namespace

core::ReadResult<CasoPosicionamiento> readPositioningFile(std::istream& in) {
    return core::parse(in, [](std::istream& stream) {
        core::ValueReader reader(stream);
        CasoPosicionamiento result;
        // The counts bound every later loop. They are read in the order the writer writes them: p,
        // q, then p brand names, then for each attribute its name followed by p ratings.
        const auto p = reader.wholeNumber("el número de marcas", kMinBrands, kMaxBrands);
        const auto q = reader.wholeNumber("el número de atributos", kMinAttributes, kMaxAttributes);
        // Brands are named by letraMarca(i) in error messages, and attributes by their 1-based
        // number.
        for (int i = 1; i <= p; ++i) result.marcas.push_back(reader.text("el nombre de la marca " + letraMarca(i)));
        for (int j = 1; j <= q; ++j) {
            result.atributos.push_back(reader.text("el nombre del atributo " + std::to_string(j)));
            std::vector<std::string> row;
            for (int i = 1; i <= p; ++i) {
                const std::string what =
                    "la valoración de la marca " + letraMarca(i) + " en el atributo " + std::to_string(j);
                const std::string text = reader.line(what);
                // A line of only spaces and tabs becomes an empty cell, so a missing rating is
                // kept rather than refused.
                if (trimmedCell(text).empty()) {
                    row.emplace_back();
                    continue;
                }
                const std::optional<double> value = core::strictNumber(text);
                // The range first: a huge rating must never reach the conversion to int.
                if (!value || *value < 1 || *value > 9 || *value != std::floor(*value))
                    reader.fail(what + " («" + core::quoteExcerpt(trimmedCell(text)) +
                                "») debe ser un número entero de 1 a 9");
                // An accepted rating is stored as the digits of its integer value, not as the raw
                // line.
                row.push_back(std::to_string(static_cast<int>(*value)));
            }
            result.valoraciones.push_back(std::move(row));
        }
        return result;
    });
}

void writePositioningFile(std::ostream& out, const CasoPosicionamiento& positioningCase) {
    core::TextLineWriter writer(out);
    writer.line(core::printNumber(positioningCase.p()));
    writer.line(core::printNumber(positioningCase.q()));
    for (const std::string& name : positioningCase.marcas) writer.line(quoted(name));
    // Each attribute always gets p rating lines, written as empty lines where a row or cell is
    // missing, so the reader still finds its values in order. Ratings are written trimmed.
    for (std::size_t j = 0; j < positioningCase.atributos.size(); ++j) {
        writer.line(quoted(positioningCase.atributos[j]));
        for (int i = 0; i < positioningCase.p(); ++i) {
            const auto& row = positioningCase.valoraciones;
            writer.line(j < row.size() && i < static_cast<int>(row[j].size()) ? trimmedCell(row[j][i]) : std::string());
        }
    }
}

}  // namespace vendora::positioning

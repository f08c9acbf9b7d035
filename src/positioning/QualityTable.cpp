// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/QualityTable.h"

#include <cstddef>

namespace vendora::positioning {

core::TextTable tablaCalidad(const ResultadoAnalisis& result, const std::vector<std::string>& brandLabels,
                             const std::vector<std::string>& attributeLabels) {
    core::TextTable table;
    // A refused or uncomputed result gives a table with no rows at all, not even the header.
    if (!result.ok() || result.p == 0) return table;
    const auto number = [](double value, int decimals) { return core::TableCell::number(value, decimals); };
    table.rows.push_back(
        {"Punto", "Masa", "Eje 1", "Eje 2", "cos² eje 1", "cos² eje 2", "Calidad", "Ctr. eje 1 (%)", "Ctr. eje 2 (%)"});
    // Builds one point's row. Mass, cos² and quality use 3 decimals and coordinates 4.
    // Contributions are shares turned into percent, for example 0.254 becomes 25.4.
    const auto add = [&](const std::string& label, const Punto& point, const CalidadPunto& quality) {
        table.rows.push_back({label, number(quality.masa, 3), number(point[0], 4), number(point[1], 4),
                              number(quality.cos2[0], 3), number(quality.cos2[1], 3), number(quality.calidad(), 3),
                              number(100 * quality.contribucion[0], 1), number(100 * quality.contribucion[1], 1)});
    };
    // A point with no label gets an empty cell, so a shorter label list cannot read out of range.
    const auto label = [](const std::vector<std::string>& labels, std::size_t k) {
        return k < labels.size() ? labels[k] : std::string();
    };
    // Each loop stops at the shorter of the coordinates and the quality figures, so a row is only
    // made for a point present in both.
    for (std::size_t i = 0; i < result.marcas.size() && i < result.calidad.marcas.size(); ++i)
        add(label(brandLabels, i), result.marcas[i], result.calidad.marcas[i]);
    for (std::size_t j = 0; j < result.atributos.size() && j < result.calidad.atributos.size(); ++j)
        add(label(attributeLabels, j), result.atributos[j], result.calidad.atributos[j]);

    // The empty row separates the points' rows from the inertia rows.
    table.rows.emplace_back();
    table.rows.push_back({"Eje", "Inercia", "% de la inercia"});
    for (std::size_t a = 0; a < result.autovalores.size(); ++a)
        table.rows.push_back({number(double(a + 1), 0), number(result.autovalores[a], 6),
                              number(100 * result.calidad.proporcionInercia[a], 2)});
    // The total row always shows 100 as a fixed figure, not the sum of the shares above it.
    table.rows.push_back({"Total", number(result.calidad.inerciaTotal, 6), number(100, 2)});
    return table;
}

std::string resumenInercia(const ResultadoAnalisis& result, const core::NumberSeparators& separators) {
    const std::vector<double>& shares = result.calidad.proporcionInercia;
    // Two shares are needed because the line reads axes 1 and 2.
    if (!result.ok() || result.p == 0 || shares.size() < 2) return "Sin mapa: pulse «Obtener mapa».";
    const auto percent = [&separators](double share) { return core::formatNumber(100 * share, "##0.00", separators); };
    // The sum is taken before rounding. With shares 0.63434 and 0.28456 and a comma separator,
    // this gives "63,43 % + 28,46 % = 91,89 %", which can differ by 0.01 from adding the printed
    // figures.
    return "Ejes 1 y 2: " + percent(shares[0]) + " % + " + percent(shares[1]) +
           " % = " + percent(shares[0] + shares[1]) + " % de la inercia";
}

}  // namespace vendora::positioning

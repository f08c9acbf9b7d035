// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandTables.h"

#include "core/NumberText.h"
#include "core/Trim.h"

namespace vendora::demand {
// For an instrument the heading is its name with outer blanks trimmed, so an unnamed instrument
// leaves only " (X)" after it; for the price it is the fixed price heading.
std::string encabezadoVariable(const DemandCase& demandCase) {
    return demandCase.instrument ? core::trimmed(demandCase.name) : std::string(kEncabezadoPrecio);
}

core::TextTable tablaDemanda(const DemandCase& demandCase, bool revenue,
                             const std::optional<ResultadoEstimacion>& estimate) {
    core::TextTable table;
    // The heading row is built first and fixes the columns: X and Q, then either the three revenue
    // columns or the single estimate column.
    core::TableRow heading{encabezadoVariable(demandCase) + " (X)", "Demanda real (Q)"};
    if (revenue)
        heading.insert(heading.end(),
                       {kEncabezadoIngresos, kEncabezadoCostes, encabezadoBeneficios(demandCase.instrument)});
    else
        heading.push_back(kEncabezadoEstimada);
    table.rows.push_back(std::move(heading));

    // `values` and `figures` are read with the same index i as demandCase.rows; `figures` stays
    // empty unless `revenue` is set, and it is only read under that option.
    const std::vector<Observacion> values = valoresDeTabla(demandCase.rows);
    const std::vector<RevenueRow> figures =
        revenue ? computeRevenueTable(revenueInput(demandCase)) : std::vector<RevenueRow>{};
    // Every digit the figure has (as typed, or as computed to 15 significant digits).
    const auto number = [](double value) { return core::TableCell::significant(value, 15); };
    for (std::size_t i = 0; i < demandCase.rows.size(); ++i) {
        const DemandRow& row = demandCase.rows[i];
        // A box that is empty after trimming gives an empty cell instead of its numeric value, so
        // a blank X or Q never shows as a number.
        const auto cell = [&](const std::string& text, double value) {
            return core::trimmed(text).empty() ? core::TableCell() : number(value);
        };
        core::TableRow cells{cell(row.x, values[i].x), cell(row.q, values[i].q)};
        if (revenue) {
            // An incomplete row (missing input or non-finite figures) gets no revenue cells, so it
            // ends after Q and is shorter than the heading.
            if (figures[i].complete)
                cells.insert(cells.end(), {number(figures[i].figures.revenue), number(figures[i].figures.cost),
                                           number(figures[i].figures.profit)});
        } else if (estimate) {
            // Without an estimate the row keeps only its two cells.
            cells.push_back(core::TableCell::number(estimarEn(*estimate, values[i].x), 2));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace vendora::demand

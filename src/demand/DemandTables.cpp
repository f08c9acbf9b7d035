#include "demand/DemandTables.h"

#include "core/NumberText.h"
#include "core/Trim.h"

namespace vendora::demand {
std::string encabezadoVariable(const DemandCase& demandCase) {
    return demandCase.instrument ? core::trimmed(demandCase.name) : std::string(kEncabezadoPrecio);
}

core::TextTable tablaDemanda(const DemandCase& demandCase, bool revenue,
                             const std::optional<ResultadoEstimacion>& estimate,
                             const core::NumberSeparators& separators) {
    core::TextTable table;
    std::vector<std::string> heading{encabezadoVariable(demandCase) + " (X)", "Demanda real (Q)"};
    if (revenue)
        heading.insert(heading.end(),
                       {kEncabezadoIngresos, kEncabezadoCostes, encabezadoBeneficios(demandCase.instrument)});
    else
        heading.push_back(kEncabezadoEstimada);
    table.rows.push_back(std::move(heading));

    const std::vector<Observacion> values = valoresDeTabla(demandCase.rows);
    const std::vector<RevenueRow> figures =
        revenue ? computeRevenueTable(revenueInput(demandCase)) : std::vector<RevenueRow>{};
    const auto number = [&separators](double value) { return core::plainNumber(value, separators); };
    for (std::size_t i = 0; i < demandCase.rows.size(); ++i) {
        const DemandRow& row = demandCase.rows[i];
        const auto cell = [&](const std::string& text, double value) {
            return core::trimmed(text).empty() ? std::string() : number(value);
        };
        std::vector<std::string> cells{cell(row.x, values[i].x), cell(row.q, values[i].q)};
        if (revenue) {
            if (figures[i].complete)
                cells.insert(cells.end(), {number(figures[i].figures.revenue), number(figures[i].figures.cost),
                                           number(figures[i].figures.profit)});
        } else if (estimate) {
            cells.push_back(textoEstimacion(*estimate, values[i].x, separators));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace vendora::demand

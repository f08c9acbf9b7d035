// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/DemandCase.h"

#include "core/NumberText.h"

namespace vendora::demand {

// Each cell goes through ValorNumerico, so an empty or unreadable cell becomes a number instead of
// being refused; entradaEstimacion uses observacionesDeTabla, which can refuse.
std::vector<Observacion> valoresDeTabla(const std::vector<DemandRow>& filas) {
    std::vector<Observacion> values;
    values.reserve(filas.size());
    for (const DemandRow& row : filas) values.push_back({core::ValorNumerico(row.x), core::ValorNumerico(row.q)});
    return values;
}

double potencialDe(const DemandCase& demandCase, int modelo) {
    // Only models kExponencialModificada to kModelCount − 1 have a box, and potentials[0] belongs
    // to the first of them. For example, model 6 reads potentials[1]; any other model gets 0.
    if (modelo < kExponencialModificada || modelo >= kModelCount) return 0;
    return core::ValorNumerico(demandCase.potentials[std::size_t(modelo - kExponencialModificada)]);
}

std::optional<EntradaEstimacion> entradaEstimacion(const DemandCase& demandCase, int modelo) {
    std::optional<std::vector<Observacion>> pairs = observacionesDeTabla(demandCase.rows);
    if (!pairs) return std::nullopt;
    return EntradaEstimacion{modelo, std::move(*pairs), potencialDe(demandCase, modelo)};
}

RevenueInput revenueInput(const DemandCase& demandCase) {
    return {demandCase.instrument, demandCase.rows, demandCase.price, demandCase.unitCost};
}

}  // namespace vendora::demand

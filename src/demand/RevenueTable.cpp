// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/RevenueTable.h"

#include "core/NumberText.h"

#include <cmath>

namespace vendora::demand {
namespace {
// It is true for an empty string or one of only spaces and tabs; any other character counts as
// content.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}
}  // namespace

RevenueFigures revenueOf(bool instrument, double x, double q, double price, double unitCost) {
    RevenueFigures figures;
    // With the price as X, X = 10, Q = 720 and c = 4 give revenue 7200, cost 2880 and profit 4320.
    // For an instrument, X itself is subtracted: P = 12, Q = 500, c = 4 and X = 1000 give 6000 −
    // 2000 − 1000 = 3000.
    figures.revenue = (instrument ? price : x) * q;
    figures.cost = unitCost * q;
    figures.profit = figures.revenue - figures.cost - (instrument ? x : 0);
    return figures;
}

std::vector<RevenueRow> computeRevenueTable(const RevenueInput& input) {
    const double price = core::ValorNumerico(input.priceText);
    const double unitCost = core::ValorNumerico(input.costText);
    std::vector<RevenueRow> rows;
    for (const DemandRow& row : input.rows) {
        RevenueRow out;
        // For an instrument a blank X does not make the row incomplete; only the price box and Q
        // are required.
        out.complete = input.instrument ? !blank(input.priceText) && !blank(row.q) : !blank(row.x) && !blank(row.q);
        out.figures =
            revenueOf(input.instrument, core::ValorNumerico(row.x), core::ValorNumerico(row.q), price, unitCost);
        // A non-finite figure marks the row incomplete even when every box is filled.
        if (!std::isfinite(out.figures.revenue) || !std::isfinite(out.figures.cost) ||
            !std::isfinite(out.figures.profit))
            out.complete = false;
        rows.push_back(out);
    }
    return rows;
}

std::optional<RevenueRefusal> revenueGraphRefusal(const RevenueInput& input) {
    // The cost is checked first, so when both boxes are wrong the refusal names the cost box.
    if (core::ValorNumerico(input.costText) <= 0)
        return RevenueRefusal{"Especifique un coste unitario positivo", RevenueBox::Cost};
    if (input.instrument && core::ValorNumerico(input.priceText) <= 0)
        return RevenueRefusal{"Indique el precio unitario del producto", RevenueBox::Price};
    return std::nullopt;
}

}  // namespace vendora::demand

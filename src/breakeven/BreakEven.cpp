// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEven.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vendora::breakeven {

// The price check runs first, so a case that fails both checks is refused on the price. Example:
// price 10, variable cost 6, fixed costs 400 give a break-even of 400 / (10 − 6) = 100 units.
BreakEvenResult CalcularPuntoMuerto(const BreakEvenInput& input) {
    BreakEvenResult result;
    if (input.variableCost >= input.price) {
        result.refusal = kPriceRefusal;
        result.refusedField = Field::Price;
        return result;
    }
    // Only exactly zero is refused here.
    if (input.fixedCosts == 0) {
        result.refusal = kFixedCostsRefusal;
        result.refusedField = Field::FixedCosts;
        return result;
    }
    // Every product is taken in double from the integer inputs, so no input can overflow.
    const double p = input.price;
    const double c = input.variableCost;
    const double fixed = input.fixedCosts;
    result.breakEven = fixed / (p - c);

    // Nine rows run from 0 to twice the break-even, so row 4 is the break-even point with a profit
    // of 0. With a break-even of 100, the step is 25, and the last row has quantity 200, revenue
    // 2000, total costs 1600 and profit 400.
    const double step = 2 * result.breakEven / 8;
    for (int k = 0; k < 9; ++k) {
        FilaPuntoMuerto& row = result.rows[static_cast<std::size_t>(k)];
        row.quantity = step * k;
        row.revenue = p * row.quantity;
        row.variableCosts = c * row.quantity;
        row.totalCosts = fixed + row.variableCosts;
        row.profit = row.revenue - row.totalCosts;
    }

    // Both ranges start from row 0 and widen over every row. The y range takes revenue, total
    // costs and profit, but not variable costs, since those never exceed total costs. In the
    // example it is −400 (the profit at quantity 0) to 2000.
    result.qMin = result.qMax = result.rows[0].quantity;
    result.yMin = result.yMax = result.rows[0].revenue;
    for (const FilaPuntoMuerto& row : result.rows) {
        result.qMin = std::min(result.qMin, row.quantity);
        result.qMax = std::max(result.qMax, row.quantity);
        for (double y : {row.revenue, row.totalCosts, row.profit}) {
            result.yMin = std::min(result.yMin, y);
            result.yMax = std::max(result.yMax, y);
        }
    }
    return result;
}

std::string tooLargeMessage(Field field) {
    const char* name = field == Field::Price          ? "Precio de venta unitario"
                       : field == Field::VariableCost ? "Coste variable unitario"
                                                      : "Costes fijos totales";
    // 2147483647 is the largest 32-bit integer, the same bound that `fitsInput` tests.
    return std::string("El valor de «") + name + "» es demasiado grande. El mayor valor que se admite es 2147483647.";
}

bool fitsInput(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

std::optional<std::int32_t> boxValue(std::string_view text) {
    const double value = core::ValorNumerico(text);
    // Checked before the conversion: a long row of digits is far beyond any integer type.
    if (!(std::fabs(value) < 4e9)) return std::nullopt;
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the result must then
    // still fit 32 bits.
    const std::int64_t whole = core::roundHalfEven(value);
    if (!fitsInput(whole)) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

std::int64_t simulatedValue(std::int32_t base, int percent) {
    // The value is base × (100 + percent) / 100, rounded half up by adding 50 and taking the
    // floor. Example: base 199 at +10 % gives 21890 + 50 = 21940, which becomes 219. The product
    // is taken in 64 bits, so no 32-bit base can overflow it.
    const std::int64_t numerator = std::int64_t{base} * (100 + percent) + 50;
    // Floor division, also for a negative numerator.
    std::int64_t quotient = numerator / 100;
    // C++ division truncates toward zero. For −50 it gives 0, and this step lowers it to −1, which
    // is floor(−0.5).
    if (numerator % 100 != 0 && numerator < 0) --quotient;
    return quotient;
}

BreakEvenTexts breakEvenTexts(const BreakEvenResult& result, const core::NumberSeparators& separators) {
    const auto figure = [&separators](double value) {
        // Whole numbers only, with the group separator taken from `separators`.
        return core::formatNumber(value, "###,###,###,##0", separators);
    };
    BreakEvenTexts texts;
    texts.breakEven = figure(result.breakEven);
    for (std::size_t k = 0; k < result.rows.size(); ++k) {
        const FilaPuntoMuerto& row = result.rows[k];
        texts.rows[k] = {figure(row.quantity), figure(row.revenue), figure(row.variableCosts), figure(row.totalCosts),
                         figure(row.profit)};
    }
    return texts;
}

core::TextTable breakEvenTable(const BreakEvenResult& result) {
    // The heading row comes first, then one row per result row, each figure with two decimals.
    core::TextTable table;
    table.rows.emplace_back(kTableHeadings.begin(), kTableHeadings.end());
    for (const FilaPuntoMuerto& row : result.rows)
        table.rows.push_back({core::TableCell::number(row.quantity, 2), core::TableCell::number(row.revenue, 2),
                              core::TableCell::number(row.variableCosts, 2), core::TableCell::number(row.totalCosts, 2),
                              core::TableCell::number(row.profit, 2)});
    return table;
}

}  // namespace vendora::breakeven

// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/OperatingFigures.h"

namespace vendora::breakeven {

// The break-even computation runs first, so a refusal here is exactly CalcularPuntoMuerto's
// message and field. On refusal the figures stay at their defaults.
OperatingResult operatingFigures(const BreakEvenInput& input, std::optional<std::int32_t> expectedVolume,
                                 std::optional<std::int32_t> targetProfit) {
    OperatingResult result;
    const BreakEvenResult breakEven = CalcularPuntoMuerto(input);
    if (!breakEven.accepted()) {
        result.refusal = breakEven.refusal;
        result.refusedField = breakEven.refusedField;
        return result;
    }
    OperatingFigures& figures = result.figures;
    // With 32-bit inputs and c < p, m < 2³² and Q·m < 2⁶³: the contribution and the profit at the
    // expected sales are exact in 64-bit integers, so "at the break-even point" means exactly there.
    const std::int64_t margin = std::int64_t{input.price} - input.variableCost;
    figures.contributionMargin = static_cast<double>(margin);
    figures.breakEven = breakEven.breakEven;

    if (expectedVolume) {
        const std::int64_t volume = *expectedVolume;
        const std::int64_t contribution = volume * margin;
        const std::int64_t profit = contribution - input.fixedCosts;
        figures.expectedVolume = expectedVolume;
        // The position follows the sign of the exact integer profit. Example: F 1000, m 3 and Q
        // 333 give a profit of 999 − 1000 = −1, so the position is Below, even though Q − BE is
        // only about −0.33.
        figures.position = profit < 0 ? SalesPosition::Below : profit == 0 ? SalesPosition::At : SalesPosition::Above;
        // At the point the margin is set to exactly 0, rather than Q − BE, which could carry a
        // floating-point residue.
        figures.safetyUnits = figures.position == SalesPosition::At ? 0.0 : double(volume) - figures.breakEven;
        // (Q − BE) / Q = (Q·m − F) / (Q·m): the same share, from the exact integers.
        if (volume > 0) figures.safetyPercent = 100.0 * double(profit) / double(contribution);
        // With the same numbers the leverage is 2000 / 1000 = 2.
        if (figures.position == SalesPosition::Above) figures.leverage = double(contribution) / double(profit);
    }
    if (targetProfit) {
        figures.targetProfit = targetProfit;
        // F + B is summed in 64 bits, so two 32-bit maxima cannot overflow. The units may be
        // fractional.
        figures.targetUnits = double(std::int64_t{input.fixedCosts} + *targetProfit) / double(margin);
    }
    return result;
}

std::string tooLargeFigureMessage(std::string_view name) {
    return "El valor de «" + std::string(name) + "» es demasiado grande. El mayor valor que se admite es 2147483647.";
}

// The safety and leverage lines are built only with expected sales, and the target line only with
// a target. Any other line stays empty.
OperatingTexts operatingTexts(const OperatingFigures& figures, const core::NumberSeparators& separators) {
    const auto units = [&](double value) { return core::formatNumber(value, "###,###,###,##0.##", separators); };
    const auto twoDecimals = [&](double value) { return core::formatNumber(value, "###,###,###,##0.00", separators); };
    OperatingTexts texts;
    if (figures.expectedVolume) {
        texts.safety = "Margen de seguridad: " + units(figures.safetyUnits) + " unidades";
        if (!figures.safetyPercent)
            texts.safety += " (sin ventas previstas no hay porcentaje)";
        else
            texts.safety += " (" + twoDecimals(*figures.safetyPercent) + " %)";
        if (figures.position == SalesPosition::Below)
            texts.safety += ": las ventas previstas no llegan al punto muerto";

        texts.leverage = "Grado de apalancamiento operativo: ";
        switch (figures.position) {
        // leverage holds a value exactly when the position is Above, because operatingFigures sets
        // it only then.
        case SalesPosition::Above: texts.leverage += twoDecimals(*figures.leverage); break;
        case SalesPosition::At: texts.leverage += "no definido (en el punto muerto el beneficio es 0)"; break;
        case SalesPosition::Below: texts.leverage += "no se calcula por debajo del punto muerto (hay pérdidas)"; break;
        }
    }
    if (figures.targetProfit)
        texts.target =
            "Unidades para un beneficio de " + units(*figures.targetProfit) + ": " + units(figures.targetUnits);
    return texts;
}

}  // namespace vendora::breakeven

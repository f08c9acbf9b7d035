// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/CaseGenerator.h"

#include "breakeven/Explanation.h"

#include "core/NumberText.h"

namespace vendora::breakeven {
namespace {

// Case figures always use Spanish separators, whatever the user's settings, and are whole by
// default.
std::string figure(double value, const char* pattern = "###,###,###,##0") {
    return core::formatNumber(value, pattern, core::NumberSeparators::spanish());
}

}  // namespace

BreakEvenCase drawCase(core::CaseRandom& random) {
    for (;;) {
        BreakEvenCase c;
        c.input.price = std::int32_t(random.between(10, 500));
        // A unit variable cost of 30 % to 80 % of the price.
        c.input.variableCost = std::int32_t(c.input.price * random.between(30, 80) / 100);
        // Fixed costs are whole multiples of 1000.
        c.input.fixedCosts = std::int32_t(1000 * random.between(10, 900));
        const OperatingResult base = operatingFigures(c.input, std::nullopt, std::nullopt);
        // Refused inputs and break-even points under 50 units are drawn again.
        if (!base.accepted() || base.figures.breakEven < 50) continue;
        // Expected sales 20 % to 200 % above the break-even point, in tens of units.
        const double expected = base.figures.breakEven * double(random.between(120, 300)) / 100;
        // Keeps the rounded sales within the 32-bit inputs.
        if (expected > 2e9) continue;
        // Rounds up past the next multiple of ten: 312.5 gives 320 and exactly 300 gives 310.
        // Expected sales therefore always stay above the break-even point.
        c.expectedSales = std::int32_t(10 * std::int64_t(expected / 10 + 1));
        // Only cases with an operating leverage are returned; personalCase relies on this when it
        // dereferences figures.leverage.
        if (operatingFigures(c.input, c.expectedSales, std::nullopt).figures.leverage) return c;
    }
}

core::PersonalCase personalCase(core::CaseRandom& random) {
    const BreakEvenCase c = drawCase(random);
    const OperatingFigures figures = operatingFigures(c.input, c.expectedSales, std::nullopt).figures;

    core::PersonalCase result;
    result.task = "Una empresa vende su producto a " + figure(c.input.price) +
                  " euros la unidad, con un coste "
                  "variable unitario de " +
                  figure(c.input.variableCost) + " euros y unos costes fijos de " + figure(c.input.fixedCosts) +
                  " euros, y prevé vender " + figure(c.expectedSales) +
                  " unidades. Halle el punto muerto en unidades, el margen de seguridad de las ventas "
                  "previstas en porcentaje y el grado de apalancamiento operativo a esas ventas.";
    result.data.rows = {{"Dato", "Valor"},
                        {"Precio de venta unitario", figure(c.input.price)},
                        {"Coste variable unitario", figure(c.input.variableCost)},
                        {"Costes fijos totales", figure(c.input.fixedCosts)},
                        {std::string(kExpectedVolumeName), figure(c.expectedSales)}};

    const BreakEvenTexts texts = breakEvenTexts(CalcularPuntoMuerto(c.input), core::NumberSeparators::spanish());
    const OperatingTexts operating = operatingTexts(figures, core::NumberSeparators::spanish());
    std::string& s = result.solution;
    // The rounded figure the window shows comes first, then the exact one with two decimals.
    s += "PUNTO MUERTO: " + texts.breakEven + " Unidades\n";
    s += "Punto muerto exacto: " + figure(figures.breakEven, "###,###,###,##0.00") + " unidades\n";
    for (const std::string& line : {operating.safety, operating.leverage})
        if (!line.empty()) s += line + "\n";
    result.explanation = caseExplanation(c, figures);
    // Key values in the order of kCaseKeyColumns: break-even, margin of safety in percent,
    // operating leverage.
    result.key = {figures.breakEven, *figures.safetyPercent, *figures.leverage};
    return result;
}

// With figures given and no sensitivity move, the explanation holds the break-even and operating
// paragraphs, plus a target paragraph only if the figures carry one.
core::Explanation caseExplanation(const BreakEvenCase& c, const OperatingFigures& figures) {
    return explicarPuntoMuerto(c.input, CalcularPuntoMuerto(c.input), &figures, std::nullopt,
                               core::NumberSeparators::spanish());
}

}  // namespace vendora::breakeven

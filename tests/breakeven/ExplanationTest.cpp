// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/Explanation.h"

#include <gtest/gtest.h>

#include <regex>

namespace vendora::breakeven {
namespace {

// Returns group 1 of the first paragraph, in order, that the pattern matches. With no match it
// returns a marker holding the pattern, so a failed EXPECT_EQ shows what was sought rather than an
// empty string.
std::string capture(const core::Explanation& explanation, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& paragraph : explanation) {
        std::smatch match;
        if (std::regex_search(paragraph, match, re)) return match[1];
    }
    return "(no está: " + pattern + ")";
}

// This is a plain substring search, not a regex, so parentheses in the searched text are taken
// literally.
bool has(const core::Explanation& explanation, const std::string& text) {
    for (const std::string& paragraph : explanation)
        if (paragraph.find(text) != std::string::npos) return true;
    return false;
}

// The operating figures are always computed, with no target profit, but are passed on only when
// expected sales are given; otherwise the explanation gets a null pointer.
core::Explanation explain(const BreakEvenInput& input, std::optional<std::int32_t> expected) {
    const BreakEvenResult result = CalcularPuntoMuerto(input);
    const OperatingResult operating = operatingFigures(input, expected, std::nullopt);
    return explicarPuntoMuerto(input, result, expected ? &operating.figures : nullptr, std::nullopt,
                               core::NumberSeparators::spanish());
}

// With m = 4 and BE = 250: at Q = 400 profit is 600 and leverage 1600/600 = 2.67, so a 10 % drop
// costs 26.7 %. At Q = 2000 it is 8000/7000 = 1.14. At Q = 260 it is 1040/40 = 26. Below, the loss
// is 1000 − 4·100 = 600. With c = 7, BE = 1000/3.
TEST(BreakEvenExplanation, PointMarginOfSafetyLeverageAndLoss) {
    // Figures worked by hand: m = p − c, BE = F / m, profit Q·m − F, leverage Q·m / (Q·m − F).
    struct Case {
        const char* name;
        BreakEvenInput input;
        std::optional<std::int32_t> expected;
        std::string units, euros, margin;
        std::string leverage, drop;  // above the point only
        std::string loss;            // below it only
    } cases[] = {
        {"above", {10, 6, 1000}, 400, "250", "2.500", "4", "2,67", "26,7", ""},
        {"far above", {10, 6, 1000}, 2000, "250", "2.500", "4", "1,14", "11,4", ""},
        {"just above, a fall turns into a loss", {10, 6, 1000}, 260, "250", "2.500", "4", "26,00", "260,0", ""},
        {"at", {10, 6, 1000}, 250, "250", "2.500", "4", "", "", ""},
        {"below", {10, 6, 1000}, 100, "250", "2.500", "4", "", "", "600"},
        {"no sales", {10, 6, 1000}, 0, "250", "2.500", "4", "", "", "1.000"},
        {"a point that is not whole", {10, 7, 1000}, std::nullopt, "333,33", "3.333,33", "3", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::Explanation text = explain(c.input, c.expected);
        // The patterns accept both "." and "," because the Spanish separators write thousands with
        // "." and decimals with ",".
        EXPECT_EQ(capture(text, "Punto muerto: ([0-9.,]+) unidades"), c.units);
        EXPECT_EQ(capture(text, "unidades, ([0-9.,]+) € de ventas"), c.euros);
        EXPECT_EQ(capture(text, "margen de contribución de ([0-9.,]+) €"), c.margin);
        if (!c.leverage.empty()) {
            EXPECT_EQ(capture(text, "apalancamiento operativo es ([0-9.,]+):"), c.leverage);
            EXPECT_EQ(capture(text, "si las ventas bajan un 10 %, el beneficio baja un ([0-9.,]+) %"), c.drop);
            // Only a leverage above 10 makes a 10 % fall take more than all the profit; here only
            // Q = 260 does, with a 260 % drop.
            EXPECT_EQ(has(text, "(pasa a ser pérdida)"), c.drop == "260,0");
        }
        EXPECT_EQ(has(text, "la empresa pierde"), !c.loss.empty());
        if (!c.loss.empty()) {
            EXPECT_EQ(capture(text, "la empresa pierde ([0-9.,]+) €"), c.loss);
        }
        // An optional compared with 250 is false when it is nullopt, so only the "at" case expects
        // this sentence.
        EXPECT_EQ(has(text, "justo el punto muerto"), c.expected == 250);
        // When BE is not whole, the text gives the first whole quantity without losses, 333.33
        // rounded up to 334.
        EXPECT_EQ(has(text, "no hay pérdidas a partir de 334 unidades"), c.units == "333,33");
    }
}

// Each case starts from 10, 6, 1000 and moves one input. +10 % price gives m = 5 and BE = 200. +50
// % cost gives 9, m = 1 and BE = 1000. +20 % fixed gives 1200 and BE = 300. −50 % price gives 5,
// under the cost. −100 % fixed gives 0.
TEST(BreakEvenExplanation, TheLastSensitivityMoveAndWhy) {
    struct Case {
        const char* name;
        Field input;
        int percent;
        std::string said;
    } cases[] = {
        {"a dearer price", Field::Price, 10,
         "El margen de contribución por unidad pasa de 4 a 5 € (precio 11 €, coste variable 6 €), y el punto "
         "muerto, de 250 a 200 unidades. Con más margen"},
        {"a dearer cost", Field::VariableCost, 50,
         "pasa de 4 a 1 € (precio 10 €, coste variable 9 €), y el punto muerto, de 250 a 1.000 unidades. Con menos "
         "margen"},
        {"more fixed costs", Field::FixedCosts, 20,
         "Los costes fijos pasan de 1.000 a 1.200 €, y el punto muerto, de 250 a 300 unidades. Con el mismo margen"},
        {"a price under the cost", Field::Price, -50,
         "No hay punto muerto con ese valor: «Precio de venta unitario menor o igual que el coste variable. No es "
         "posible hallar el punto muerto.»"},
        {"no fixed costs", Field::FixedCosts, -100, "Sin costes fijos no hay nada que cubrir."},
        {"a change that rounds to nothing", Field::Price, 4, "así que el punto muerto sigue en 250 unidades"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session per case means lastMove reflects only this case's change.
        BreakEvenSession session;
        ASSERT_TRUE(session.calculate({10, 6, 1000}).computed());
        // The percentage change is made with the sensitivity panel open, after a computed result.
        session.openSensitivity();
        // 10 at +4 % rounds back to 10.
        session.changePercent(c.input, c.percent);
        ASSERT_TRUE(session.lastMove());
        // No operating figures are passed, so the text covers only the result and the move.
        const core::Explanation text = explicarSesion(session, nullptr, core::NumberSeparators::spanish());
        ASSERT_FALSE(text.empty());
        // The move is described in the last paragraph of the explanation.
        EXPECT_NE(text.back().find("Último cambio del análisis de sensibilidad"), std::string::npos) << text.back();
        EXPECT_NE(text.back().find(c.said), std::string::npos) << text.back();
    }
}

// Before any result the session explanation is empty. A later calculation from the boxes clears
// the last move, even though a sensitivity move was made before.
TEST(BreakEvenExplanation, NothingBeforeAResultAndNoMoveAfterABoxesCalculation) {
    BreakEvenSession session;
    EXPECT_TRUE(explicarSesion(session, nullptr, core::NumberSeparators::spanish()).empty());
    ASSERT_TRUE(session.calculate({10, 6, 1000}).computed());
    session.openSensitivity();
    session.changePercent(Field::Price, 10);
    session.closeSensitivity();
    ASSERT_TRUE(session.calculate({10, 6, 1000}).computed());
    EXPECT_FALSE(session.lastMove());
}

}  // namespace
}  // namespace vendora::breakeven

// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEven.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vendora::breakeven {
namespace {

// The worked case has margin m = 4 and BE = 250. The nine rows run from 0 to 2·BE, so row k has
// revenue 10·Q, variable costs 6·Q, total costs 1000 + 6·Q and profit 4·Q − 1000.
TEST(BreakEvenCalcular, WorkedCaseGivesTheNineRows) {
    // p = 10, c = 6, F = 1000: BE = 1000 / 4 = 250, rows every BE/4 = 62.5 units.
    const BreakEvenResult result = CalcularPuntoMuerto({10, 6, 1000});
    // ASSERT ends the test on a refusal, because the loop below reads the rows of an accepted
    // result only. The streamed refusal text shows why it was refused.
    ASSERT_TRUE(result.accepted()) << result.refusal;
    EXPECT_DOUBLE_EQ(result.breakEven, 250);
    for (int k = 0; k < 9; ++k) {
        const FilaPuntoMuerto& row = result.rows[static_cast<std::size_t>(k)];
        // Row k holds Q = 62.5·k, so the last index 8 reaches Q = 500 = 2·BE. Revenue 625·k is
        // 10·62.5·k, and profit −1000 + 250·k crosses zero at k = 4.
        EXPECT_DOUBLE_EQ(row.quantity, 62.5 * k) << "row " << k + 1;
        EXPECT_DOUBLE_EQ(row.revenue, 625.0 * k) << "row " << k + 1;
        EXPECT_DOUBLE_EQ(row.variableCosts, 375.0 * k) << "row " << k + 1;
        EXPECT_DOUBLE_EQ(row.totalCosts, 1000 + 375.0 * k) << "row " << k + 1;
        EXPECT_DOUBLE_EQ(row.profit, -1000 + 250.0 * k) << "row " << k + 1;
    }
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ demands an exact zero profit on the break-even row,
    // which the loop puts at k = 4.
    EXPECT_EQ(result.rows[kBreakEvenRow].profit, 0);
    // The plot range runs over quantities 0 to 2·BE, and over money from −F up to the largest
    // revenue 10·500 = 5000.
    EXPECT_DOUBLE_EQ(result.qMin, 0);
    EXPECT_DOUBLE_EQ(result.qMax, 500);
    EXPECT_DOUBLE_EQ(result.yMin, -1000);
    EXPECT_DOUBLE_EQ(result.yMax, 5000);
}

// Each refusal carries a message and the field to correct. When both price and fixed costs are
// wrong, the price check wins, as the last two cases show.
TEST(BreakEvenCalcular, RefusesWithTheMessageAndTheBoxToCorrect) {
    struct Case {
        const char* name;
        BreakEvenInput input;
        std::string_view message;
        Field field;
    };
    const Case cases[] = {
        {"price equal to cost", {10, 10, 1000}, "El precio es menor o igual al coste variable. No hay punto muerto.", Field::Price},
        {"price below cost", {5, 6, 1000}, kPriceRefusal, Field::Price},
        {"no fixed costs", {10, 6, 0}, "Los costes fijos tienen que ser mayores que 0", Field::FixedCosts},
        {"price below cost and no fixed costs", {5, 6, 0}, kPriceRefusal, Field::Price},
        {"all empty", {0, 0, 0}, kPriceRefusal, Field::Price},
    };
    for (const Case& c : cases) {
        const BreakEvenResult result = CalcularPuntoMuerto(c.input);
        EXPECT_FALSE(result.accepted()) << c.name;
        EXPECT_EQ(result.refusal, c.message) << c.name;
        EXPECT_EQ(result.refusedField, c.field) << c.name;
    }
}

// In the first call p − c = 2147483646 = F, so BE = 1 and row 8 sits at Q = 2·BE = 2.
TEST(BreakEvenCalcular, LargestInputsDoNotOverflow) {
    // p·Q at Q = 2·BE is 2·(2^31 − 1), beyond 32 bits; p − c spans the whole 32-bit range.
    const BreakEvenResult wide = CalcularPuntoMuerto({2147483647, 1, 2147483646});
    ASSERT_TRUE(wide.accepted());
    EXPECT_DOUBLE_EQ(wide.breakEven, 1);
    // The revenue 2·(2^31 − 1) = 4294967294 is only exact if the product is not taken in 32 bits.
    EXPECT_DOUBLE_EQ(wide.rows[8].revenue, 4294967294.0);
    EXPECT_DOUBLE_EQ(wide.yMax, 4294967294.0);
    // yMin is −F, the profit at Q = 0.
    EXPECT_DOUBLE_EQ(wide.yMin, -2147483646.0);

    // With c = INT32_MIN, p − c = 2^32 − 1, which cannot be held in 32 bits. BE = F / (2^32 − 1)
    // is just under 0.5.
    const BreakEvenResult span = CalcularPuntoMuerto({2147483647, -2147483647 - 1, 2147483647});
    ASSERT_TRUE(span.accepted());
    EXPECT_NEAR(span.breakEven, 2147483647.0 / 4294967295.0, 1e-15);
}

// As the cases show, empty text reads as 0, leading spaces are skipped, reading stops at the first
// non-digit ("12 34" gives 12), and any value above INT32_MAX gives nullopt.
TEST(BreakEvenBoxValue, ReadsTheBoxAsAWholeNumberAndRefusesMoreThan32Bits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // 400 nines exceed even a double's range, so a value parsed through a double would overflow as
    // well.
    const std::string manyDigits(400, '9');  // beyond any integer and any double
    const Case cases[] = {
        {"", 0},
        {"1000", 1000},
        {"  250", 250},
        {"12 34", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {manyDigits.c_str(), std::nullopt},
    };
    // The guillemets around the text make leading spaces visible when a case fails.
    for (const Case& c : cases) EXPECT_EQ(boxValue(c.text), c.value) << "«" << c.text << "»";
}

// The too-large message quotes the field's label and the limit 2147483647. Only part of the
// fixed-costs label is matched, through find.
TEST(BreakEvenBoxValue, TooLargeMessageNamesTheInput) {
    EXPECT_EQ(
        tooLargeMessage(Field::Price),
        "El valor de «Precio de venta unitario» es demasiado grande. El mayor valor que se admite es 2147483647.");
    EXPECT_NE(tooLargeMessage(Field::FixedCosts).find("Costes fijos totales"), std::string::npos);
}

// simulatedValue scales the base by percent and rounds halves up. Its result is 64-bit, so a value
// past INT32_MAX reaches the caller, which checks it with fitsInput.
TEST(BreakEvenSimulatedValue, RoundsEveryHalfUp) {
    struct Case {
        std::int32_t base;
        int percent;
        std::int64_t value;
    };
    const Case cases[] = {
        {10, 10, 11},    {10, -50, 5}, {10, -100, 0},
        {15, -10, 14},                                                 // 13.5
        {5, -90, 1},                                                   // 0.5, which floating point takes for 0.4999…
        {25, 82, 46},                                                  // 45.5, likewise
        {3, -50, 2},                                                   // 1.5
        {1000, 0, 1000}, {0, 100, 0},  {2147483647, 100, 4294967294},  // beyond 32 bits: for the caller to refuse
    };
    for (const Case& c : cases)
        EXPECT_EQ(simulatedValue(c.base, c.percent), c.value) << c.base << " at " << c.percent << " %";
    // 4294967294 is 2·(2^31 − 1), above INT32_MAX, so fitsInput rejects it and accepts INT32_MAX
    // itself.
    EXPECT_FALSE(fitsInput(4294967294));
    EXPECT_TRUE(fitsInput(2147483647));
}

}  // namespace
}  // namespace vendora::breakeven

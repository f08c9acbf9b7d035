// SPDX-License-Identifier: GPL-3.0-or-later
// The margin of safety, the units for a target profit and the operating leverage, checked against
// the textbook's formulas written out here on their own in long double:
//   BE = F / (p − c);  MS = Q − BE;  MS % = (Q − BE) / Q · 100;
//   DOL = Q (p − c) / (Q (p − c) − F);  Q for profit B = (F + B) / (p − c).
#include "breakeven/OperatingFigures.h"

#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vendora::breakeven {
namespace {

// Holds the reference figures in long double, so that they come from arithmetic apart from the
// code under test.
struct Textbook {
    long double breakEven, safety, safetyPercent, leverage, targetUnits;
};

// These are the header's formulas as written. At q = 0 the percentage divides by zero, and at zero
// profit the leverage does too, so callers read those fields only where they are defined.
Textbook textbook(long double p, long double c, long double f, long double q, long double b) {
    const long double be = f / (p - c);
    return {be, q - be, (q - be) / q * 100, q * (p - c) / (q * (p - c) - f), (f + b) / (p - c)};
}

// The tolerance is 1e-9 relative to the expected value, and 1e-9 absolute when the value's
// magnitude is below 1.
void expectClose(double actual, long double expected, const char* what) {
    EXPECT_NEAR(actual, double(expected), 1e-9 * std::max(1.0L, std::fabs(expected))) << what;
}

// With m = 4: at 400 the margin of safety is 150 units (37.5 %) and leverage 1600/600. At 250 both
// are 0 and leverage is undefined. At 200 it is −50 (−25 %). At 0 there is no percentage. The
// target 2000 gives (1000 + 2000)/4 = 750 in every case.
TEST(OperatingFigures, WorkedCaseAboveAtAndBelowTheBreakEvenPoint) {
    const core::NumberSeparators spanish = core::NumberSeparators::spanish();
    const BreakEvenInput input{10, 6, 1000};  // BE = 250, m = 4
    struct Case {
        std::int32_t expected;
        SalesPosition position;
        double safety;
        std::optional<double> percent;
        std::optional<double> leverage;
        const char* safetyText;
        const char* leverageText;
    };
    const Case cases[] = {
        {400, SalesPosition::Above, 150, 37.5, 1600.0 / 600.0, "Margen de seguridad: 150 unidades (37,50 %)",
         "Grado de apalancamiento operativo: 2,67"},
        {250, SalesPosition::At, 0, 0.0, std::nullopt, "Margen de seguridad: 0 unidades (0,00 %)",
         "Grado de apalancamiento operativo: no definido (en el punto muerto el beneficio es 0)"},
        {200, SalesPosition::Below, -50, -25.0, std::nullopt,
         "Margen de seguridad: -50 unidades (-25,00 %): las ventas previstas no llegan al punto muerto",
         "Grado de apalancamiento operativo: no se calcula por debajo del punto muerto (hay pérdidas)"},
        {0, SalesPosition::Below, -250, std::nullopt, std::nullopt,
         "Margen de seguridad: -250 unidades (sin ventas previstas no hay porcentaje): las ventas previstas no "
         "llegan al punto muerto",
         "Grado de apalancamiento operativo: no se calcula por debajo del punto muerto (hay pérdidas)"},
    };
    for (const Case& c : cases) {
        const OperatingResult result = operatingFigures(input, c.expected, 2000);
        ASSERT_TRUE(result.accepted());
        const OperatingFigures& figures = result.figures;
        EXPECT_EQ(figures.position, c.position) << c.expected;
        // Exact equality holds because every value here is exactly representable in a double.
        EXPECT_EQ(figures.safetyUnits, c.safety) << c.expected;
        EXPECT_EQ(figures.safetyPercent, c.percent) << c.expected;
        ASSERT_EQ(figures.leverage.has_value(), c.leverage.has_value()) << c.expected;
        if (c.leverage) {
            EXPECT_DOUBLE_EQ(*figures.leverage, *c.leverage);
        }
        EXPECT_EQ(figures.targetUnits, 750.0);
        // Spanish separators write 2000 as "2.000" and 37.5 as "37,50".
        const OperatingTexts texts = operatingTexts(figures, spanish);
        EXPECT_EQ(texts.safety, c.safetyText);
        EXPECT_EQ(texts.leverage, c.leverageText);
        EXPECT_EQ(texts.target, "Unidades para un beneficio de 2.000: 750");
    }
}

// With neither expected sales nor a target given, all three texts are empty.
TEST(OperatingFigures, OnlyTheFiguresAskedForAreGiven) {
    const OperatingResult none = operatingFigures({10, 6, 1000}, std::nullopt, std::nullopt);
    ASSERT_TRUE(none.accepted());
    const OperatingTexts texts = operatingTexts(none.figures, core::NumberSeparators::spanish());
    EXPECT_EQ(texts.safety, "");
    EXPECT_EQ(texts.leverage, "");
    EXPECT_EQ(texts.target, "");
    // A target of 0 is the break-even point; a fractional one is written to two decimals.
    EXPECT_EQ(operatingFigures({10, 6, 1000}, std::nullopt, 0).figures.targetUnits, 250.0);
    EXPECT_EQ(
        operatingTexts(operatingFigures({10, 7, 1000}, std::nullopt, 0).figures, core::NumberSeparators::spanish())
            .target,
        "Unidades para un beneficio de 0: 333,33");
}

// These refusals reuse the constants of CalcularPuntoMuerto; price equal to cost is refused like
// price below it.
TEST(OperatingFigures, InputsWithoutABreakEvenPointAreRefusedWithTheirOwnMessage) {
    const OperatingResult equal = operatingFigures({6, 6, 1000}, 400, 10);
    EXPECT_EQ(equal.refusal, kPriceRefusal);
    EXPECT_EQ(equal.refusedField, Field::Price);
    const OperatingResult below = operatingFigures({5, 6, 1000}, 400, 10);
    EXPECT_EQ(below.refusal, kPriceRefusal);
    const OperatingResult noFixed = operatingFigures({10, 6, 0}, 400, 10);
    EXPECT_EQ(noFixed.refusal, kFixedCostsRefusal);
    EXPECT_EQ(noFixed.refusedField, Field::FixedCosts);
}

TEST(OperatingFigures, TheBreakEvenPointIsFoundExactlyAtTheLargestInputs) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // m = 2³¹ − 1 and F = 2³¹ − 1: BE = 1 exactly; Q·m reaches 2⁶² without overflow.
    const OperatingFigures at = operatingFigures({kMax, 0, kMax}, 1, kMax).figures;
    EXPECT_EQ(at.position, SalesPosition::At);
    EXPECT_FALSE(at.leverage);
    // At Q = kMax, Q·m = (2^31 − 1)^2 needs 64 bits. The target (F + B)/m = 2·kMax/kMax = 2.
    const OperatingFigures top = operatingFigures({kMax, 0, kMax}, kMax, kMax).figures;
    EXPECT_EQ(top.position, SalesPosition::Above);
    expectClose(*top.leverage, textbook(kMax, 0, kMax, kMax, kMax).leverage, "leverage");
    EXPECT_EQ(top.targetUnits, 2.0);
    // One unit either side of a break-even point that is not whole (BE = 333.33...).
    EXPECT_EQ(operatingFigures({7, 4, 1000}, 333, 0).figures.position, SalesPosition::Below);
    const OperatingFigures above = operatingFigures({7, 4, 1000}, 334, 0).figures;
    EXPECT_EQ(above.position, SalesPosition::Above);
    EXPECT_DOUBLE_EQ(*above.leverage, 1002.0 / 2.0);
}

TEST(OperatingFigures, RandomCasesAgreeWithTheTextbookFormulas) {
    // A fixed seed makes every run draw the same 2000 cases.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::int32_t> money(0, 100000);
    std::uniform_int_distribution<std::int32_t> volume(0, 50000);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t c = money(random);
        // This makes m fall in 1..500, and f below is at least 1, so every drawn input has a
        // break-even point and must be accepted.
        const std::int32_t p = c + 1 + money(random) % 500;
        const std::int32_t f = 1 + money(random);
        const std::int32_t q = volume(random);
        const std::int32_t b = money(random);
        const OperatingResult result = operatingFigures({p, c, f}, q, b);
        ASSERT_TRUE(result.accepted());
        const OperatingFigures& figures = result.figures;
        const Textbook expected = textbook(p, c, f, q, b);
        expectClose(figures.breakEven, expected.breakEven, "BE");
        expectClose(figures.safetyUnits, expected.safety, "MS");
        expectClose(figures.targetUnits, expected.targetUnits, "target");
        if (q > 0) expectClose(*figures.safetyPercent, expected.safetyPercent, "MS %");
        // The sign of this exact profit decides the expected position, independently of the code's
        // BE comparison.
        const long double profit = (long double)q * (p - c) - f;
        EXPECT_EQ(figures.position, profit > 0   ? SalesPosition::Above
                                    : profit < 0 ? SalesPosition::Below
                                                 : SalesPosition::At);
        if (profit > 0) {
            expectClose(*figures.leverage, expected.leverage, "DOL");
            // The textbook's identity: the leverage is the inverse of the margin of safety's share.
            EXPECT_NEAR(*figures.leverage * *figures.safetyPercent / 100, 1.0, 1e-9);
        } else {
            EXPECT_FALSE(figures.leverage);
        }
    }
}

TEST(OperatingFigures, TheTableOfResultsHasTheHeadingsAndItsFiguresReadBackAsNumbers) {
    // P = 10, v = 6, F = 1000: BE = 250; the quantities run 0 to 500 in steps of 62.5.
    const BreakEvenResult result = CalcularPuntoMuerto({10, 6, 1000});
    // The same checks run inside test::inCAndSpanishLocales, so the CSV must read back alike on
    // each run.
    test::inCAndSpanishLocales([&] {
        const std::string csv = core::toCsv(breakEvenTable(result));
        const test::SpanishCsv read = test::readSpanishCsv(csv);
        // The table has one heading row plus the nine rows.
        ASSERT_EQ(read.rows.size(), 10u);
        EXPECT_EQ(read.rows[0], (std::vector<std::string>{"Cantidad", "Ingresos", "Ctes. variables", "Costes totales",
                                                          "Beneficios"}));
        // Row 2 is k = 1: Q = 62.5, revenue 625, variable 375, total 1375, profit −750. Note the
        // decimal comma and no thousands separator.
        EXPECT_EQ(read.rows[2], (std::vector<std::string>{"62,50", "625,00", "375,00", "1375,00", "-750,00"}));
        std::vector<test::ExpectedFigure> figures;
        for (std::size_t k = 0; k < 9; ++k) {
            const double q = 62.5 * double(k);
            for (const auto& [col, value] : std::vector<std::pair<std::size_t, double>>{
                     {0, q}, {1, 10 * q}, {2, 6 * q}, {3, 6 * q + 1000}, {4, 4 * q - 1000}})
                figures.push_back(test::atDecimals(k + 1, col, value, 2));
        }
        test::expectFigures(csv, figures);
    });
}

TEST(OperatingFigures, AFigureBeyondThirtyTwoBitsIsNamedInItsRefusal) {
    // The refusal names the figure through kExpectedVolumeName and quotes the 32-bit limit.
    EXPECT_EQ(tooLargeFigureMessage(kExpectedVolumeName),
              "El valor de «Ventas previstas» es demasiado grande. El mayor valor que se admite es 2147483647.");
}

}  // namespace
}  // namespace vendora::breakeven

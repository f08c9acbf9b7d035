// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakeven/BreakEvenSession.h"

#include <gtest/gtest.h>

namespace vendora::breakeven {
namespace {

// The worked case computed, then the sensitivity panel opened on it.
class BreakEvenSensitivity : public ::testing::Test {
protected:
    // Each test starts from the worked case p = 10, c = 6, F = 1000 (break-even 250) with the
    // panel open, and every outcome the opening returns must be computed.
    void SetUp() override {
        ASSERT_TRUE(session.calculate({10, 6, 1000}).computed());
        for (const Outcome& outcome : session.openSensitivity()) ASSERT_TRUE(outcome.computed()) << outcome.message;
    }
    // Reads the result on screen, which exists only once a calculation has been shown, as SetUp
    // ensures.
    double shownBreakEven() const { return session.shown()->breakEven; }

    BreakEvenSession session;
};

TEST(BreakEvenSession, ARefusalKeepsTheResultOnScreenAndItsInputs) {
    BreakEvenSession session;
    EXPECT_FALSE(session.shown());
    ASSERT_TRUE(session.calculate({10, 6, 1000}).computed());

    // Fixed costs of 0 are refused with the message tied to that field, and neither the result on
    // screen nor the inputs in force change.
    const Outcome refused = session.calculate({10, 6, 0});
    EXPECT_EQ(refused.message, kFixedCostsRefusal);
    EXPECT_EQ(refused.field, Field::FixedCosts);
    EXPECT_DOUBLE_EQ(session.shown()->breakEven, 250);
    EXPECT_EQ(session.inForce().fixedCosts, 1000);
}

TEST_F(BreakEvenSensitivity, OpeningTakesTheInputsOnScreenAsBases) {
    EXPECT_TRUE(session.simulating());
    for (Field input : {Field::Price, Field::VariableCost, Field::FixedCosts}) {
        EXPECT_EQ(session.percent(input), 0);
        EXPECT_EQ(session.simulated(input), session.base(input));
    }
    EXPECT_EQ(session.base(Field::Price), 10);
    EXPECT_EQ(session.base(Field::VariableCost), 6);
    EXPECT_EQ(session.base(Field::FixedCosts), 1000);
}

TEST_F(BreakEvenSensitivity, EachChangeGivesItsValueOrItsMessage) {
    struct Case {
        const char* name;
        Field input;
        int percent;
        std::int64_t simulated;
        std::string_view message;  // empty: computed
        double breakEven;          // on screen afterwards
    };
    // Percentages apply to the base: price +10 gives 11 and a break-even of 1000 / (11 − 6) = 200;
    // cost −50 gives 3 and 1000 / 7; fixed +82 gives 1820 and 1820 / 4 = 455. Refused cases leave
    // 250 on screen.
    const Case cases[] = {
        {"price +10", Field::Price, 10, 11, {}, 1000.0 / 5},
        {"price -50 below cost", Field::Price, -50, 5, kPriceChangeMessage, 250},
        {"price -100", Field::Price, -100, 0, kPriceChangeMessage, 250},
        {"cost +100 above price", Field::VariableCost, 100, 12, kCostChangeMessage, 250},
        {"cost -50", Field::VariableCost, -50, 3, {}, 1000.0 / 7},
        {"fixed -100", Field::FixedCosts, -100, 0, kFixedCostsRefusal, 250},
        {"fixed +82", Field::FixedCosts, 82, 1820, {}, 1820.0 / 4},
    };
    for (const Case& c : cases) {
        // A fresh session and a rerun of SetUp make each case start from the bases, with every
        // percent back at 0.
        session = BreakEvenSession();
        BreakEvenSensitivity::SetUp();
        const Outcome outcome = session.changePercent(c.input, c.percent);
        EXPECT_EQ(session.simulated(c.input), c.simulated) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_DOUBLE_EQ(shownBreakEven(), c.breakEven) << c.name;
    }
}

TEST_F(BreakEvenSensitivity, ChangesAreNotCumulativeAndUseTheOtherSimulatedValues) {
    session.changePercent(Field::Price, 10);
    session.changePercent(Field::Price, 20);
    EXPECT_EQ(session.simulated(Field::Price), 12);  // from the base 10, not from 11

    // With price 12 in force, cost 6 × 1.5 = 9 gives a break-even of 1000 / (12 − 9).
    ASSERT_TRUE(session.changePercent(Field::VariableCost, 50).computed());  // c = 9
    EXPECT_DOUBLE_EQ(shownBreakEven(), 1000.0 / 3);
    const BreakEvenInput& used = session.inForce();
    EXPECT_EQ(used.price, 12);
    EXPECT_EQ(used.variableCost, 9);
    EXPECT_EQ(used.fixedCosts, 1000);
}

TEST_F(BreakEvenSensitivity, ARefusedValueStaysInForce) {
    // Price 0 is refused but held: a later cost change is checked against it.
    EXPECT_FALSE(session.changePercent(Field::Price, -100).computed());
    const Outcome cost = session.changePercent(Field::VariableCost, -100);
    EXPECT_EQ(cost.message, kCostChangeMessage);  // c = 0 is not below p = 0
    EXPECT_DOUBLE_EQ(shownBreakEven(), 250);

    // Fixed costs at 0, then a valid price: the computation itself refuses.
    BreakEvenSession other;
    other.calculate({10, 6, 1000});
    other.openSensitivity();
    // The refused 0 stays in force, so the price change that follows is refused because of it, on
    // the fixed-costs field.
    other.changePercent(Field::FixedCosts, -100);
    const Outcome price = other.changePercent(Field::Price, 10);
    EXPECT_EQ(price.message, kFixedCostsRefusal);
    EXPECT_EQ(price.field, Field::FixedCosts);
}

TEST(BreakEvenSession, ASimulatedValueBeyond32BitsIsRefusedNotWrapped) {
    BreakEvenSession session;
    // A price of 2000000000 fits in 32 bits, but doubling it gives 4000000000, past the 32-bit
    // maximum of 2147483647.
    ASSERT_TRUE(session.calculate({2000000000, 1, 1000}).computed());
    session.openSensitivity();
    const Outcome outcome = session.changePercent(Field::Price, 100);
    EXPECT_EQ(session.simulated(Field::Price), 4000000000);
    EXPECT_EQ(outcome.message, tooLargeMessage(Field::Price));
    EXPECT_EQ(session.inForce().price, 2000000000);

    // Still in force for the other spinners, until the price is moved back.
    EXPECT_EQ(session.changePercent(Field::FixedCosts, 10).message, tooLargeMessage(Field::Price));
    // Price +5 gives 2100000000, which fits, and the earlier fixed-costs +10 (1100) comes into
    // force with it.
    EXPECT_TRUE(session.changePercent(Field::Price, 5).computed());
    EXPECT_EQ(session.inForce().price, 2100000000);
    EXPECT_EQ(session.inForce().fixedCosts, 1100);
}

TEST_F(BreakEvenSensitivity, CalculateUsesTheSimulatedValuesUntilClosed) {
    session.changePercent(Field::Price, 10);  // 11
    // While the panel is open, calculate keeps the simulated price 11 rather than the typed 20.
    ASSERT_TRUE(session.calculate({20, 6, 1000}).computed());
    EXPECT_EQ(session.inForce().price, 11);

    session.closeSensitivity();
    EXPECT_FALSE(session.simulating());
    ASSERT_TRUE(session.calculate({20, 6, 1000}).computed());
    EXPECT_EQ(session.inForce().price, 20);
    // Once the panel is closed, the typed price is used, giving 1000 / (20 − 6).
    EXPECT_DOUBLE_EQ(shownBreakEven(), 1000.0 / 14);
}

}  // namespace
}  // namespace vendora::breakeven

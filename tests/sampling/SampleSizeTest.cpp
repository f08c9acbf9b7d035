// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "sampling/SampleSize.h"

#include <cmath>
#include <string>
#include <vector>

namespace vendora::sampling {
namespace {

// Each case calls one formula with k first and p·q second. The size functions take the error as a
// fraction (0.10), and the error functions return a percent. For example, 4 · 0.25 / 0.10² = 100;
// 2 · √(0.25 / 100) = 0.1, shown as 10. The finite forms use N: 1000 / (999 · 0.01 + 1) = 90.9918,
// and 10 · √(900 / 999) = 9.49158, which falls to 0 when n = N.
TEST(SampleSizeFormulas, HandCheckedValues) {
    struct Case {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"infinite size, k 2, p 0.5, 10 %", infiniteSizeFromError(2, 0.25, 0.10), 100},
        {"infinite size at 0.57 %", infiniteSizeFromError(2, 0.25, 0.0057), 30778.70},
        {"infinite size at 0.58 %", infiniteSizeFromError(2, 0.25, 0.0058), 29726.52},
        {"infinite error, n 100", infiniteErrorFromSize(2, 0.25, 100), 10},
        {"infinite error, k 3, n 3", infiniteErrorFromSize(3, 0.25, 3), 86.6025},
        {"finite size, N 1000, 10 %", finiteSizeFromError(2, 0.25, 0.10, 1000), 90.9918},
        {"finite size at 0 % is N", finiteSizeFromError(2, 0.25, 0, 1000), 1000},
        {"finite error, N 1000, n 100", finiteErrorFromSize(2, 0.25, 100, 1000), 9.49158},
        {"finite error, n = N", finiteErrorFromSize(2, 0.25, 1000, 1000), 0},
    };
    // The tolerance is 0.0001 absolute plus one part in a million. For 30778.70 that allows about
    // 0.031, enough for expected values written to two decimals.
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 0.0001 + 1e-6 * c.expected) << c.name;
}

// The seven box texts in the window's order, so a case can write them as one brace list.
struct Shown {
    std::string p, q, infiniteError, infiniteSize, population, finiteError, finiteSize;
};

// Formats state.shown with the given separators and keeps only these seven texts for comparison.
Shown texts(const SamplingState& state, const core::NumberSeparators& separators) {
    const FigureTexts t = figureTexts(state.shown, separators);
    return {t.p, t.q, t.infiniteError, t.infiniteSize, t.population, t.finiteError, t.finiteSize};
}

// Compares box by box, so a failure names the one box that differs and the case it came from.
void expectShown(const SamplingState& state, const Shown& expected, const std::string& name,
                 const core::NumberSeparators& separators = core::NumberSeparators::c()) {
    const Shown shown = texts(state, separators);
    EXPECT_EQ(shown.p, expected.p) << name;
    EXPECT_EQ(shown.q, expected.q) << name;
    EXPECT_EQ(shown.infiniteError, expected.infiniteError) << name;
    EXPECT_EQ(shown.infiniteSize, expected.infiniteSize) << name;
    EXPECT_EQ(shown.population, expected.population) << name;
    EXPECT_EQ(shown.finiteError, expected.finiteError) << name;
    EXPECT_EQ(shown.finiteSize, expected.finiteSize) << name;
}

TEST(SampleSizeWindow, FiguresAfterLoading) {
    const SamplingState state = openingState();
    EXPECT_EQ(state.k, 2);
    expectShown(state, {"0.5", "0.5", "10.00", "100", "1,000", "9.49", "100"}, "C locale");
    expectShown(state, {"0,5", "0,5", "10,00", "100", "1.000", "9,49", "100"}, "Spanish locale",
                core::NumberSeparators::spanish());
    const std::vector<int> bars = {50, 1000, 100, 100, 949, 100};
    for (int i = 0; i < kBarCount; ++i)
        EXPECT_EQ(state.bars[static_cast<std::size_t>(i)], bars[static_cast<std::size_t>(i)]) << i;
}

// Each case starts from the load values, applies its actions in order and shows the figures.
TEST(SampleSizeWindow, MovesSettleAsTheCouplingSays) {
    // A step of a case: either a bar moved to `value` or a confidence chosen with k in `value`.
    // The loop reads `bar` only for moves.
    struct Action {
        enum { Move, Confidence } kind;
        Bar bar;
        int value;
    };
    const auto move = [](Bar bar, int value) { return Action{Action::Move, bar, value}; };
    const auto confidence = [](int k) { return Action{Action::Confidence, Bar::Proportion, k}; };
    // `bars` lists only the bars a case checks, as pairs. Bars not listed are not checked.
    struct Case {
        const char* name;
        std::vector<Action> actions;
        Shown shown;
        std::vector<std::pair<Bar, int>> bars;
    } cases[] = {
        // 4 · 0.25 / 0.0058² = 29726.5 → 29727, whose error 0.580006 % rounds back to the bar's 58.
        {"error bar at 58",
         {move(Bar::InfiniteError, 58)},
         {"0.5", "0.5", "0.58", "29,727", "1,000", "9.49", "100"},
         {{Bar::InfiniteError, 58}, {Bar::InfiniteSize, 29727}}},
        {"99,7 % with n = 100",
         {confidence(3)},
         // infinite 300 · 0.05 = 15; finite 15 · 0.949158 = 14.2374, whose bar 1424 gives n = 99.97 → 100
         {"0.5", "0.5", "15.00", "100", "1,000", "14.24", "100"},
         {{Bar::InfiniteError, 1500}, {Bar::InfiniteSize, 100}, {Bar::FiniteError, 1424}, {Bar::FiniteSize, 100}}},
        {"k = 3 and n = 3",
         {confidence(3), move(Bar::InfiniteSize, 3)},
         {"0.5", "0.5", "86.60", "3", "1,000", "14.24", "100"},
         {{Bar::InfiniteError, 8660}, {Bar::InfiniteSize, 3}}},
        {"n = N",
         {move(Bar::FiniteSize, 1000)},
         {"0.5", "0.5", "10.00", "100", "1,000", "0.00", "1,000"},
         {{Bar::FiniteError, 0}, {Bar::FiniteSize, 1000}}},
        // q = 0.3: 200 · √(0.21 / 100) = 9.1652 (bar 917 → n = 99.89 → 100); finite
        // 9.1652 · 0.949158 = 8.6992 (bar 870 → n = 99.98 → 100).
        {"proportion moved",
         {move(Bar::Proportion, 30)},
         {"0.7", "0.3", "9.17", "100", "1,000", "8.70", "100"},
         {{Bar::InfiniteError, 917}, {Bar::InfiniteSize, 100}, {Bar::FiniteError, 870}, {Bar::FiniteSize, 100}}},
        {"proportion at its end",
         {move(Bar::Proportion, 99)},
         // 200 · √(0.0099 / 100) = 1.98997; finite 1.98997 · 0.949158 = 1.88880
         {"0.01", "0.99", "1.99", "100", "1,000", "1.89", "100"},
         {{Bar::InfiniteError, 199}, {Bar::FiniteError, 189}}},
        // E(2000) = 2.23607 → bar 224 → n = 1 / 0.0224² = 1992.99 → 1993, whose error rounds to
        // 224 again: the bar settles at 1993 and the box keeps the error of 2000.
        {"large sample settles on the error's hundredths",
         {move(Bar::InfiniteSize, 2000)},
         {"0.5", "0.5", "2.24", "1,993", "1,000", "9.49", "100"},
         {{Bar::InfiniteError, 224}, {Bar::InfiniteSize, 1993}}},
        {"finite error at 0 gives n = N",
         {move(Bar::FiniteError, 0)},
         {"0.5", "0.5", "10.00", "100", "1,000", "0.00", "1,000"},
         {{Bar::FiniteError, 0}, {Bar::FiniteSize, 1000}}},
        {"population below the sample lowers it to N",
         {move(Bar::FiniteSize, 900), move(Bar::Population, 50)},
         {"0.5", "0.5", "10.00", "100", "500", "0.00", "500"},
         {{Bar::FiniteSize, 500}, {Bar::FiniteError, 0}}},
        {"finite sample above N is held at N",
         {move(Bar::FiniteSize, 5000)},
         {"0.5", "0.5", "10.00", "100", "1,000", "0.00", "1,000"},
         {{Bar::FiniteSize, 1000}}},
        // N = 10,000: 200 · 0.05 · √(9900 / 9999) = 9.95037 → bar 995 → n = 10000 / (9999 · 0.00990025 + 1)
        // = 100.0 → 100.
        {"population raised",
         {move(Bar::Population, 1000)},
         {"0.5", "0.5", "10.00", "100", "10,000", "9.95", "100"},
         {{Bar::FiniteError, 995}, {Bar::FiniteSize, 100}}},
    };
    // Every case restarts from openingState, so no moves carry over from an earlier case. moveBar
    // returns a result whose state is kept, while chooseConfidence returns the state itself.
    for (const Case& c : cases) {
        SamplingState state = openingState();
        for (const Action& a : c.actions)
            state = a.kind == Action::Move ? moveBar(state, a.bar, a.value).state : chooseConfidence(state, a.value);
        expectShown(state, c.shown, c.name);
        for (const auto& [bar, value] : c.bars)
            EXPECT_EQ(state.bar(bar), value) << c.name << " bar " << static_cast<int>(bar);
    }
}

// A move whose sample size falls outside its bar leaves every box and both size bars as they were,
// and reports the unrounded size it asked for.
TEST(SampleSizeWindow, SizesOutsideTheBarsAreRefusedSilently) {
    struct Case {
        const char* name;
        int population;  // population bar before the move
        Bar bar;
        int value;
        // The size the result reports, compared to within 0.01.
        double refusedSize;
    } cases[] = {
        {"0.57 % needs 30779", 100, Bar::InfiniteError, 57, 30778.70},
        {"0.01 % needs a hundred million", 100, Bar::InfiniteError, 1, 1e8},
        {"finite 0 % with N = 50,000", 5000, Bar::FiniteError, 0, 50000},
    };
    for (const Case& c : cases) {
        // The population bar holds N / 10, so 5000 gives N = 50,000. A finite error of 0 % then
        // asks for n = N = 50,000, beyond the finite-size bar, whose maximum stops at 30000.
        const SamplingState before = moveBar(openingState(), Bar::Population, c.population).state;
        const SamplingResult after = moveBar(before, c.bar, c.value);
        // Stops the case before the optional is dereferenced below.
        ASSERT_TRUE(after.refusedSize) << c.name;
        EXPECT_NEAR(*after.refusedSize, c.refusedSize, 0.01) << c.name;
        // The moved bar keeps the user's position even though its figures are refused.
        EXPECT_EQ(after.state.bar(c.bar), c.value) << c.name << ": the bar keeps its new position";
        const Shown was = texts(before, core::NumberSeparators::c());
        expectShown(after.state, was, c.name);
        EXPECT_EQ(after.state.bar(Bar::InfiniteSize), before.bar(Bar::InfiniteSize)) << c.name;
        EXPECT_EQ(after.state.bar(Bar::FiniteSize), before.bar(Bar::FiniteSize)) << c.name;
    }
    // 0.58 % asks for 29727, which the bar takes, so nothing is refused.
    EXPECT_FALSE(moveBar(openingState(), Bar::InfiniteError, 58).refusedSize);
}

// The finite-size bar's maximum follows N: population bar 10 gives N 100 and a maximum of 100. At
// N = 300,000 the maximum stops at 30000.
TEST(SampleSizeWindow, FiniteSampleBarFollowsThePopulation) {
    SamplingState state = openingState();
    EXPECT_EQ(state.range(Bar::FiniteSize).maximum, 1000);
    state = moveBar(state, Bar::Population, 10).state;
    EXPECT_EQ(state.range(Bar::FiniteSize).maximum, 100);
    state = moveBar(state, Bar::Population, 30000).state;
    EXPECT_EQ(state.range(Bar::FiniteSize).maximum, 30000) << "N = 300,000, but the bar ends at 30000";
    // The box still shows the full N, with the Spanish thousands mark.
    EXPECT_EQ(texts(state, core::NumberSeparators::spanish()).population, "300.000");
}

// Moving p keeps both sample sizes and recomputes the errors from them. For every bar value from 1
// to 99, p + q must equal 1 to within EXPECT_DOUBLE_EQ's few ulps, and each size bar must stay
// within 1 of 100.
TEST(SampleSizeWindow, ProportionKeepsTheSizesAndPAndQAddUpToOne) {
    for (int v = 1; v <= 99; ++v) {
        const SamplingState state = moveBar(openingState(), Bar::Proportion, v).state;
        EXPECT_DOUBLE_EQ(state.shown.p + state.shown.q, 1.0) << v;
        EXPECT_NEAR(state.bar(Bar::InfiniteSize), 100, 1) << v;
        EXPECT_NEAR(state.bar(Bar::FiniteSize), 100, 1) << v;
    }
}

}  // namespace
}  // namespace vendora::sampling

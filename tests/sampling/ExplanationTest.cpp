// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/Explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>

namespace vendora::sampling {
namespace {

// Whole numbers grouped with "." as the Spanish boxes write them, here without the engine.
std::string grouped(long long n) {
    std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

std::string hundredths(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    text[text.find('.')] = ',';
    return text;
}

long long nearest(double value) {
    return std::llround(value);
}

std::string capture(const core::Explanation& explanation, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& paragraph : explanation) {
        std::smatch match;
        if (std::regex_search(paragraph, match, re)) return match[1];
    }
    return "(no está: " + pattern + ")";
}

struct Case {
    const char* name;
    SamplingState state;
};

std::vector<Case> cases() {
    const SamplingState opening = openingState();
    return {
        {"opening", opening},
        {"p = 0.3", moveBar(opening, Bar::Proportion, 70).state},
        {"99.7 %", chooseConfidence(opening, 3)},
        {"error 0.58 %", moveBar(opening, Bar::InfiniteError, 58).state},
        {"N = 300,000", moveBar(opening, Bar::Population, 30000).state},
    };
}

TEST(SampleSizeExplanation, FiguresFollowTheFormulasForTheFiguresShown) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Figures& shown = c.state.shown;
        const int k = c.state.k;
        const double p = shown.p, q = shown.q;
        const double N = double(shown.population);
        const core::Explanation text = explicarTamano(c.state, core::NumberSeparators::spanish());

        // Infinite: n = k² p q / e² gives the size in the box; four times it halves the error.
        // The errors as their boxes show them, to hundredths.
        const double eInfinite = std::round(shown.infiniteError * 100) / 10000;
        EXPECT_EQ(capture(text, "≈ ([0-9]{1,3}(?:\\.[0-9]{3})*) personas"), grouped(nearest(k * k * p * q / (eInfinite * eInfinite))));
        EXPECT_EQ(capture(text, "unas 4 × [0-9]{1,3}(?:\\.[0-9]{3})* = ([0-9]{1,3}(?:\\.[0-9]{3})*) personas"), grouped(4LL * shown.infiniteSize));
        EXPECT_EQ(capture(text, "a la mitad \\(([0-9,]+) %\\) exige"), hundredths(shown.infiniteError / 2));
        EXPECT_EQ(text[1].find("que admite la ventana") != std::string::npos, 4LL * shown.infiniteSize > 30000);

        // Finite: the size for its error, the infinite size for the same error, and the error the
        // same sample would have in an infinite population.
        const double eFinite = std::round(shown.finiteError * 100) / 10000;
        const double infiniteForFinite = k * k * p * q / (eFinite * eFinite);
        EXPECT_EQ(capture(text, "% pide ([0-9]{1,3}(?:\\.[0-9]{3})*) personas; una población infinita"),
                  grouped(nearest(N * infiniteForFinite / (N - 1 + infiniteForFinite))));
        EXPECT_EQ(capture(text, "una población infinita pediría ([0-9]{1,3}(?:\\.[0-9]{3})*)"), grouped(nearest(infiniteForFinite)));
        EXPECT_EQ(capture(text, "darían un error del ([0-9,]+) %"),
                  hundredths(100 * k * std::sqrt(p * q / shown.finiteSize)));
        EXPECT_EQ(capture(text, "el error baja al ([0-9,]+) %"),
                  hundredths(100 * k * std::sqrt(p * q / shown.finiteSize) * std::sqrt((N - shown.finiteSize) / (N - 1))));
        const bool small = shown.finiteSize < 0.05 * N;
        EXPECT_EQ(capture(text, "(apenas cambia nada)") == "apenas cambia nada", small);
        const double halfInfinite = 4 * infiniteForFinite;
        EXPECT_EQ(capture(text, "a la mitad \\([0-9,]+ %\\) pide ([0-9]{1,3}(?:\\.[0-9]{3})*) personas"),
                  grouped(nearest(N * halfInfinite / (N - 1 + halfInfinite))));

        // The cautious p: with another p, the size it asks against the size at p = 0.5.
        if (c.state.bar(Bar::Proportion) != 50) {
            EXPECT_EQ(capture(text, "p · q = ([0-9,]+) y"), "0,21");
            EXPECT_EQ(capture(text, "con p = 0,5 harían falta ([0-9]{1,3}(?:\\.[0-9]{3})*)"),
                      grouped(nearest(k * k * 0.25 / (eInfinite * eInfinite))));
        }
    }
}

TEST(SampleSizeExplanation, TheFormulaGivesTheBoxsSizeOrSaysWhyNotForAnySettledState) {
    // Whatever the user moved last, the error shown gives back the size shown.
    std::mt19937 random(7);
    SamplingState state = openingState();
    for (int move = 0; move < 400; ++move) {
        const Bar bar = static_cast<Bar>(random() % kBarCount);
        const BarRange range = state.range(bar);
        state = moveBar(state, bar, range.minimum + int(random() % unsigned(range.maximum - range.minimum + 1))).state;
        if (random() % 10 == 0) state = chooseConfidence(state, random() % 2 ? 2 : 3);
        const FigureTexts texts = figureTexts(state.shown, core::NumberSeparators::spanish());
        const core::Explanation text = explicarTamano(state, core::NumberSeparators::spanish(), Marco::Infinita);
        // The formula on the box's error, and the box's size: the same, or the box's named apart.
        const double e = std::round(state.shown.infiniteError * 100) / 10000;
        const double q = state.bar(Bar::Proportion) / 100.0;
        const std::string formula = grouped(nearest(state.k * state.k * (1 - q) * q / (e * e)));
        ASSERT_EQ(capture(text, "≈ ([0-9]{1,3}(?:\\.[0-9]{3})*) personas"), formula) << text[0];
        if (formula != texts.infiniteSize) {
            ASSERT_NE(text[0].find("La ventana muestra " + texts.infiniteSize + " porque"), std::string::npos) << text[0];
        }
    }
}

TEST(SampleSizeExplanation, ACensusHasNoSamplingError) {
    const SamplingState census = moveBar(openingState(), Bar::Population, 10).state;  // N = 100, n = 100
    ASSERT_EQ(census.shown.finiteSize, 100);
    const core::Explanation text = explicarTamano(census, core::NumberSeparators::spanish(), Marco::Finita);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_NE(text[0].find("es toda la población (un censo): no hay error de muestreo"), std::string::npos) << text[0];
    EXPECT_EQ(text[0].find("población infinita"), std::string::npos);
}

}  // namespace
}  // namespace vendora::sampling

// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace vendora::demand {
namespace {

// Pairs the i-th X with the i-th Q; the count comes from x alone, so q must be at least as long as
// x.
std::vector<Observacion> pairs(const std::vector<double>& x, const std::vector<double>& q) {
    std::vector<Observacion> out;
    for (std::size_t i = 0; i < x.size(); ++i) out.push_back({x[i], q[i]});
    return out;
}

// Returns group 1 of the first paragraph the pattern matches, so every pattern needs one capture
// group. With no match it returns a marker that holds the pattern, so a failed comparison shows
// which phrase was missing; the "Elasticidad" check relies on this exact marker to assert that a
// phrase is absent.
std::string capture(const core::Explanation& explanation, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& paragraph : explanation) {
        std::smatch match;
        if (std::regex_search(paragraph, match, re)) return match[1];
    }
    return "(no está: " + pattern + ")";
}

// Drops every '.' as a thousands separator, then turns the first ',' into the decimal point:
// "1.234,5" becomes "1234,5", then "1234.5", then 1234.5. A leading '-' passes through to
// std::stod.
double spanishNumber(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return std::stod(text);
}

// For each model, the analytic slope must match a central difference of the estimates at three
// points between the observations, within a relative 1e-5 plus the same amount absolute.
TEST(DemandSlope, EachModelsSlopeIsTheDerivativeOfItsEstimates) {
    const std::vector<double> x{1, 2, 3, 4, 5, 6};
    const std::vector<double> q{40, 33, 30, 24, 19, 17};
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(nombreModelo(model));
        const ResultadoEstimacion fit = EstimarDemanda({model, pairs(x, q), 60});
        ASSERT_TRUE(fit.ok()) << fit.rechazo;
        for (const double at : {1.5, 3.5, 5.5}) {
            const double h = 1e-5;
            const double numeric = (estimarEn(fit, at + h) - estimarEn(fit, at - h)) / (2 * h);
            EXPECT_NEAR(pendienteEn(fit, at), numeric, 1e-5 * (1 + std::fabs(numeric))) << at;
        }
    }
}

TEST(DemandExplanation, BestModelElasticityAndRange) {
    struct Case {
        const char* name;
        std::vector<double> x, q;
        int chosen;
        bool instrument;
    } cases[] = {
        {"straight line on the price", {1, 2, 3, 4, 5}, {10, 8, 7, 5, 2}, kLineal, false},
        {"power curve on the price", {1, 2, 4, 8}, {80, 41, 19, 10.5}, kPotencia, false},
        {"advertising", {10, 20, 30, 40, 50}, {100, 130, 150, 162, 170}, kLogaritmica, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Observacion> data = pairs(c.x, c.q);
        const ComparacionModelos comparison = compararModelos(data, {0, 0, 0});
        const ResultadoEstimacion fit = EstimarDemanda({c.chosen, data, 0});
        ASSERT_TRUE(fit.ok());
        const core::Explanation text =
            explicarDemanda(comparison, &fit, c.instrument, "Publicidad", core::NumberSeparators::spanish());

        // The best model is the one of least SSE, with its SSE.
        ASSERT_GE(comparison.mejor, 0);
        // Recomputes the best model on its own: only models that fitted take part, and the strict
        // < keeps the lower index on a tie.
        double least = INFINITY;
        int best = -1;
        for (int model = 0; model < kModelCount; ++model)
            if (comparison.modelos[std::size_t(model)].resultado.ok() && comparison.modelos[std::size_t(model)].sse < least) {
                least = comparison.modelos[std::size_t(model)].sse;
                best = model;
            }
        EXPECT_EQ(capture(text, "el que mejor se ajusta es «([^»]+)»"), nombreModelo(best));
        // The absolute 1e-9 lets an exact fit, whose SSE is 0, still pass.
        EXPECT_NEAR(spanishNumber(capture(text, "Σ\\(Q − E\\)² = ([0-9.,e+-]+), es la menor")), least,
                    1e-5 * least + 1e-9);

        // At the mean X: the elasticity (the price) or the slope (another instrument), from the
        // estimates by a numeric derivative.
        double mean = 0;
        for (const double v : c.x) mean += v / double(c.x.size());
        // The step scales with the mean so it stays relative to X; for the advertising data the
        // mean is 30, giving h = 3e-4.
        const double h = 1e-5 * mean;
        const double slope = (estimarEn(fit, mean + h) - estimarEn(fit, mean - h)) / (2 * h);
        if (c.instrument) {
            // The 0.006 tolerance absorbs rounding in the printed figure.
            EXPECT_NEAR(spanishNumber(capture(text, "la cambia en unas ([0-9.,-]+) unidades")), slope, 0.006);
            EXPECT_EQ(capture(text, "(Elasticidad)"), "(no está: (Elasticidad))");
        } else {
            // Point elasticity at the mean: ε = (dQ/dX)·X/Q. A slope of −2 at X = 3 with estimate
            // 5 gives ε = −1.2, which is elastic.
            const double elasticity = slope * mean / estimarEn(fit, mean);
            EXPECT_NEAR(spanishNumber(capture(text, "ε = ([0-9.,-]+)\\.")), elasticity, 0.006);
            // Elastic means ε < −1 and inelastic means −1 < ε < 0; at exactly −1, or at ε ≥ 0,
            // neither phrase is expected.
            EXPECT_EQ(capture(text, "(es elástica)") == "es elástica", elasticity < -1);
            EXPECT_EQ(capture(text, "(es inelástica)") == "es inelástica", elasticity > -1 && elasticity < 0);
        }
        // All three cases list X in ascending order, so front and back are the ends of the range.
        EXPECT_EQ(capture(text, "Las observaciones van de X = ([0-9,]+) a"), core::plainNumber(c.x.front(), core::NumberSeparators::spanish()));
        EXPECT_EQ(capture(text, "Las observaciones van de X = [0-9,]+ a ([0-9,]+):"), core::plainNumber(c.x.back(), core::NumberSeparators::spanish()));
    }
}

// A chosen model that the data refuse is reported first, with its reason; the second paragraph
// lists every model that cannot be fitted.
TEST(DemandExplanation, AModelTheDataCannotFitSaysWhy) {
    // A price of 0 leaves out the logarithmic and the power models.
    const std::vector<Observacion> data = pairs({0, 1, 2, 3}, {12, 10, 7, 5});
    const ComparacionModelos comparison = compararModelos(data, {0, 0, 0});
    const ResultadoEstimacion refused = EstimarDemanda({kLogaritmica, data, 0});
    ASSERT_FALSE(refused.ok());
    const core::Explanation text =
        explicarDemanda(comparison, &refused, false, "", core::NumberSeparators::spanish());
    EXPECT_EQ(text[0], "El modelo «Logarítmica» no se puede ajustar a estos datos: «" + refused.rechazo + "».");
    EXPECT_NE(text[1].find("No se pueden ajustar: «Logarítmica» (" + refused.rechazo + "); «De potencia»"),
              std::string::npos)
        << text[1];

    // All X equal: no model fits at all.
    const std::vector<Observacion> flat = pairs({2, 2, 2}, {1, 2, 3});
    const ComparacionModelos none = compararModelos(flat, {0, 0, 0});
    // A negative mejor means that no model could be fitted.
    ASSERT_LT(none.mejor, 0);
    // With no chosen model, a null fit is passed.
    const core::Explanation nothing = explicarDemanda(none, nullptr, false, "", core::NumberSeparators::spanish());
    EXPECT_EQ(nothing.back(), "Ninguno de los ocho modelos se puede ajustar a estos datos.");
}

// These points lie exactly on Q = 10 + 0.5X − 0.5X², so the quadratic has zero error and wins, yet
// the text must warn that its extra term always fits at least as well. Its maximum is at X =
// −b/(2c) = 0.5/1 = 0.5.
TEST(DemandExplanation, TheQuadraticsSmallerErrorIsNotEnough) {
    const std::vector<Observacion> data = pairs({1, 2, 3, 4, 5}, {10, 9, 7, 4, 0});
    const ComparacionModelos comparison = compararModelos(data, {0, 0, 0});
    ASSERT_EQ(comparison.mejor, kCuadratica);
    const core::Explanation text = explicarDemanda(comparison, nullptr, false, "", core::NumberSeparators::spanish());
    EXPECT_NE(text[1].find("siempre se ajusta al menos igual de bien"), std::string::npos) << text[1];
    EXPECT_NE(text[2].find("Tiene su máximo en X = 0,5"), std::string::npos) << text[2];
}

}  // namespace
}  // namespace vendora::demand

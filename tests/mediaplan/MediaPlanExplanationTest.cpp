// SPDX-License-Identifier: GPL-3.0-or-later
// The media plan explained in words: the relaxation, each cut's tableau row, fractional parts and
// the solution it removes, the branch and bound and the shadow prices, read back out of the text
// and checked against hand-worked plans and against the trace they explain.
#include "mediaplan/Explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace vendora::mediaplan {
namespace {

// Spanish separators, so the explanation writes figures such as "3,3333" and "1.000", which
// number() turns back into doubles.
const core::NumberSeparators kEs = core::NumberSeparators::spanish();

// Drops every '.' as a thousands separator and then makes ',' the decimal point, so "1.000" gives
// 1000 and "3,3333" gives 3.3333; it only reads figures in the Spanish pattern.
double number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

// All non-overlapping matches of pattern, in order. Each smatch points into text, so the results
// are only read while text is alive.
std::vector<std::smatch> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

// One figure as written: an optional minus, digits with '.' separators ending in a digit, then an
// optional ',' and decimals. Because it must end in a digit, the sentence's closing full stop is
// left out.
const std::string kNum = "(-?[0-9.]*[0-9](?:,[0-9]+)?)";

// "Medio 1 = 3,3333; Medio 2 = 0" as the values x(1..n).
std::vector<double> values(const std::string& text) {
    std::vector<double> x;
    for (const std::smatch& m : matches(text, "Medio \\d+ = " + kNum)) x.push_back(number(m[1]));
    return x;
}

// Part above the floor, always in [0, 1): 3.3333 gives 0.3333 and −1.5 gives 0.5, as the cut's
// coefficients need.
double fraction(double value) {
    return value - std::floor(value);
}

// Written with four decimals: within half of the last one.
constexpr double kShown = 0.00006;

// Reads the relaxation sentence and every cut paragraph back out of text and checks each figure
// against result.trace. The cut pattern's groups are, in order: cut number, source row, row, row
// value, cut form, cut bound, the inequality in insertions, the solution removed, its left side,
// the sign, the right side, the next solution and its audience.
void checkCuts(const std::string& text, const MediaPlanResult& result) {
    const PlanTrace& trace = result.trace;
    // Exactly one relaxation sentence is expected: group 1 is the "Medio i = v" list and group 2
    // is the audience.
    const auto relaxation = matches(text, "fraccionarias: (.+?), con una audiencia de " + kNum);
    ASSERT_EQ(relaxation.size(), 1u);
    const std::vector<double> x0 = values(relaxation[0][1]);
    ASSERT_EQ(x0.size(), trace.relaxationValues.size());
    for (std::size_t i = 0; i < x0.size(); ++i) EXPECT_NEAR(x0[i], trace.relaxationValues[i], kShown);
    EXPECT_NEAR(number(relaxation[0][2]), trace.relaxationAudience, kShown);

    const auto cuts =
        matches(text, "Corte (\\d+)\\. Sale de la fila de ([^:]+?) en la tabla[^:]*: ([^=]+) = " + kNum +
                          "\\. [^:]*se forma el corte: (.+?) ≥ " + kNum +
                          "\\. Todo plan entero [^;]*; escrita con las inserciones es (.+?)\\. La solución "
                          "fraccionaria anterior \\(([^)]*)\\) da " +
                          kNum + ", que no cumple (≤|≥) " + kNum +
                          ": el corte la deja fuera\\. Con él, el problema lineal da (.+?), con " + kNum + " miles");
    // One paragraph per traced cut, in the same order, so paragraph k is checked against
    // trace.cuts[k].
    ASSERT_EQ(cuts.size(), trace.cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const std::smatch& m = cuts[k];
        const CutTrace& cut = trace.cuts[k];
        EXPECT_EQ(m[2], cut.source);
        // The cut's figures are the fractional parts of the row's: its value's, and each
        // coefficient's with its sign ("− 1,5" has the part 0,5).
        const double value = number(m[4]);
        EXPECT_NEAR(value, cut.sourceValue, kShown);
        // The cut's right side is the fractional part of the row value: 3,3333 gives 0,3333.
        EXPECT_NEAR(number(m[6]), fraction(cut.sourceValue), kShown);
        const std::string row = m[3], form = m[5];
        const auto rowTerms = matches(row, "(\\+|−) " + kNum + "·\\(([^)]+)\\)");
        const auto cutTerms = matches(form, kNum + "·\\(([^)]+)\\)");
        std::size_t used = 0;
        for (const std::smatch& term : rowTerms) {
            const double g = (term[1] == "−" ? -1 : 1) * number(term[2]);
            // A coefficient that is whole to four decimals, with its part near 0 or near 1, has a
            // zero part and drops out of the cut. The others must then match the cut's terms one
            // for one, in the same order and on the same variable.
            if (fraction(g) < kShown || fraction(g) > 1 - kShown) continue;
            ASSERT_LT(used, cutTerms.size());
            EXPECT_EQ(cutTerms[used][2], term[3]);
            // Twice the tolerance, because both the row figure and the cut figure are rounded to
            // four decimals.
            EXPECT_NEAR(number(cutTerms[used][1]), fraction(g), 2 * kShown) << term.str();
            ++used;
        }
        EXPECT_EQ(used, cutTerms.size());
        EXPECT_EQ(m[7], cut.inequality);
        // The solution removed is the one before the cut, and it breaks the cut.
        const std::vector<double> before = values(m[8]);
        // The first cut removes the relaxation's solution, and every later cut removes the
        // solution left by the cut before it.
        const std::vector<double>& previous = k == 0 ? trace.relaxationValues : trace.cuts[k - 1].values;
        ASSERT_EQ(before.size(), previous.size());
        double left = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(before[i], previous[i], kShown);
            // Left side of the cut in insertions, evaluated at the removed solution. In the first
            // case this is x1 ≤ 3 at x1 = 3,3333, which gives 3,3333.
            left += cut.coefficients[i] * previous[i];
        }
        // A looser tolerance, since left comes from the exact trace values and the text's figure
        // is rounded.
        EXPECT_NEAR(number(m[9]), left, 1e-3);
        EXPECT_EQ(m[10] == "≤", cut.atMost);
        // The written bound must read back exactly.
        EXPECT_NEAR(number(m[11]), cut.bound, 0);
        // The removed solution must break the cut strictly: above the bound for ≤ and below it for
        // ≥.
        EXPECT_TRUE(cut.atMost ? left > cut.bound : left < cut.bound);
        const std::vector<double> after = values(m[12]);
        ASSERT_EQ(after.size(), cut.values.size());
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], cut.values[i], kShown);
        EXPECT_NEAR(number(m[13]), cut.audience, kShown);
    }
}

// For each case this solves the plan, writes the Spanish explanation, checks the cuts, checks the
// final plan sentence against the result and the node count when branch and bound ran, and then
// looks for each expected phrase.
TEST(MediaPlanExplanation, EveryFigureMatchesTheRun) {
    struct Case {
        const char* name;
        MediaPlanInput input;
        int cutLimit;
        std::vector<std::string> phrases;
    };
    const Case cases[] = {
        // 10/300 impacts a euro beats 6/200: the relaxation spends everything on medium 1, x1 = 10/3.
        // Its row is x1 + (2/3)·x2 + (1/300)·s = 10/3, s the budget's slack; the parts 2/3, 1/300,
        // 1/3 give (2/3)·x2 + (1/300)·(1000 − 300·x1 − 200·x2) ≥ 1/3, that is x1 ≤ 3.
        {"cuts",
         {1000, {{10, 300, 0, 0}, {6, 200, 0, 0}}},
         kCutLimit,
         {"Ese plan no es aceptable", "Medio 1 (3,3333) no es un número entero",
          "Sale de la fila de Medio 1 en la tabla del último problema lineal, la de valor con mayor parte "
          "fraccionaria: Medio 1 + "
          "0,6667·(Medio 2) + 0,0033·(holgura del presupuesto) = 3,3333",
          "se forma el corte: 0,6667·(Medio 2) + 0,0033·(holgura del presupuesto) ≥ 0,3333",
          "escrita con las inserciones es Medio 1 <= 3.", "da 3,3333, que no cumple ≤ 3",
          "Plan entero: Medio 1 = 2; Medio 2 = 2 inserciones, con 32 miles de impactos y una inversión de 1.000 euros",
          "como los cortes no dejan fuera ningún plan entero, es el mejor plan entero"}},
        // Worked by hand in the trace tests: whole at once, one euro more gives 0.03 thousand impacts.
        {"relaxation already whole",
         {1100, {{10, 100, 0, 3}, {6, 200, 0, 0}, {1, 100, 2, 0}}},
         kCutLimit,
         {"Todas las inserciones ya son números enteros",
          "Presupuesto: 0,03 miles de impactos por euro: un euro más añadiría 30 impactos",
          "Máximo de Medio 1 (3): permitir una inserción más aumentaría la audiencia en 7 miles de impactos",
          "Mínimo de Medio 3 (2): exigir una inserción más reduciría la audiencia en 2 miles de impactos"}},
        {"branch and bound",
         {1000, {{10, 300, 0, 0}, {6, 200, 0, 0}}},
         0,
         {"Con 0 cortes la solución seguía siendo fraccionaria", "en orden de audiencia por euro (Medio 1, Medio 2)",
          "son solo orientativos"}},
    };
    for (const Case& c : cases) {
        // A cut limit of 0, as in the third case, leaves the fractional relaxation to branch and
        // bound.
        const MediaPlanResult result = solveMediaPlan(c.input, c.cutLimit);
        ASSERT_TRUE(result.written) << c.name;
        const std::string text = core::explanationText(explainPlan(c.input, result, kEs));
        // The case name and the whole text are attached to every failure below.
        SCOPED_TRACE(std::string(c.name) + "\n" + text);
        checkCuts(text, result);
        const auto plan = matches(text, "Plan entero: (.+?) inserciones, con " + kNum +
                                            " miles de impactos y una inversión de " + kNum + " euros");
        ASSERT_EQ(plan.size(), 1u);
        // Exact equality, because the insertions are whole numbers and read back without rounding.
        EXPECT_EQ(values(plan[0][1]), result.insertions);
        EXPECT_EQ(number(plan[0][2]), result.totalImpacts);
        EXPECT_EQ(number(plan[0][3]), result.totalInvestment);
        if (result.trace.branchAndBound) {
            const auto nodes = matches(text, "Se exploraron (\\d+) ramas");
            ASSERT_EQ(nodes.size(), 1u);
            EXPECT_EQ(std::stoll(nodes[0][1]), result.trace.branchAndBoundNodes);
        }
        for (const std::string& phrase : c.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
}

// The minimums cost 6 × 100 + 5 × 100 = 1100 against a budget of 1000, so solving refuses. The
// explanation is then a single line carrying the refusal text.
TEST(MediaPlanExplanation, ARefusedPlanSaysWhy) {
    const MediaPlanInput input{1000, {{10, 100, 6, 0}, {10, 100, 5, 0}}};
    const core::Explanation e = explainPlan(input, solveMediaPlan(input), kEs);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0], "No hay plan que explicar: " + std::string(kReduzcaMinimos));
}

}  // namespace
}  // namespace vendora::mediaplan

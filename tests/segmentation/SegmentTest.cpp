// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/Segment.h"
#include "segmentation/ProfileText.h"

#include "support/SpanishCsv.h"

#include <gtest/gtest.h>

namespace vendora::segmentation {
namespace {

enum Variable { Region, Edad, Sexo, Clase, Estudios, UsaA, PoseeB, PoseeC };

// Six people, enough to tell "or" from "and".
Sample smallSample() {
    Sample sample;
    sample.records = {
        {1, 1, 2, 1, 4, 1, 1, 2},  // Norte, mujer
        {1, 2, 1, 2, 3, 2, 1, 2},  // Norte, hombre
        {4, 3, 2, 3, 2, 1, 2, 2},  // Sur, mujer
        {4, 4, 1, 4, 1, 2, 2, 1},  // Sur, hombre
        {2, 5, 2, 2, 2, 1, 1, 1},  // Este, mujer
        {3, 6, 1, 3, 3, 2, 2, 2},  // Oeste, hombre
    };
    for (const Record& record : sample.records)
        for (int v = 0; v < kVariableCount; ++v) ++sample.counts[v][record[v] - 1];
    return sample;
}

Selection ticks(std::initializer_list<std::pair<Variable, int>> ticked) {
    Selection selection{};
    for (const auto& [variable, code] : ticked) selection[variable].set(code - 1);
    return selection;
}

TEST(Segmentar, CategoriesOfOneVariableAreAlternativesAndVariablesMustAllBeMet) {
    const Sample sample = smallSample();
    const Segment northOrSouth = Segmentar(sample, ticks({{Region, 1}, {Region, 4}}));
    EXPECT_EQ(northOrSouth.size, 4);
    EXPECT_EQ(northOrSouth.counts[Region][0], 2);
    EXPECT_EQ(northOrSouth.counts[Region][3], 2);
    EXPECT_EQ(northOrSouth.counts[Region][1], 0);

    const Segment women = Segmentar(sample, ticks({{Region, 1}, {Region, 4}, {Sexo, 2}}));
    EXPECT_EQ(women.size, 2);
    EXPECT_EQ(women.counts[Sexo][1], 2);
    EXPECT_EQ(women.counts[Sexo][0], 0);
    EXPECT_EQ(women.counts[Edad][0], 1);
    EXPECT_EQ(women.counts[Edad][2], 1);
    EXPECT_EQ(women.counts[UsaA][0], 2);
}

TEST(Segmentar, NothingTickedOrEveryCategoryOfAVariableIsTheWholeSample) {
    const Sample sample = smallSample();
    for (const Selection& selection : {Selection{}, ticks({{UsaA, 1}, {UsaA, 2}})}) {
        const Segment segment = Segmentar(sample, selection);
        EXPECT_EQ(segment.size, 6);
        EXPECT_EQ(segment.counts, sample.counts);
    }
}

TEST(Segmentar, OneCategoryOfEveryVariableKeepsOnlyExactMatchesPossiblyNone) {
    const Sample sample = smallSample();
    const Segment one = Segmentar(
        sample,
        ticks({{Region, 4}, {Edad, 4}, {Sexo, 1}, {Clase, 4}, {Estudios, 1}, {UsaA, 2}, {PoseeB, 2}, {PoseeC, 1}}));
    EXPECT_EQ(one.size, 1);
    EXPECT_EQ(one.counts[Region][3], 1);

    const Segment none = Segmentar(
        sample,
        ticks({{Region, 4}, {Edad, 4}, {Sexo, 2}, {Clase, 4}, {Estudios, 1}, {UsaA, 2}, {PoseeB, 2}, {PoseeC, 1}}));
    EXPECT_EQ(none.size, 0);
    EXPECT_EQ(none.counts, CategoryCounts{});
}

}  // namespace
}  // namespace vendora::segmentation

namespace vendora::segmentation {
namespace {

// 100 people: 40 of "Norte" (30 men, 10 women) and 60 of "Este" (20 men, 40 women); every other
// variable has everyone in its first category.
Sample regionBySex() {
    Sample sample;
    const auto add = [&sample](std::uint8_t region, std::uint8_t sex, int times) {
        for (int i = 0; i < times; ++i) sample.records.push_back({region, 1, sex, 1, 1, 1, 1, 1});
    };
    add(1, 1, 30);
    add(1, 2, 10);
    add(2, 1, 20);
    add(2, 2, 40);
    for (const Record& record : sample.records)
        for (int v = 0; v < kVariableCount; ++v) ++sample.counts[v][record[v] - 1];
    return sample;
}

TEST(PruebasSegmento, EachVariableTestsTheSegmentAgainstTheRest) {
    const Sample sample = regionBySex();
    Selection north{};
    north[0].set(0);
    const SegmentTests tests = pruebasSegmento(sample, Segmentar(sample, north));
    // SciPy's chi2_contingency (no continuity correction) on the 2 × 2 tables kept:
    // region [[40, 0], [0, 60]] and sex [[30, 10], [20, 40]].
    ASSERT_TRUE(tests[0].computed);
    EXPECT_NEAR(tests[0].chi2, 100.0, 1e-9);
    EXPECT_EQ(tests[0].df, 1);
    EXPECT_EQ(tests[0].columnsLeftOut, 2);
    EXPECT_NEAR(tests[0].p, 1.5239706048320995e-23, 1e-30);
    ASSERT_TRUE(tests[2].computed);
    EXPECT_NEAR(tests[2].chi2, 16.666666666666668, 1e-9);
    EXPECT_NEAR(tests[2].p, 4.455709060405612e-05, 1e-15);
    // Everyone in one category: nothing to compare.
    EXPECT_FALSE(tests[1].computed);
    EXPECT_EQ(segmentTestText(tests[1], core::NumberSeparators::spanish()), "Sin prueba");
    EXPECT_EQ(segmentTestText(tests[2], core::NumberSeparators::spanish()),
              "Ji cuadrado = 16,67  g.l. = 1  p < 0,0001 *");
    EXPECT_EQ(segmentTestText(tests[0], core::NumberSeparators::spanish()),
              "Ji cuadrado = 100,00  g.l. = 1  p < 0,0001 *");
}

// The exported profile holds the figures, not the window's texts ("51.98" under the C locale is
// text to a Spanish spreadsheet; "1.234" would be read as a thousand and more).
TEST(PruebasSegmento, ExportedProfileReadsBackAsTheCountsAndTestsInAnyLocale) {
    const Sample sample = regionBySex();
    Selection north{};
    north[0].set(0);
    const Segment segment = Segmentar(sample, north);
    const SegmentTests tests = pruebasSegmento(sample, segment);
    // The 100 people by variable and category; the segment is the 40 of "Norte" (30 men, 10 women).
    const auto sampleCount = [](int v, int code) {
        if (v == 0) return code == 1 ? 40 : code == 2 ? 60 : 0;
        if (v == 2) return code <= 2 ? 50 : 0;
        return code == 1 ? 100 : 0;
    };
    const auto segmentCount = [](int v, int code) {
        if (v == 2) return code == 1 ? 30 : code == 2 ? 10 : 0;
        return code == 1 ? 40 : 0;
    };
    test::inCAndSpanishLocales([&] {
        const std::string csv = core::toCsv(profileTable(sample.counts, &segment, &tests));
        std::vector<test::ExpectedFigure> figures;
        std::size_t row = 2;
        for (int v = 0; v < kVariableCount; ++v)
            for (int code = 1; code <= kVariables[std::size_t(v)].categoryCount; ++code, ++row) {
                figures.push_back(test::atDecimals(row, 2, sampleCount(v, code), 0));
                figures.push_back(test::atDecimals(row, 3, 100.0 * sampleCount(v, code) / 2000, 2));
                figures.push_back(test::atDecimals(row, 4, segmentCount(v, code), 0));
                figures.push_back(test::atDecimals(row, 5, 100.0 * segmentCount(v, code) / 40, 2));
            }
        figures.push_back(test::atDecimals(row, 2, 2000, 0));
        figures.push_back(test::atDecimals(row, 4, 40, 0));
        // SciPy's figures, as above: region and sex have a test, age none.
        const std::size_t first = row + 4;
        figures.push_back(test::atDecimals(first, 1, 100.0, 2));
        figures.push_back(test::atDecimals(first, 2, 1, 0));
        figures.push_back(test::atSignificant(first, 3, 1.5239706048320995e-23, 4));
        figures.push_back(test::atDecimals(first + 2, 1, 16.666666666666668, 2));
        figures.push_back(test::atSignificant(first + 2, 3, 4.455709060405612e-05, 4));
        test::expectFigures(csv, figures);
        const test::SpanishCsv read = test::readSpanishCsv(csv);
        EXPECT_EQ(read.field(row, 0), "TOTAL");
        EXPECT_EQ(read.rows[first + 1], (std::vector<std::string>{"Edad", "Sin prueba"}));
        EXPECT_EQ(read.field(first, 4), "*");
    });
    // Before the segment is computed, only the sample's columns.
    const core::TextTable sampleOnly = profileTable(sample.counts, nullptr, nullptr);
    EXPECT_EQ(sampleOnly.rows[2].size(), 4u);
    EXPECT_EQ(sampleOnly.rows.size(), 2u + 26 + 1);
}

TEST(PruebasSegmento, ASmallSegmentIsWarnedOfAsTheCrossTabulationIs) {
    // The northern women, 10 of 100. Region: segment [10, 0], rest [30, 60]; expected 4 and 6, 36
    // and 54: one cell in four under 5, beyond the 20 % the rule allows. Sex: segment [0, 10],
    // rest [50, 40]; expected 5 and 5, 45 and 45: none under 5.
    const Sample sample = regionBySex();
    Selection northernWomen{};
    northernWomen[0].set(0);
    northernWomen[2].set(1);
    const SegmentTests tests = pruebasSegmento(sample, Segmentar(sample, northernWomen));
    const core::NumberSeparators spanish = core::NumberSeparators::spanish();
    EXPECT_TRUE(segmentTestText(tests[0], spanish)
                    .ends_with("  Atención: el 25,0 % de las frecuencias esperadas es menor que 5; la prueba "
                               "puede no ser fiable."))
        << segmentTestText(tests[0], spanish);
    EXPECT_EQ(segmentTestText(tests[2], spanish).find("Atención"), std::string::npos)
        << segmentTestText(tests[2], spanish);
}

TEST(PruebasSegmento, TheWholeSampleOrNobodyHasNoRestToCompare) {
    const Sample sample = regionBySex();
    Selection nobody{};
    nobody[0].set(3);  // "Sur": nobody
    for (const Selection& selection : {Selection{}, nobody}) {
        const SegmentTests tests = pruebasSegmento(sample, Segmentar(sample, selection));
        for (const core::ChiSquareTest& test : tests) EXPECT_FALSE(test.computed);
    }
}

}  // namespace
}  // namespace vendora::segmentation

// SPDX-License-Identifier: GPL-3.0-or-later
// The sample the build drew (SEG.DAT) and the example database written with it (SEG.TAB): the
// shares of the published figures it was drawn from, the dependencies a real population has, and
// the same people in both files.
#include "core/ValueReader.h"
#include "segmentation/SegmentSample.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace vendora::segmentation {
namespace {

enum Variable { Region, Edad, Sexo, Clase, Estudios, UsaA, PoseeB, PoseeC };

const Sample& builtSample() {
    static const Sample sample = [] {
        const auto read = loadSample(test::builtDataDir() / "SEG.DAT");
        if (!read.ok()) throw std::runtime_error(read.problem().message);
        return *read;
    }();
    return sample;
}

double percent(Variable variable, int code) {
    return 100.0 * builtSample().counts[variable][code - 1] / kSampleSize;
}

// Pearson's chi-square of the two-way table of two variables over their shown categories.
double chiSquare(Variable rows, Variable columns) {
    const int r = kVariables[rows].categoryCount, c = kVariables[columns].categoryCount;
    std::vector<std::vector<double>> observed(r, std::vector<double>(c));
    for (const Record& record : builtSample().records) ++observed[record[rows] - 1][record[columns] - 1];
    double statistic = 0;
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) {
            const double expected =
                builtSample().counts[rows][i] * 1.0 * builtSample().counts[columns][j] / kSampleSize;
            statistic += (observed[i][j] - expected) * (observed[i][j] - expected) / expected;
        }
    return statistic;
}

// Share of the people of category `code` of `within` who fall in category `of` of `variable`.
double shareWithin(Variable within, int code, Variable variable, int of) {
    int total = 0, matching = 0;
    for (const Record& record : builtSample().records) {
        if (record[within] != code) continue;
        ++total;
        if (record[variable] == of) ++matching;
    }
    return 100.0 * matching / total;
}

TEST(BuiltSample, EveryCategoryHoldsPeopleAndNoCodeLiesBeyondItsVariable) {
    for (int v = 0; v < kVariableCount; ++v)
        for (int k = 1; k <= kMaxCategories; ++k) {
            const int count = builtSample().counts[v][k - 1];
            if (k <= kVariables[v].categoryCount)
                EXPECT_GE(count, 20) << kVariables[v].name << " " << kVariables[v].categories[k - 1];
            else
                EXPECT_EQ(count, 0) << kVariables[v].name << " code " << k;
        }
}

TEST(BuiltSample, SharesAreThoseOfThePublishedFigures) {
    // Percentages worked out by hand from the sources the sample was drawn from: the Padrón of
    // 1-1-2023 by community, grouped in the four regions (Norte 8,844, Este 14,328, Oeste 12,392
    // and Sur 12,541 thousand of 48,105); INE population by age (18 and over) and sex; EPA 2023
    // education (5.2, 39.1, 23.1, 32.6); CIS subjective class with the people placed on the scale
    // (4.0, 53.0, 23.8 and 10.3 of 91.1). Region and age are drawn by quota; the others vary by
    // chance, about one point for 2,000 people.
    struct Case {
        Variable variable;
        int code;
        double published;
        double tolerance;
    };
    const Case cases[] = {
        {Region, 1, 18.38, 0.1}, {Region, 2, 29.78, 0.1}, {Region, 3, 25.76, 0.1}, {Region, 4, 26.07, 0.1},
        {Edad, 1, 8.68, 0.1},    {Edad, 2, 13.90, 0.1},   {Edad, 3, 17.53, 0.1},   {Edad, 4, 19.25, 0.1},
        {Edad, 5, 16.40, 0.1},   {Edad, 6, 24.23, 0.1},   {Sexo, 2, 51.74, 3},     {Clase, 1, 4.39, 1.5},
        {Clase, 2, 58.18, 3},    {Clase, 3, 26.13, 3},    {Clase, 4, 11.31, 3},    {Estudios, 1, 5.4, 3},
        {Estudios, 2, 37.2, 3},  {Estudios, 3, 24.8, 3},  {Estudios, 4, 32.6, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(percent(c.variable, c.code), c.published, c.tolerance)
            << kVariables[c.variable].name << " " << kVariables[c.variable].categories[c.code - 1];
}

TEST(BuiltSample, EducationDependsOnClassAndAge) {
    // Critical values of chi-square at the 0.1 % level: 27.88 for 9 degrees of freedom, 37.70 for 15.
    EXPECT_GT(chiSquare(Estudios, Clase), 27.88);
    EXPECT_GT(chiSquare(Estudios, Edad), 37.70);
    // University graduates: more in the upper class than in the lower, more among the 25 to 34
    // than among those of 65 or more.
    EXPECT_GT(shareWithin(Clase, 1, Estudios, 4), shareWithin(Clase, 4, Estudios, 4) + 20);
    EXPECT_GT(shareWithin(Edad, 2, Estudios, 4), shareWithin(Edad, 6, Estudios, 4) + 20);
}

TEST(BuiltSample, TheOldStudiedLeastAndTheNorthIsOldest) {
    // EPA 2023 by age: the lowest level is 0.75 % of the 20 to 24s and 16.2 % of those of 65 or
    // more, and under 3 % in every group below 65.
    for (int age = 1; age <= 5; ++age)
        EXPECT_LT(shareWithin(Edad, age, Estudios, 1), 5) << kVariables[Edad].categories[age - 1];
    EXPECT_GT(shareWithin(Edad, 6, Estudios, 1), 12);
    // Mean ages by community (INE, 2020) weighted by population: Norte 46.4, Oeste 43.8, Este 43.0,
    // Sur 42.0: the north holds more people of 65 or more than the south, the young the other way.
    EXPECT_GT(shareWithin(Region, 1, Edad, 6), shareWithin(Region, 4, Edad, 6) + 4);
    EXPECT_LT(shareWithin(Region, 1, Edad, 1), shareWithin(Region, 4, Edad, 1));
}

TEST(BuiltSample, TheProductsDependOnClassAgeAndEducation) {
    // 16.27 for 3 degrees of freedom, 20.52 for 5.
    for (Variable product : {UsaA, PoseeB, PoseeC}) {
        EXPECT_GT(chiSquare(product, Clase), 16.27) << kVariables[product].name;
        EXPECT_GT(chiSquare(product, Estudios), 16.27) << kVariables[product].name;
        EXPECT_GT(chiSquare(product, Edad), 20.52) << kVariables[product].name;
        EXPECT_GT(shareWithin(Clase, 1, product, 1), shareWithin(Clase, 4, product, 1) + 20)
            << kVariables[product].name;
    }
    EXPECT_GT(shareWithin(Estudios, 4, UsaA, 1), shareWithin(Estudios, 1, UsaA, 1) + 20);
    EXPECT_GT(shareWithin(Edad, 5, PoseeC, 1), shareWithin(Edad, 1, PoseeC, 1) + 10);
}

TEST(BuiltSample, TheExampleDatabaseHoldsTheSamePeopleInTheSameOrder) {
    std::ifstream in(test::builtDataDir() / "SEG.TAB", std::ios::binary);
    ASSERT_TRUE(in);
    core::ValueReader tab(in);
    EXPECT_EQ(tab.line("V y N"), " 8             2000 ");
    for (const SegmentVariable& variable : kVariables) EXPECT_EQ(tab.text("pregunta"), variable.name);
    for (const SegmentVariable& variable : kVariables)
        EXPECT_EQ(tab.wholeNumber("respuestas", 2, 9), variable.categoryCount);
    for (const SegmentVariable& variable : kVariables)
        for (int k = 0; k < variable.categoryCount; ++k) EXPECT_EQ(tab.text("respuesta"), variable.categories[k]);
    for (const Record& record : builtSample().records) {
        std::string codes;
        for (std::uint8_t code : record) codes += static_cast<char>('0' + code);
        ASSERT_EQ(tab.line("caso"), codes);
    }
    EXPECT_TRUE(tab.atEnd());
}

}  // namespace
}  // namespace vendora::segmentation

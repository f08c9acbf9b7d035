#include "segmentation/Segment.h"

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

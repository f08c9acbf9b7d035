// SPDX-License-Identifier: GPL-3.0-or-later
// The published distributions the segmentation sample is drawn from: each, as copied from its
// source, covers the whole population it describes.
#include "segmentation/PublishedFigures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vendora::tools::segmentation {
namespace {

template <typename Range, typename Percent>
double total(const Range& range, Percent percent) {
    return std::accumulate(range.begin(), range.end(), 0.0,
                           [&](double sum, const auto& item) { return sum + percent(item); });
}

TEST(PublishedFigures, EveryPublishedDistributionAddsUpToAHundred) {
    const auto itself = [](double percent) { return percent; };
    // The press report of the CIS barometer lists answers adding up to 98.9: the 1.1 it leaves out
    // is not made up, so the list must keep its printed total.
    EXPECT_NEAR(total(kClassAnswers, [](const ClassAnswer& a) { return a.percent; }), 98.9, 0.05)
        << "CIS self-placement as reported";
    EXPECT_NEAR(total(kEpaEducationPercent, itself), 100, 0.1) << "EPA education";
    EXPECT_NEAR(total(kEducationPercent, itself), 100, 0.1) << "education in the exercise's four levels";
}

TEST(PublishedFigures, TheEducationRowsByAgeAddUpToTheTablesTotals) {
    // EPA 2023, table 9444: the age groups copied, with the 16 to 19 group the sample leaves out
    // (2,046.6 thousand: 5.0 illiterate, 3.3 incomplete primary, 98.7 primary, 1,241.2 first
    // stage of secondary), make the table's totals for all ages.
    const auto sum = [](double EducationByAge::*field) {
        return total(kEducationByAge, [&](const EducationByAge& row) { return row.*field; });
    };
    EXPECT_NEAR(sum(&EducationByAge::total) + 2046.6, 40521.5, 0.3);
    EXPECT_NEAR(sum(&EducationByAge::illiterate) + 5.0, 480.4, 0.3);
    EXPECT_NEAR(sum(&EducationByAge::incompletePrimary) + 3.3, 1638.5, 0.3);
    EXPECT_NEAR(sum(&EducationByAge::primary) + 98.7, 4350.1, 0.3);
    EXPECT_NEAR(sum(&EducationByAge::firstStageSecondary) + 1241.2, 11491.4, 0.3);
}

TEST(PublishedFigures, EachCommunityAndEachClassAnswerIsCountedOnce) {
    // 17 communities and 2 autonomous cities, each in one of the four regions.
    EXPECT_EQ(kCommunities.size(), 19u);
    for (const Community& community : kCommunities) {
        EXPECT_GE(community.region, 1) << community.name;
        EXPECT_LE(community.region, 4) << community.name;
    }
    // The working class and the proletariat are one place on the scale.
    int obrera = 0, proletariado = 0;
    for (const ClassAnswer& answer : kClassAnswers) {
        if (answer.answer == "trabajadora/obrera") obrera = answer.socialClass;
        if (answer.answer == "proletariado") proletariado = answer.socialClass;
    }
    EXPECT_NE(obrera, 0);
    EXPECT_EQ(obrera, proletariado);
}

}  // namespace
}  // namespace vendora::tools::segmentation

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
    EXPECT_NEAR(total(kClassAnswers, [](const ClassAnswer& a) { return a.percent; }), 100, 0.1) << "CIS self-placement";
    EXPECT_NEAR(total(kEpaEducationPercent, itself), 100, 0.1) << "EPA education";
    EXPECT_NEAR(total(kEducationPercent, itself), 100, 0.1) << "education in the exercise's four levels";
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

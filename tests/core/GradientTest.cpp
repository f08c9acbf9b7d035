// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Gradient.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

// The expected heights match roundHalfEven(screen / 64 + 0.5) from NumberTextTest. For example,
// 600 / 64 + 0.5 = 9.875 gives 10, and 1024 / 64 + 0.5 = 16.5 goes to the even 16.
TEST(Gradient, BandHeightFollowsTheScreenHeight) {
    struct Case {
        int screen;
        int band;
    } cases[] = {{768, 12}, {1024, 16}, {1080, 17}, {600, 10}};
    for (const Case& c : cases) EXPECT_EQ(gradientBandHeight(c.screen), c.band) << c.screen;
}

TEST(Gradient, RunsFromIntensity10AtTheTopTo251NearTheBottomOfA768PixelScreen) {
    const auto bands = gradientBands(768, 1, 0, 0);
    // 768 / 12 = 64 steps, and counting both ends gives 65 bands.
    ASSERT_EQ(bands.size(), 65u);  // e = 0, 12, ..., 768
    EXPECT_EQ(bands.front().intensity, 10);
    EXPECT_EQ(bands.front().top, -2);
    EXPECT_EQ(bands.front().bottom, 15);  // e + h + 3: each band overlaps the next by 5 pixels
    // Index 756 / 12 = 63 is the band starting at e = 756, so its top is 756 - 2 = 754, as the
    // first band's top is 0 - 2.
    const auto at756 = bands[756 / 12];
    EXPECT_EQ(at756.top, 754);
    EXPECT_EQ(at756.intensity, 251);
    EXPECT_EQ(bands.back().intensity, 255);
    // With multipliers 1, 0, 0, red takes the intensity and green and blue stay at zero.
    EXPECT_EQ(at756.red, 251);
    EXPECT_EQ(at756.green, 0);
    EXPECT_EQ(at756.blue, 0);
}

TEST(Gradient, MultipliersSaturateAt255) {
    // Kuesta2's 0, 0, 2 reaches full blue about half way down.
    const auto bands = gradientBands(768, 0, 1, 2);
    // Green, with multiplier 1, still equals the intensity here, while blue has already been
    // capped. A quarter of the way down, blue is still below the cap.
    const auto middle = bands[bands.size() / 2];
    EXPECT_EQ(middle.blue, 255);
    EXPECT_EQ(middle.green, middle.intensity);
    EXPECT_EQ(middle.red, 0);
    EXPECT_LT(bands[bands.size() / 4].blue, 255);
}

}  // namespace
}  // namespace vendora::core

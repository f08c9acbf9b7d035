// SPDX-License-Identifier: GPL-3.0-or-later
// The program's scale: VENDORA_SCALE read the same under any process locale, and the screen's choice.
#include "ui/Twips.h"

#include "support/ScopedLocale.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

TEST(Twips, TheScaleSettingIsAPlainDecimalWithinItsRange) {
    struct Case {
        const char* text;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"1.5", 1.5},          {" 2 ", 2.0},        {"0.5", 0.5},       {"8", 8.0},          {"1,5", std::nullopt},
        {"0.4", std::nullopt}, {"9", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}, {"1e1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Twips::scaleFromText(c.text), c.scale) << c.text;
    EXPECT_EQ(Twips::scaleFromText(nullptr), std::nullopt);
}

TEST(Twips, TheScaleSettingIsReadTheSameUnderASpanishLocale) {
    const test::ScopedLocale spanish(test::kSpanishLocale);
    if (!spanish.active()) GTEST_SKIP() << "no Spanish locale installed";
    EXPECT_EQ(Twips::scaleFromText("1.5"), 1.5);
    EXPECT_EQ(std::atof("1.5"), 1.0) << "the C library's reading, which the setting must not use";
}

TEST(Twips, TheLargestWindowTakesAboutFourFifthsOfTheAvailableHeightAndFitsTheWidth) {
    // Screens as a desktop leaves them, less a panel of 30 pixels.
    EXPECT_EQ(Twips::scaleForScreen({1024, 738}), 1);
    EXPECT_EQ(Twips::scaleForScreen({1280, 770}), 1.25);
    EXPECT_EQ(Twips::scaleForScreen({1920, 1050}), 1.75);
    EXPECT_EQ(Twips::scaleForScreen({3840, 2130}), 3.5);
    // Never below the design size, and never wider than the screen.
    EXPECT_EQ(Twips::scaleForScreen({800, 570}), 1);
    EXPECT_EQ(Twips::scaleForScreen({1000, 2000}), 1.5);
}

}  // namespace
}  // namespace vendora::ui

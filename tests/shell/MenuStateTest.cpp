// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuState.h"

#include <gtest/gtest.h>

namespace vendora::shell {
namespace {

// Only the four choosing controls are checked here. The upper caption varies with how the menu was
// last restored.
bool allChoosingControlsShown(const MenuVisibility& v) {
    return v.exitButton && v.prompt && v.optionPanel && v.banner;
}
// When hidden, the upper caption must be hidden too, unlike in the shown check.
bool allChoosingControlsHidden(const MenuVisibility& v) {
    return !v.exitButton && !v.prompt && !v.optionPanel && !v.banner && !v.upperCaption;
}

TEST(MenuState, StartsChoosingWithOptionZero) {
    MenuState menu;
    EXPECT_EQ(menu.mode(), MenuMode::Choosing);
    EXPECT_EQ(menu.currentOption(), 0);
    EXPECT_TRUE(allChoosingControlsShown(menu.visibility()));
    EXPECT_TRUE(menu.visibility().upperCaption);
    EXPECT_FALSE(menu.visibility().lowerCaption);
}

TEST(MenuState, BackgroundClickBeforeAnyChoiceOpensTheLinksBrowser) {
    MenuState menu;
    // Before any choice, reopen returns 0, the links browser, and enters ModuleRunning.
    EXPECT_EQ(menu.reopen(), 0);
    EXPECT_EQ(menu.mode(), MenuMode::ModuleRunning);
}

TEST(MenuState, OpeningHidesTheControlsAndShowsTheLowerCaption) {
    MenuState menu;
    // open returns the index it opened.
    ASSERT_EQ(menu.open(6), 6);
    EXPECT_TRUE(allChoosingControlsHidden(menu.visibility()));
    EXPECT_TRUE(menu.visibility().lowerCaption);
}

TEST(MenuState, IndexAboveNineIsIgnored) {
    MenuState menu;
    // An index of 10 returns nullopt and changes neither the mode nor the current option.
    EXPECT_EQ(menu.open(10), std::nullopt);
    EXPECT_EQ(menu.mode(), MenuMode::Choosing);
    EXPECT_EQ(menu.currentOption(), 0);
}

TEST(MenuState, AfterAModuleExitsTheBackgroundReopensThatModule) {
    MenuState menu;
    menu.open(6);
    menu.restore();
    EXPECT_EQ(menu.mode(), MenuMode::Choosing);
    EXPECT_TRUE(menu.visibility().upperCaption);
    // reopen returns the last opened module, not 0.
    EXPECT_EQ(menu.reopen(), 6);
    // Opening while a module runs stays in that state.
    EXPECT_EQ(menu.reopen(), 6);
    EXPECT_EQ(menu.mode(), MenuMode::ModuleRunning);
}

TEST(MenuState, LeavingTheBrowserLeavesBothCaptionLinesHidden) {
    MenuState menu;
    menu.open(0);
    // Restoring from the browser shows the controls but leaves both caption lines hidden.
    menu.restore(/*fromBrowser=*/true);
    const MenuVisibility v = menu.visibility();
    EXPECT_TRUE(allChoosingControlsShown(v));
    EXPECT_FALSE(v.upperCaption);
    EXPECT_FALSE(v.lowerCaption);
    // A later module's ordinary exit shows the upper line again.
    menu.open(3);
    menu.restore();
    EXPECT_TRUE(menu.visibility().upperCaption);
}

}  // namespace
}  // namespace vendora::shell

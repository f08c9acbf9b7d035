// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise menu's two states. While *choosing*, the buttons, banner and prompt are shown;
// while a module is *running* they are hidden and only the lower caption line remains, so the
// menu serves as a full-screen backdrop. A click on the backdrop reopens the current option.

#include <optional>

namespace vendora::shell {

enum class MenuMode { Choosing, ModuleRunning };

// Which of the menu's controls are visible.
struct MenuVisibility {
    bool exitButton;    // Command2 "Salir"
    bool prompt;        // Label4 "Seleccione una opción"
    bool optionPanel;   // Picture1, the ten buttons and labels
    bool banner;        // Label3
    bool upperCaption;  // Label5
    bool lowerCaption;  // Label6
};

class MenuState {
public:
    static constexpr int optionCount = 10;

    // Opening option i: the option to launch, or nothing for an index above 9.
    std::optional<int> open(int option);
    // A click on the backdrop or on the title: the current option again (option 0 before any).
    int reopen();
    // Back to *choosing*. The browser's restore leaves the upper caption line hidden.
    void restore(bool fromBrowser = false);

    MenuMode mode() const { return mode_; }
    int currentOption() const { return current_; }
    MenuVisibility visibility() const;

private:
    MenuMode mode_ = MenuMode::Choosing;
    int current_ = 0;
    bool upperCaption_ = true;
};

}  // namespace vendora::shell

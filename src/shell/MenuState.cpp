// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuState.h"

namespace vendora::shell {

std::optional<int> MenuState::open(int option) {
    if (option < 0 || option >= optionCount) return std::nullopt;
    // Opening hides the upper caption; restore shows it again unless the restore comes from the
    // browser.
    mode_ = MenuMode::ModuleRunning;
    upperCaption_ = false;
    current_ = option;
    return option;
}

// current_ only ever holds a checked index, so open always succeeds here.
int MenuState::reopen() {
    open(current_);
    return current_;
}

void MenuState::restore(bool fromBrowser) {
    mode_ = MenuMode::Choosing;
    if (!fromBrowser) upperCaption_ = true;
}

// Fields in struct order: four follow choosing, the upper caption also needs its flag, the lower
// caption shows only while a module runs.
MenuVisibility MenuState::visibility() const {
    const bool choosing = mode_ == MenuMode::Choosing;
    return {choosing, choosing, choosing, choosing, choosing && upperCaption_, !choosing};
}

}  // namespace vendora::shell

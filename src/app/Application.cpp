// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/Exercises.h"
#include "ui/WindowRoutines.h"

namespace vendora::app {

// `context_` is built before `startup_`, so the startup window does not exist yet here and the
// context's owner is filled in only once it does.
Application::Application(ui::Services& services, core::DataLocations locations)
    : context_{services, std::move(locations), ui::systemSeparators(), {}, {}, {}} {
    // Option 1 shows the menu and reports whether there is one; every other option goes to
    // `openStartupPart`, which opens only options 0 and 2.
    startup_ = std::make_unique<shell::StartupWindow>(context_, [this](int option) {
        if (option == 1) return showMenu() != nullptr;
        return openStartupPart(option, context_);
    });
    context_.owner = startup_.get();
    // `menu_` is a `QPointer`, so it reads null once the menu window is gone, and the restore call
    // is then skipped rather than reaching a destroyed window.
    context_.restaurarMenu = [this](bool fromBrowser) {
        if (menu_) menu_->restaurarMenu(fromBrowser);
    };
}

Application::~Application() {
    // Windows owned by the startup window go with it; nothing else needs closing.
    startup_.reset();
}

shell::MenuWindow* Application::showMenu() {
    // Made only on the first call, or again after the previous menu was destroyed and the
    // `QPointer` went null; later calls just bring the same window to the front.
    if (!menu_) {
        menu_ = new shell::MenuWindow(
            context_, [this](int option) { return openExercise(option, context_); }, startup_.get());
        menu_->setTeacherLauncher([this] { openTeacherKit(context_); });
        context_.windows.add(menu_);
    }
    ui::showInFront(menu_);
    return menu_;
}

}  // namespace vendora::app

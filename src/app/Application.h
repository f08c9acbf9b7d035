// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: its services, its context, the startup window and the exercise menu.

#include "shell/MenuWindow.h"
#include "shell/StartupWindow.h"
#include "ui/AppContext.h"

#include <QPointer>

#include <memory>

namespace vendora::app {

class Application {
public:
    Application(ui::Services& services, core::DataLocations locations);
    ~Application();

    ui::AppContext& context() { return context_; }
    shell::StartupWindow& startupWindow() { return *startup_; }
    // The exercise menu when it is open.
    shell::MenuWindow* menu() const { return menu_; }
    // "&EJERCICIOS DE APLICACIÓN": shows the menu (opening it when it is not open).
    shell::MenuWindow* showMenu();

private:
    ui::AppContext context_;
    std::unique_ptr<shell::StartupWindow> startup_;
    QPointer<shell::MenuWindow> menu_;
};

}  // namespace vendora::app

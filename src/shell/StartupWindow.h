// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmSplash, the full-screen startup window: the program's main menu. It stays open under every
// other window for the whole run; its exit controls end the program at once.

#include "ui/AppContext.h"
#include "ui/Form.h"

#include <functional>

namespace vendora::shell {

// What the startup window's three option buttons open: 0 review questions, 1 exercise menu,
// 2 glossary. False when that part of the program is not available in this build.
using StartupLauncher = std::function<bool(int option)>;

class StartupWindow : public ui::Form {
    Q_OBJECT
public:
    StartupWindow(ui::AppContext& context, StartupLauncher launch);

    // Ends the program at once: every window closes and no close handler runs.
    void endProgram();

private:
    void openOption(int option);

    ui::AppContext& context_;
    StartupLauncher launch_;
};

}  // namespace vendora::shell

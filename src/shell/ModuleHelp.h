// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module help windows: a read-only Spanish text in a resizable dark green window with a
// single "Cerrar ayuda" button. One window of each name exists at a time; opening it again
// brings it to the front.

#include "ui/AppContext.h"

namespace vendora::shell {

// `name` is the window's name: "AYU_ADEM", "AYU_SEG", "AYU_TAB", "AYU_POS", "AYU_PM",
// "AYU_TRAN", "AYU_PLAN", "AYUSGC03" or "AYU_TAM" (sample size). The help closes with `module`,
// the window that asked for it (by default the window active at the time); the help of a modal
// module is one of its windows, so that it takes input while the module is open.
QWidget* showModuleHelp(ui::AppContext& context, const QString& name, QWidget* module = nullptr);

}  // namespace vendora::shell

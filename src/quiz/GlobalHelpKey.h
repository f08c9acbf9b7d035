// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 opens the review questions' help, kuesta.hlp, in every window of the program once the
// chapter list has made it the program's help file.

#include "ui/AppContext.h"

namespace vendora::quiz {

inline constexpr const char* kHelpFileName = "kuesta.hlp";

// Installs the application-wide F1 key (again, so that it sees F1 before filters installed
// earlier). Calling it more than once keeps one F1 key.
void enableGlobalHelpKey(ui::AppContext& context);
// Removes it (tests, and a context about to end).
void disableGlobalHelpKey();
bool globalHelpKeyEnabled();

}  // namespace vendora::quiz

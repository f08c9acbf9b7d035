// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one registration point of the program's parts: what the startup window's buttons and the
// exercise menu's ten options open, and the windows of the screenshot tour. Each part adds its
// entry here; the menu itself never changes.

#include "ui/AppContext.h"
#include "ui/Tour.h"

#include <vector>

namespace vendora::app {

// Opens the first window of exercise option 0 to 9; false when it is not in this build.
bool openExercise(int option, ui::AppContext& context);

// The review questions (0) and the glossary (2) of the startup window; false when not built.
bool openStartupPart(int option, ui::AppContext& context);

// The teacher's kit ("Para el profesor" in the exercise menu).
void openTeacherKit(ui::AppContext& context);

// Every part's tour shots.
std::vector<ui::TourShot> partTourShots();

}  // namespace vendora::app

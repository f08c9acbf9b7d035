// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review questions as the rest of the program sees them: the startup window's
// "&PREGUNTAS DE REVISIÓN" opens them; the screenshot tour shows their windows.

#include "quiz/GlobalHelpKey.h"
#include "ui/AppContext.h"
#include "ui/Tour.h"

#include <vector>

namespace vendora::quiz {

// Opens KUESTA00 (intro, then the chapter list). While the review questions are already
// running, their current window comes back to the front instead.
void openKuesta00(ui::AppContext& context);

// KUESTA00 with its intro lines, the chapter list, a question answered, the grade, the review of
// the wrong answers, and the farewell.
std::vector<ui::TourShot> quizTourShots();

}  // namespace vendora::quiz

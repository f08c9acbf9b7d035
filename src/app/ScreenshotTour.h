// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `vendora --screenshot-tour DIR`: every window of the program in a representative state,
// rendered to PNG files in DIR. Dialogs are answered by the recording services, so the tour
// runs unattended, offscreen as well as on a display.

#include <QString>

namespace vendora::app {

// Returns the number of windows that could not be rendered.
int runScreenshotTour(const QString& directory);

}  // namespace vendora::app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screenshot tour: every window of the program in a representative state, rendered to PNG.
// Each subsystem lists its own shots; `vendora --screenshot-tour DIR` renders them all.

#include "ui/AppContext.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vendora::ui {

struct TourShot {
    QString fileName;  // "09-puntomue-calculado.png"
    // Opens the window and brings it to the state shown; returns the window to render. The tour
    // closes and deletes what it returned afterwards.
    std::function<QWidget*(AppContext& context)> setUp;
};

}  // namespace vendora::ui

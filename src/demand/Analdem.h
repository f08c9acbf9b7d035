// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ANALDEM, the title window of the demand analysis: full screen on a blue gradient, it goes on to
// the work window ANALDEM2 on a key, a click, or by itself after 15 seconds.

#include "ui/AppContext.h"
#include "ui/TitleWindow.h"
#include "ui/Tour.h"

#include <vector>

namespace vendora::demand {

class Analdem : public ui::TitleWindow {
    Q_OBJECT
public:
    Analdem(ui::AppContext& context, QWidget* parent);

private:
    void continueToWork();
};

// Opens the exercise from the menu (its option "2"): the title window, then the work window.
void openAnaldem(ui::AppContext& context);

// Opens the work window directly (an open one comes to the front).
QWidget* openAnaldem2(ui::AppContext& context);

// The title window; the work window with a fitted model, with the revenue graph, and enlarged.
std::vector<ui::TourShot> demandTourShots();

}  // namespace vendora::demand

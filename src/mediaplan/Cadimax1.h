// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CADIMAX1, the title window of media planning: full screen on a blue gradient, it lets the
// student choose how many media to plan (2 to 10) before the work window opens.

#include "ui/AppContext.h"
#include "ui/TitleWindow.h"
#include "ui/Tour.h"

#include <vector>

namespace vendora::ui {
class Spinner;
}

namespace vendora::mediaplan {

class Cadimax1 : public ui::TitleWindow {
    Q_OBJECT
public:
    Cadimax1(ui::AppContext& context, QWidget* parent);

    int mediaCount() const;

private:
    void continuar();

    ui::Spinner* count_ = nullptr;
};

// Opens the exercise from the menu (its option "9").
void openCadimax1(ui::AppContext& context);

// The title window; the work window with a solved plan of six media.
std::vector<ui::TourShot> mediaplanTourShots();

}  // namespace vendora::mediaplan

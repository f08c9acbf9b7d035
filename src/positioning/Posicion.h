// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// POSICION, the title window of the positioning exercise: the choice between the demonstration
// case and a new case, then "CONTINUAR" to the work window POSICI_2.

#include "ui/AppContext.h"
#include "ui/TitleWindow.h"
#include "ui/Tour.h"

#include <vector>

class QRadioButton;

namespace vendora::positioning {

class Posicion : public ui::TitleWindow {
    Q_OBJECT
public:
    Posicion(ui::AppContext& context, QWidget* parent);

private:
    void continuar();

    QRadioButton* demonstration_ = nullptr;
};

// Opens the exercise from the menu (its option "6"): the title window.
void openPosicion(ui::AppContext& context);

// The title window; the work window with the demonstration map, with its coordinates, its names,
// its map's quality, enlarged.
std::vector<ui::TourShot> positioningTourShots();

}  // namespace vendora::positioning

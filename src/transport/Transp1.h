// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRANSP1, the title window of the transport exercise: the choice between the demonstration case
// and a new case, on to the work window TRANSP2.

#include "ui/AppContext.h"
#include "ui/TitleWindow.h"
#include "ui/Tour.h"

#include <vector>

class QRadioButton;

namespace vendora::transport {

class Transp1 : public ui::TitleWindow {
    Q_OBJECT
public:
    Transp1(ui::AppContext& context, QWidget* parent);

private:
    void continuar();

    QRadioButton* demonstration_ = nullptr;
};

// Opens the exercise from the menu (its option "8"), or the title window again from TRANSP2.
void openTransp1(ui::AppContext& context);

// The title window; the demonstration case after two steps; a new 3 × 4 case.
std::vector<ui::TourShot> transportTourShots();

}  // namespace vendora::transport

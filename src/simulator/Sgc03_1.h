// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SGC03_1, the simulator's title window: start a new simulation (for one student, or for a class
// of up to three teams) or continue the stored one.

#include "simulator/Simulador.h"
#include "ui/TitleWindow.h"

class QLabel;
class QRadioButton;

namespace vendora::ui {
class Spinner;
}

class QCheckBox;

namespace vendora::simulator {

class Sgc03_1 : public ui::TitleWindow {
    Q_OBJECT
public:
    Sgc03_1(ui::AppContext& context, SetupPtr setup, QWidget* parent);

private:
    void continuar();
    void showTeams();

    ui::AppContext& context_;
    SetupPtr setup_;
    QRadioButton* nueva_ = nullptr;
    ui::Spinner* teams_ = nullptr;
    QLabel* teamCount_ = nullptr;
    QLabel* teamHint_ = nullptr;
    // A class's game may be played without the quarters' explanations (the teacher's choice).
    QCheckBox* explanations_ = nullptr;
};

}  // namespace vendora::simulator

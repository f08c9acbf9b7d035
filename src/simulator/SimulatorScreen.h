// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the decision and results screens share: the game they show (the context, the set-up and
// the stored quarters) on a fixed-border window that closes for good.

#include "simulator/Simulador.h"
#include "ui/Form.h"

namespace vendora::simulator {

class SimulatorScreen : public ui::Form {
    Q_OBJECT
public:
    const EstadoSimulacion& state() const { return state_; }

protected:
    // The caption reads the simulator's name, then `screenCaption` ("D E C I S I O N E S").
    SimulatorScreen(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent,
                    const QString& objectName, const QString& screenCaption, QSizeF designTwips,
                    const QColor& background);

    ui::AppContext& context_;
    SetupPtr setup_;
    EstadoSimulacion state_;
};

}  // namespace vendora::simulator

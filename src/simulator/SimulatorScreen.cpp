// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/SimulatorScreen.h"

#include "ui/Colours.h"

namespace vendora::simulator {

// The caption is the simulator's fixed title, a separator bar, then `screenCaption`; `setup` and
// `state` are moved in, so each screen keeps the game as it stood when the screen was made.
SimulatorScreen::SimulatorScreen(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent,
                                 const QString& objectName, const QString& screenCaption, QSizeF designTwips,
                                 const QColor& background)
    : Form(parent, objectName,
           QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING «SGC - 03»        |       ") + screenCaption,
           designTwips),
      context_(context),
      setup_(std::move(setup)),
      state_(std::move(state)) {
    // Closing deletes the screen, so `showWindow` builds a fresh one from the current state on the
    // next opening.
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setFixedBorder(this);
    ui::setBackground(this, background);
}

}  // namespace vendora::simulator

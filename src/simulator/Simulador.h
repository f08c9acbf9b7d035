// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's three windows open one another, handing on what they share: where the state
// file lives and where each decision window takes its random numbers from.

#include "simulator/Simulacion.h"
#include "ui/AppContext.h"
#include "ui/Tour.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vendora::simulator {

struct SimuladorSetup {
    std::filesystem::path stateFile;
    // A generator for one opening of the decision window: by default freshly seeded from the clock.
    std::function<Uniforme()> newUniform;
};
using SetupPtr = std::shared_ptr<const SimuladorSetup>;

// The state file in the user's data directory and a clock-seeded generator.
SetupPtr defaultSetup(ui::AppContext& context);

// The exercise from the menu (option "10"): the title window SGC03_1.
void openSgc03(ui::AppContext& context);
QWidget* openSgc03_1(ui::AppContext& context, SetupPtr setup);
// The decision window for a new simulation or the next quarter of the stored one. When the stored
// state cannot be read it says so and opens the title window instead (null then).
// A new simulation is played by `equipos` teams ("Modo aula": firms 1 to `equipos`).
// In a class the teacher may play the whole game without the quarters' explanations.
QWidget* openSgc03_2(ui::AppContext& context, SetupPtr setup, bool nuevaSimulacion, int equipos = 1,
                     bool explicaciones = true);
// The results window: computes the last stored quarter and writes it back. When the stored state
// cannot be read it says so and opens the title window instead (null then).
QWidget* openSgc03_3(ui::AppContext& context, SetupPtr setup);

// The one message for a state file that cannot be continued.
QString continuationProblem(const std::filesystem::path& file, const std::string& problem);
// The one message for a state file that cannot be written.
QString notSaved(const std::filesystem::path& file, const std::string& failure);

std::vector<ui::TourShot> simulatorTourShots();

}  // namespace vendora::simulator

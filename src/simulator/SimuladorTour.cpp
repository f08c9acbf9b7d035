// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Impres.h"
#include "simulator/Sgc03_2.h"
#include "simulator/Sgc03_3.h"
#include "simulator/Simulador.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <string>

namespace vendora::simulator {
namespace {

// The tour's game file: in a folder of this run's own, so that two tours at once (a test run
// beside another, two users of one machine) never play in each other's file.
std::filesystem::path tourStateFile() {
    static const QTemporaryDir folder;
    if (folder.isValid()) return std::filesystem::path(folder.path().toStdString()) / "SGC-03.DAT";
    return std::filesystem::temp_directory_path() /
           ("vendora-tour-" + std::to_string(QCoreApplication::applicationPid()) + "-SGC-03.DAT");
}

// The tour plays its own game in a file of its own, never in the user's simulation, with draws
// that are the same on every run.
SetupPtr tourSetup() {
    auto setup = std::make_shared<SimuladorSetup>();
    setup->stateFile = tourStateFile();
    auto generator = std::make_shared<GeneradorUniforme>(2003);
    setup->newUniform = [generator] { return Uniforme([generator] { return (*generator)(); }); };
    return setup;
}

// Types one quarter's decisions of a team into the decision window (team 1 outside a class).
void typeDecisions(QWidget* window, int quarter, int team = 1) {
    const auto box = [window](const char* name) { return ui::control<QLineEdit>(window, QString::fromLatin1(name)); };
    box("Text1(0)")->setText(QString::number(220 + 10 * quarter + 40 * (team - 1)));
    box("Text1(1)")->setText(QString::number(240 - 30 * (team - 1)));
    box("Text2(0)")->setText(QString::number(1150 + 50 * (team - 1)));
    box("Text2(1)")->setText(QString::number(870 - 20 * (team - 1)));
    box("Text3")->setText(QString::number(36000 + 6000 * (team - 1)));
    if (quarter == 1) ui::control<QSpinBox>(window, QStringLiteral("UD1"))->setValue(1);
    if ((quarter + team - 1) % 3 == 1) ui::control<QRadioButton>(window, QStringLiteral("Option1(0)"))->click();
}

void settleDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A game of `quarters` quarters, each team deciding in turn; returns the results window of the
// last one, or null when the game could not be played (the shot is then reported as not taken).
Sgc03_3* play(ui::AppContext& context, int quarters, int equipos = 1) {
    const SetupPtr setup = tourSetup();
    QWidget* decisions = openSgc03_2(context, setup, true, equipos);
    for (int quarter = 1;; ++quarter) {
        for (int team = 1; team <= equipos; ++team) {
            typeDecisions(decisions, quarter, team);
            ui::control<QPushButton>(decisions, QStringLiteral("Command1(0)"))->click();
        }
        settleDeletions();
        auto* results = qobject_cast<Sgc03_3*>(context.windows.find(QStringLiteral("SGC03_3")));
        if (quarter == quarters || !results) return results;
        results->nuevasDecisiones();
        settleDeletions();
        decisions = context.windows.find(QStringLiteral("SGC03_2"));
    }
}

}  // namespace

std::vector<ui::TourShot> simulatorTourShots() {
    return {
        {QStringLiteral("12-sgc03-1.png"),
         [](ui::AppContext& context) -> QWidget* { return openSgc03_1(context, tourSetup()); }},
        {QStringLiteral("12-sgc03-2.png"),
         [](ui::AppContext& context) -> QWidget* {
             QWidget* window = openSgc03_2(context, tourSetup(), true);
             typeDecisions(window, 1);
             return window;
         }},
        {QStringLiteral("12-sgc03-3.png"), [](ui::AppContext& context) -> QWidget* { return play(context, 3); }},
        {QStringLiteral("12-sgc03-informe.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 5);
             if (!results) return nullptr;
             results->imprimir();
             results->conformeInforme();
             results->close();
             return shell::readableImpres(context, QSize(1000, 700));
         }},
        {QStringLiteral("12-sgc03-imprimir.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 5);
             if (!results) return nullptr;
             results->imprimir();
             return results;
         }},
        {QStringLiteral("12-sgc03-aula-decisiones.png"),
         [](ui::AppContext& context) -> QWidget* {
             // A class of three teams: the second team's turn in the first quarter.
             QWidget* window = openSgc03_2(context, tourSetup(), true, 3);
             typeDecisions(window, 1, 1);
             ui::control<QPushButton>(window, QStringLiteral("Command1(0)"))->click();
             typeDecisions(window, 1, 2);
             return window;
         }},
        {QStringLiteral("12-sgc03-aula-resultados.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 3, 3);
             if (!results) return nullptr;
             results->showTeam(2);
             return results;
         }},
        {QStringLiteral("12-sgc03-clasificacion.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 6, 3);
             if (!results) return nullptr;
             results->imprimir();
             results->clasificacion();
             results->close();
             return shell::readableImpres(context, QSize(1000, 700));
         }},
        {QStringLiteral("12-sgc03-eficacia.png"),
         [](ui::AppContext& context) -> QWidget* {
             Sgc03_3* results = play(context, 8);
             if (!results) return nullptr;
             results->salir();
             return results;
         }},
    };
}

}  // namespace vendora::simulator

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Impres.h"
#include "transport/Transp1.h"
#include "transport/Transp2.h"
#include "ui/Spinner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vendora::transport {
namespace {

// The window is looked up afterwards by its registry name. The cast gives null when nothing of
// type Transp2 is registered under "TRANSP2".
Transp2* openWorkWindow(ui::AppContext& context, bool demonstration) {
    openTransp2(context, demonstration);
    return qobject_cast<Transp2*>(context.windows.find(QStringLiteral("TRANSP2")));
}

// Three factories supplying four shops.
Transp2* newThreeByFour(ui::AppContext& context) {
    Transp2* window = openWorkWindow(context, false);
    // One step down on each spinner shrinks the window's grid to the 3 × 4 that the figures below
    // fill.
    ui::control<ui::Spinner>(window, QStringLiteral("UpDown1"))->stepBy(-1);
    ui::control<ui::Spinner>(window, QStringLiteral("UpDown2"))->stepBy(-1);
    const char* supplies[] = {"300", "450", "250"};
    const char* demands[] = {"200", "350", "150", "300"};
    const int costs[3][4] = {{8, 6, 10, 9}, {9, 12, 13, 7}, {14, 9, 16, 5}};
    for (int i = 0; i < 3; ++i)
        ui::control<QLineEdit>(window, QStringLiteral("Text2(%1)").arg(i))->setText(QString::fromLatin1(supplies[i]));
    for (int j = 0; j < 4; ++j)
        ui::control<QLineEdit>(window, QStringLiteral("Text3(%1)").arg(j))->setText(QString::fromLatin1(demands[j]));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            ui::control<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(5 * i + j))
                ->setText(QString::number(costs[i][j]));
    return window;
}

// The explanation of the window's result, opened by its button, as its own window.
QWidget* explanationOf(QWidget* window) {
    // The click opens the explanation. The loop then picks, among the window's children named
    // "Explicacion", the one that is a top-level window rather than the button, and gives null
    // when none was opened.
    ui::control<QPushButton>(window, QStringLiteral("Explicacion"))->click();
    for (QWidget* shown : window->findChildren<QWidget*>(QStringLiteral("Explicacion")))
        if (shown->isWindow()) return shown;
    return nullptr;
}

}  // namespace

// Each shot pairs an image file name with a function that builds its window from the context and
// returns the widget to capture.
std::vector<ui::TourShot> transportTourShots() {
    return {
        {QStringLiteral("10-transp1.png"),
         [](ui::AppContext& context) -> QWidget* {
             openTransp1(context);
             return context.windows.find(QStringLiteral("TRANSP1"));
         }},
        {QStringLiteral("10-transp2-demostracion.png"),
         [](ui::AppContext& context) -> QWidget* {
             Transp2* window = openWorkWindow(context, true);
             auto* continuar = ui::control<QPushButton>(window, QStringLiteral("Command4"));
             // Two clicks of CONTINUAR (Command4) advance the demonstration two steps before the
             // shot.
             continuar->click();
             continuar->click();
             return window;
         }},
        {QStringLiteral("10-transp2-explicacion.png"),
         [](ui::AppContext& context) -> QWidget* {
             // Runs the same two steps as the shot before it, then captures the explanation window
             // instead of the work window.
             Transp2* window = openWorkWindow(context, true);
             auto* continuar = ui::control<QPushButton>(window, QStringLiteral("Command4"));
             continuar->click();
             continuar->click();
             return explanationOf(window);
         }},
        {QStringLiteral("10-transp2-nuevo-3x4.png"),
         [](ui::AppContext& context) -> QWidget* { return newThreeByFour(context); }},
        // Vogel's first solution improved to the optimum, then the walk back to the first step.
        {QStringLiteral("10-transp2-vogel-pasos.png"),
         [](ui::AppContext& context) -> QWidget* {
             Transp2* window = openWorkWindow(context, true);
             // CONTINUAR is clicked until the window disables it, then Command9 until it too is
             // disabled. Each loop ends only when its button is disabled.
             ui::control<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentIndex(2);
             auto* continuar = ui::control<QPushButton>(window, QStringLiteral("Command4"));
             while (continuar->isEnabled()) continuar->click();
             auto* previous = ui::control<QPushButton>(window, QStringLiteral("Command9"));
             while (previous->isEnabled()) previous->click();
             return window;
         }},
        {QStringLiteral("10-transp2-informe.png"),
         [](ui::AppContext& context) -> QWidget* {
             Transp2* window = openWorkWindow(context, true);
             auto* continuar = ui::control<QPushButton>(window, QStringLiteral("Command4"));
             while (continuar->isEnabled()) continuar->click();
             // Once the case is run to its end, Command8 is clicked, and the shot is the widget
             // readableImpres returns at 900 × 600.
             ui::control<QPushButton>(window, QStringLiteral("Command8"))->click();
             return shell::readableImpres(context, QSize(900, 600));
         }},
    };
}

}  // namespace vendora::transport

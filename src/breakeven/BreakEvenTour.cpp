// SPDX-License-Identifier: GPL-3.0-or-later
// The break-even window in the screenshot tour: the worked case of the course text, the
// sensitivity panel moved off it, and the margin panel with expected sales and a target profit.
#include "breakeven/PuntoMuerto.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace vendora::breakeven {
namespace {

// Fills the three input boxes with p = 10, c = 6, F = 1000 and clicks Command1, so each shot
// starts from the computed case with break-even 1000 / (10 − 6) = 250 units.
PuntoMuerto* openWorkedCase(ui::AppContext& context) {
    openPuntoMue(context);
    auto* window = qobject_cast<PuntoMuerto*>(context.windows.find(QStringLiteral("PUNTOMUE")));
    const std::array<QString, 3> inputs{QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("1000")};
    for (std::size_t i = 0; i < 3; ++i)
        ui::control<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(i))->setText(inputs[i]);
    ui::control<QPushButton>(window, QStringLiteral("Command1"))->click();
    return window;
}

}  // namespace

std::vector<ui::TourShot> breakevenTourShots() {
    return {
        {QStringLiteral("09-puntomue-calculado.png"),
         [](ui::AppContext& context) -> QWidget* { return openWorkedCase(context); }},
        {QStringLiteral("09-puntomue-sensibilidad.png"),
         [](ui::AppContext& context) -> QWidget* {
             PuntoMuerto* window = openWorkedCase(context);
             // The two spinner moves follow simulatedValue: +20 % on a base of 10 gives (10·120 +
             // 50)/100 = 12, and −30 % on 1000 gives (1000·70 + 50)/100 = 700.
             ui::control<QPushButton>(window, QStringLiteral("Command2"))->click();
             ui::control<QSpinBox>(window, QStringLiteral("UpDown1(0)"))->setValue(20);
             ui::control<QSpinBox>(window, QStringLiteral("UpDown1(2)"))->setValue(-30);
             return window;
         }},
        {QStringLiteral("09-puntomue-margen.png"),
         [](ui::AppContext& context) -> QWidget* {
             PuntoMuerto* window = openWorkedCase(context);
             // Command7 and the two Text2 boxes, set to 400 and 2000, prepare the margin shot on
             // top of the worked case.
             ui::control<QPushButton>(window, QStringLiteral("Command7"))->click();
             ui::control<QLineEdit>(window, QStringLiteral("Text2(0)"))->setText(QStringLiteral("400"));
             ui::control<QLineEdit>(window, QStringLiteral("Text2(1)"))->setText(QStringLiteral("2000"));
             return window;
         }},
    };
}

}  // namespace vendora::breakeven

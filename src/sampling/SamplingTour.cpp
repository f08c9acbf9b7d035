// SPDX-License-Identifier: GPL-3.0-or-later
// The sample-size window in the screenshot tour, moved off its load values, and its table of
// sample sizes.
#include "sampling/Tmuestra.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vendora::sampling {
namespace {

QWidget* openMovedCase(ui::AppContext& context) {
    openTmuestra(context);
    auto* window = context.windows.find(QStringLiteral("Tmuestra"));
    // A finite population of 5,000 at 99,7 % with p = 0.3: the figures move off their load values.
    window->findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->setChecked(true);
    window->findChild<QScrollBar*>(QStringLiteral("VScroll1"))->setValue(70);
    window->findChild<QScrollBar*>(QStringLiteral("HScroll3"))->setValue(500);
    window->findChild<QScrollBar*>(QStringLiteral("HScroll2(0)"))->setValue(300);
    return window;
}

}  // namespace

std::vector<ui::TourShot> samplingTourShots() {
    return {
        {QStringLiteral("06-tmuestra.png"), [](ui::AppContext& context) -> QWidget* { return openMovedCase(context); }},
        {QStringLiteral("06-tmuestra-tabla.png"),
         [](ui::AppContext& context) -> QWidget* {
             QWidget* window = openMovedCase(context);
             window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
             return window->findChild<QWidget*>(QStringLiteral("TablaMuestra"));
         }},
    };
}

}  // namespace vendora::sampling

// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/Analdem.h"
#include "demand/Analdem2.h"
#include "ui/Grid.h"
#include "ui/TitleScreen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vendora::demand {
namespace {

// A price and the quantities sold at it, falling off as the price rises.
const char* const kPrices[] = {"5", "10", "15", "20", "25", "30", "35", "40"};
// This holds one quantity per price in kPrices, typed into grid rows 1 to 8; both arrays must keep
// the eight entries the loop in openCase reads.
const char* const kQuantities[] = {"980", "720", "610", "480", "430", "350", "330", "280"};

// It opens the second demand window and sets its scroll bar to 8 before typing the eight
// observations.
Analdem2* openCase(ui::AppContext& context) {
    auto* window = static_cast<Analdem2*>(openAnaldem2(context));
    ui::control<QScrollBar>(window, QStringLiteral("HScroll1"))->setValue(8);
    auto* table = ui::control<ui::Grid>(window, QStringLiteral("Rejilla"));
    for (int row = 1; row <= 8; ++row) {
        // Grid rows count from 1: column 1 takes the price and column 2 the quantity.
        table->setText(row, 1, QString::fromLatin1(kPrices[row - 1]));
        table->setText(row, 2, QString::fromLatin1(kQuantities[row - 1]));
    }
    // The same radio button is clicked last in every case, so each shot built on openCase starts
    // from the same option.
    ui::control<QRadioButton>(window, QStringLiteral("Option3(3)"))->click();
    return window;
}

}  // namespace

// Each shot pairs an image file name with a function that prepares a window and returns the widget
// to capture.
std::vector<ui::TourShot> demandTourShots() {
    return {
        {QStringLiteral("04-analdem.png"),
         [](ui::AppContext& context) -> QWidget* {
             openAnaldem(context);
             // The window is found by its registered name after opening; the cast takes that
             // window to be an Analdem.
             auto* window = static_cast<Analdem*>(context.windows.find(QStringLiteral("ANALDEM")));
             // Held on the title for the picture.
             window->continuation().disarm();
             return window;
         }},
        {QStringLiteral("04-analdem2-estimada.png"),
         [](ui::AppContext& context) -> QWidget* { return openCase(context); }},
        {QStringLiteral("04-analdem2-ingresos.png"),
         [](ui::AppContext& context) -> QWidget* {
             Analdem2* window = openCase(context);
             // After the option and Text6 are changed, actualizarGrafica is called so the graph
             // shows the new inputs before the capture.
             ui::control<QRadioButton>(window, QStringLiteral("Option2(1)"))->click();
             ui::control<QLineEdit>(window, QStringLiteral("Text6"))->setText(QStringLiteral("4"));
             window->actualizarGrafica();
             return window;
         }},
        {QStringLiteral("04-compdem.png"),
         [](ui::AppContext& context) -> QWidget* {
             Analdem2* window = openCase(context);
             // The logistic model's potential; the other two are left empty, and say why.
             ui::control<QLineEdit>(window, QStringLiteral("Text4"))->setText(QStringLiteral("1200"));
             // compararModelos shows its result in another window, so the shot returns the window
             // registered as COMPDEM, not the demand window.
             window->compararModelos();
             return context.windows.find(QStringLiteral("COMPDEM"));
         }},
        {QStringLiteral("04-analdem2-ampliada.png"),
         [](ui::AppContext& context) -> QWidget* {
             Analdem2* window = openCase(context);
             // This shot is the enlarged graph of the same case.
             window->toggleEnlarged();
             return window;
         }},
    };
}

}  // namespace vendora::demand

// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/Tabula.h"

#include <QPushButton>

namespace vendora::crosstab {
namespace {

// Social class (variable 4) by education (variable 5) of the example database.
constexpr int kSocialClass = 4;
constexpr int kEducation = 5;

// Opens the cross-tabulation window, loads the example database when SEG.TAB is installed, and
// shows page `tab`; the shot names pair 0, 1 and 2 with design, data and table.
Tabula* openExample(ui::AppContext& context, int tab) {
    openTabula(context);
    auto* window = static_cast<Tabula*>(context.windows.find(QStringLiteral("TABULA")));
    if (const auto path = context.locations.findInstalled("SEG.TAB"))
        window->openFile(QString::fromStdString(path->string()));
    window->selectTab(tab);
    return window;
}

// The explanation of the window's result, opened by its button, as its own window.
QWidget* explanationOf(QWidget* window) {
    // The button and the window it opens share the object name, so only a child that is a
    // top-level window is taken; nullptr when none is found.
    ui::control<QPushButton>(window, QStringLiteral("Explicacion"))->click();
    for (QWidget* shown : window->findChildren<QWidget*>(QStringLiteral("Explicacion")))
        if (shown->isWindow()) return shown;
    return nullptr;
}

}  // namespace

// Each shot pairs an image file name with a function that sets the window up and returns the
// widget to capture; every function starts by opening the example again.
std::vector<ui::TourShot> crosstabTourShots() {
    return {
        {QStringLiteral("05-tabula-diseno.png"),
         [](ui::AppContext& context) -> QWidget* { return openExample(context, 0); }},
        {QStringLiteral("05-tabula-datos.png"),
         [](ui::AppContext& context) -> QWidget* { return openExample(context, 1); }},
        {QStringLiteral("05-tabula-tabla.png"),
         [](ui::AppContext& context) -> QWidget* {
             Tabula* window = openExample(context, 2);
             // Social class in rows by education in columns, the pair every table shot uses.
             window->tabulate(kSocialClass, kEducation);
             return window;
         }},
        {QStringLiteral("05-tabula-residuos.png"),
         [](ui::AppContext& context) -> QWidget* {
             Tabula* window = openExample(context, 2);
             window->tabulate(kSocialClass, kEducation);
             // The same table as the previous shot, with showExpected called on it before capture.
             window->showExpected();
             return window;
         }},
        {QStringLiteral("05-tabula-explicacion.png"),
         [](ui::AppContext& context) -> QWidget* {
             Tabula* window = openExample(context, 2);
             window->tabulate(kSocialClass, kEducation);
             return explanationOf(window);
         }},
        {QStringLiteral("05-tabula-listas.png"),
         [](ui::AppContext& context) -> QWidget* { return openExample(context, 2); }},
        {QStringLiteral("05-impres-tabla.png"),
         [](ui::AppContext& context) -> QWidget* {
             Tabula* window = openExample(context, 2);
             window->tabulate(kSocialClass, kEducation);
             // Printing the table opens the window named "Impres", and that window, not the
             // cross-tabulation one, is captured.
             window->imprimirTabla();
             return context.windows.find(QStringLiteral("Impres"));
         }},
    };
}

}  // namespace vendora::crosstab

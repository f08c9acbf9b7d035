// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/Posici2.h"
#include "positioning/Posicion.h"

#include <QPushButton>

namespace vendora::positioning {
namespace {

// The explanation of the window's result, opened by its button, as its own window.
QWidget* explanationOf(QWidget* window) {
    // Clicks the window's "Explicacion" button. Then, among the descendants with that name, it
    // returns the one that is a top-level window, since the button carries the same name but is
    // not a window. It returns nullptr when no such window appeared.
    ui::control<QPushButton>(window, QStringLiteral("Explicacion"))->click();
    for (QWidget* shown : window->findChildren<QWidget*>(QStringLiteral("Explicacion")))
        if (shown->isWindow()) return shown;
    return nullptr;
}

}  // namespace

// Each shot pairs an image file name with a function that opens the window on the given context
// and returns the widget to capture. The Posici2 shots open it with true and may then run one of
// the window's actions before capture.
std::vector<ui::TourShot> positioningTourShots() {
    return {
        {QStringLiteral("08-posicion.png"),
         [](ui::AppContext& context) -> QWidget* {
             openPosicion(context);
             return context.windows.find(QStringLiteral("POSICION"));
         }},
        {QStringLiteral("08-posici2-demostracion.png"),
         [](ui::AppContext& context) -> QWidget* { return openPosici2(context, true); }},
        {QStringLiteral("08-posici2-explicacion.png"),
         [](ui::AppContext& context) -> QWidget* { return explanationOf(openPosici2(context, true)); }},
        {QStringLiteral("08-posici2-coordenadas.png"),
         [](ui::AppContext& context) -> QWidget* {
             // The static_cast takes for granted that openPosici2 returns a Posici2. The
             // coordinates view is then opened so the shot shows it.
             auto* window = static_cast<Posici2*>(openPosici2(context, true));
             window->coordenadas();
             return window;
         }},
        {QStringLiteral("08-posici2-denominar.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto* window = static_cast<Posici2*>(openPosici2(context, true));
             window->denominar();
             return window;
         }},
        {QStringLiteral("08-posici2-calidad.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto* window = static_cast<Posici2*>(openPosici2(context, true));
             window->calidad();
             return window;
         }},
        {QStringLiteral("08-posici2-ampliado.png"),
         [](ui::AppContext& context) -> QWidget* {
             auto* window = static_cast<Posici2*>(openPosici2(context, true));
             window->ampliar();
             return window;
         }},
    };
}

}  // namespace vendora::positioning

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowRoutines.h"

#include "ui/Form.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vendora::ui {

void PintarDegradado(Form* window, int red, int green, int blue) {
    window->setGradient(red, green, blue);
}

void CentrarVentana(QWidget* window) {
    const QSize screen = Twips::screenPixels();
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

void showInFront(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

void showMaximisedOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void returnFocusTo(QWidget* control) {
    if (!control || !control->isVisible()) return;
    // The request to the window manager, and Qt's own active window for when there is none to
    // honour it (the keyboard would otherwise stay with the window that has just closed).
    control->window()->activateWindow();
    QApplication::setActiveWindow(control->window());
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace vendora::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two window routines the startup, menu, title and many work windows call from their load
// handlers, under the names the course's windows have always used for them.

class QWidget;

namespace vendora::ui {

class Form;

// Paints the window's background as horizontal bands from near black at the top to the colour
// the three multipliers give at the bottom of the screen (1, 0, 0: red; 0, 1, 2: blue-green;
// 0, 0, 1: blue).
void PintarDegradado(Form* window, int red, int green, int blue);

// Places the window in the middle of the screen: top = (screen height − window height) / 2,
// left likewise; a window as large as the screen ends at (0, 0).
void CentrarVentana(QWidget* window);

// Shows the window maximised. A maximise request is only a hint that needs a window manager to
// honour it (without one the window stays at its size in a corner), so the window is first given
// the available geometry of its screen; a window manager that maximises it changes nothing.
void showMaximisedOnScreen(QWidget* window);

// Shows the window, brings it to the front and activates it, as opening a window or going back to
// one does. A null window (one already closed) is left alone.
void showInFront(QWidget* window);

// Gives the keyboard focus back to `control` (the one that had it before a message box or a child
// window took it) when it is still there and shown, activating its window.
void returnFocusTo(QWidget* control);

}  // namespace vendora::ui

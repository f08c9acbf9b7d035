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

}  // namespace vendora::ui

#pragma once
// "&Imprimir" of the exercise windows: a picture of the whole screen, printed on one landscape
// page, centred by the window's size.

#include "ui/Services.h"

#include <functional>

class QLabel;

namespace vendora::ui {

class Form;

// Offset of the picture on the page: x = (page width − window width) / 2, likewise y (twips).
QPointF screenPrintOffset(const QSizeF& pageTwips, const QSizeF& windowTwips);

// Captures the screen into the clipboard and into the window's hidden picture holder, then
// prints it. `prepare` and `finish` run around the capture (the media planning window resizes
// itself for it). Returns what the printer service returned.
bool ImprimirPantalla(Form* window, QLabel* pictureHolder, Services& services,
                      const std::function<void()>& prepare = {}, const std::function<void()>& finish = {});

}  // namespace vendora::ui

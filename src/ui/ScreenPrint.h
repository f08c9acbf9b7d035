// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "&Imprimir" of the exercise windows: a picture of the screen, printed on one landscape page.
// The part of the picture that shows the window is scaled to fill the page as far as it can
// without distortion, and centred: placed at its natural size by the window's size, a picture of
// today's screens ran off the paper's edges.

#include "ui/Services.h"

#include <functional>

class QLabel;

namespace vendora::ui {

class Form;

// Where a picture of `pictureSize` goes on a page: as large as fits, its shape kept, centred.
QRectF screenPrintPlace(const QSizeF& pageTwips, const QSizeF& pictureSize);

// The part of a screen picture that shows `window` (the whole picture when the window is not on
// it, as when the platform composed the picture without it).
QRect windowPartOfScreen(const QImage& screen, const QWidget& window);

// Captures the screen into the clipboard and into the window's hidden picture holder, then
// prints the window's part of it. `prepare` and `finish` run around the capture (the media
// planning window resizes itself for it). Returns what the printer service returned.
bool ImprimirPantalla(Form* window, QLabel* pictureHolder, Services& services,
                      const std::function<void()>& prepare = {}, const std::function<void()>& finish = {});

}  // namespace vendora::ui

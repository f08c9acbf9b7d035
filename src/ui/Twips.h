// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every place and size in the windows' code is written in twips (1440 to the inch), as the
// program's windows were designed. This is the one place where twips become pixels.
//
// The classic screen had 15 twips to the pixel; today's screens are far larger, so the whole
// program is enlarged by one scale factor derived from the screen (VENDORA_SCALE overrides it),
// and a window designed at 9600 × 7200 twips does not look like a postage stamp.

#include <QRect>

#include <optional>

class QScreen;

namespace vendora::ui {

class Twips {
public:
    static constexpr double twipsPerClassicPixel = 15.0;

    // Chooses the scale factor for a screen (scaleForScreen of its available area). Called once
    // at start; VENDORA_SCALE wins when set.
    static void initialise(const QScreen* screen);
    static void setScale(double scale);
    // VENDORA_SCALE's text as a scale: a plain decimal number with "." as its point whatever the
    // process locale (the program runs under the user's), from 0.5 to 8; nothing otherwise.
    static std::optional<double> scaleFromText(const char* text);
    // The scale for a screen whose area left by the desktop's panels is `availablePixels`: the
    // largest quarter step at which the largest exercise window (9600 × 7200 twips) takes no more
    // than four fifths of that height and fits its width; at least 1.
    static double scaleForScreen(QSize availablePixels);
    static double scale();

    static int toPixels(double twips);
    static double fromPixels(int pixels);
    static QRect rect(double left, double top, double width, double height);
    // A font size in points as designed, enlarged by the program's scale.
    static double fontPoints(double designPoints);

    // The screen's size in twips and in pixels (the primary screen).
    static QSize screenPixels();
    static QSizeF screenTwips();
};

}  // namespace vendora::ui

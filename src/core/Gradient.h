// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gradient background of the startup, menu and title windows: horizontal bands of growing
// intensity from near black at the top to the full colour at the bottom of the screen.

#include <vector>

namespace vendora::core {

struct GradientBand {
    int top = 0;        // pixels, inclusive
    int bottom = 0;     // pixels, inclusive
    int intensity = 0;  // f, 10 at the top to 255 at the screen's bottom
    int red = 0, green = 0, blue = 0;
};

// Band height h = R(b / 64 + 0.5) for a screen b pixels high (R: halves to even); for
// e = 0, h, 2h, ... while e <= b the band has intensity f = 250 − R(240 − 245·e/b) (at least 0)
// and colour (min(255, f·red), min(255, f·green), min(255, f·blue)), and covers y = e − 2 to
// e + h + 3, so that each band overlaps the next.
int gradientBandHeight(int screenHeight);
std::vector<GradientBand> gradientBands(int screenHeight, int red, int green, int blue);

}  // namespace vendora::core

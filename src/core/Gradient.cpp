// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Gradient.h"

#include "core/NumberText.h"

#include <algorithm>

namespace vendora::core {

int gradientBandHeight(int screenHeight) {
    // For a 768-pixel screen, 768/64 + 0.5 = 12.5, which halves to even as 12.
    return static_cast<int>(core::roundHalfEven(screenHeight / 64.0 + 0.5));
}

std::vector<GradientBand> gradientBands(int screenHeight, int red, int green, int blue) {
    std::vector<GradientBand> bands;
    const int b = screenHeight;
    const int h = gradientBandHeight(b);
    // A positive height always gives h of at least 1, which keeps the loop advancing. A zero or
    // negative height returns no bands and also avoids dividing by b.
    if (b <= 0 || h <= 0) return bands;
    for (int e = 0; e <= b; e += h) {
        // At e = 0, f = 250 − 240 = 10; at e = b, f = 250 − (−5) = 255.
        int f = 250 - static_cast<int>(core::roundHalfEven(240.0 - 245.0 * e / b));
        f = std::max(f, 0);
        GradientBand band;
        band.top = e - 2;
        // The next band starts at e + h − 2, so neighbouring bands share 5 pixel rows.
        band.bottom = e + h + 3;
        band.intensity = f;
        band.red = std::min(255, f * red);
        band.green = std::min(255, f * green);
        band.blue = std::min(255, f * blue);
        bands.push_back(band);
    }
    return bands;
}

}  // namespace vendora::core

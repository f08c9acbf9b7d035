// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Palette.h"

#include <array>

namespace vendora::ui {

QColor qbColour(int index) {
    static const std::array<QColor, 16> colours{
        kBlack,    kBlue,      kGreen,      kCyan,      kRed,      kMagenta,      kBrown,  kLightGrey,
        kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite};
    // The array follows the palette numbers, so qbColour(12) is kLightRed; an index such as -1 or
    // 16 gives black.
    return index >= 0 && index < 16 ? colours[std::size_t(index)] : kBlack;
}

}  // namespace vendora::ui

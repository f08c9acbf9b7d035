// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes, in twips, that the windows were drawn for. A window names the one it was drawn on
// instead of repeating its numbers.

#include <QSizeF>

namespace vendora::ui {

// The classic 1024 × 768 screen: the review questions' screens and the large title windows.
inline constexpr QSizeF kLargeScreenTwips{15360, 11520};
// The classic 640 × 480 screen: the small title windows and the simulator's and media planning's
// working screens.
inline constexpr QSizeF kSmallScreenTwips{9600, 7200};
// An exercise window on the small screen: its client area, inside the frame and the caption.
inline constexpr QSizeF kExerciseWindowTwips{9480, 6795};

}  // namespace vendora::ui

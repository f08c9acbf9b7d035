// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic 16-colour palette the course's windows were designed with, by its numbers 0 to 15
// (qbColour) and by name. The "light" half is the full-intensity one: kLightRed is pure red.

#include <QColor>

namespace vendora::ui {

inline const QColor kBlack(0, 0, 0);
inline const QColor kBlue(0, 0, 0x80);
inline const QColor kGreen(0, 0x80, 0);
inline const QColor kCyan(0, 0x80, 0x80);
inline const QColor kRed(0x80, 0, 0);
inline const QColor kMagenta(0x80, 0, 0x80);
inline const QColor kBrown(0x80, 0x80, 0);
inline const QColor kLightGrey(0xC0, 0xC0, 0xC0);
inline const QColor kDarkGrey(0x80, 0x80, 0x80);
inline const QColor kLightBlue(0, 0, 0xFF);
inline const QColor kLightGreen(0, 0xFF, 0);
inline const QColor kLightCyan(0, 0xFF, 0xFF);
inline const QColor kLightRed(0xFF, 0, 0);
inline const QColor kLightMagenta(0xFF, 0, 0xFF);
inline const QColor kYellow(0xFF, 0xFF, 0);
inline const QColor kWhite(0xFF, 0xFF, 0xFF);

// The palette's colour number `index` (0 black … 15 white); black outside 0..15.
QColor qbColour(int index);

}  // namespace vendora::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name the classic fonts (Arial, Times New Roman, Courier New, MS Sans Serif); on
// this platform they are drawn with the metric-compatible Liberation fonts.

namespace vendora::ui {

void installFontSubstitutions();

}  // namespace vendora::ui

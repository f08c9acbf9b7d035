#pragma once
// The look the exercise windows share: the fonts most of their controls use and the colours that
// are not the classic palette's (ui/Palette.h has those). A change to the look is made here.

#include "ui/FontSpec.h"
#include "ui/Palette.h"

namespace vendora::ui {

// The ordinary text of labels, frames, boxes and buttons.
inline const FontSpec kPlainFont{};
// Headings, figures and the "-"/"+" marks of count controls.
inline const FontSpec kBoldFont{QStringLiteral("MS Sans Serif"), 8.25, true};
inline const FontSpec kArialBoldFont{QStringLiteral("Arial"), 8.25, true};

// Pale green of the segmentation panels' figures.
inline const QColor kPaleGreen(0x80, 0xFF, 0x80);

// The dark shadow behind the positioning map, and the deep teal of its title window's picture.
inline const QColor kMapShadow(0x40, 0x40, 0x40);
inline const QColor kDeepTeal(0, 0x60, 0x60);

}  // namespace vendora::ui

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
// Paler green of the segmentation title's "Pulse cualquier tecla para seguir".
inline const QColor kMintGreen(0xC0, 0xFF, 0xC0);

}  // namespace vendora::ui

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
// White-on-dark-red headings over tables and graphs, and the small type of raised exponents.
inline const FontSpec kHeadingFont{QStringLiteral("Arial"), 9.75, true};
inline const FontSpec kSmallFont{QStringLiteral("MS Sans Serif"), 6.75};

// Pale green of the segmentation panels' figures.
inline const QColor kPaleGreen(0x80, 0xFF, 0x80);
// Light yellow of the simulator's figure boxes.
inline const QColor kLightYellow(0xFF, 0xFF, 0xC0);

// Transport and media planning: the route grid's panel and cells, the supply and demand boxes,
// the media plan's window, its solution figures and its derived (read-only) figures.
inline const QColor kGridPanelYellow(255, 255, 192);
inline const QColor kRouteOrange(255, 176, 80);
inline const QColor kSupplyBoxGreen(192, 255, 192);
inline const QColor kDemandBoxCyan(192, 255, 255);
inline const QColor kMediaPlanBackground(224, 232, 255);
inline const QColor kSolutionYellow = kGridPanelYellow;
inline const QColor kDerivedFigureGrey(240, 240, 240);
// Paler green of the segmentation title's "Pulse cualquier tecla para seguir".
inline const QColor kMintGreen(0xC0, 0xFF, 0xC0);

// The dark shadow behind the positioning map, and the deep teal of its title window's picture.
inline const QColor kMapShadow(0x40, 0x40, 0x40);
inline const QColor kDeepTeal(0, 0x60, 0x60);

}  // namespace vendora::ui

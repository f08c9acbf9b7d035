// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look the exercise windows share: the fonts most of their controls use and the colours that
// are not the classic palette's (ui/Palette.h has those). A change to the look is made here.

#include "ui/FontSpec.h"
#include "ui/Palette.h"

namespace vendora::ui {

// Arial, the type of the review questions and the glossary, at a size.
inline FontSpec arialBold(double points, bool italic = false, bool underline = false) {
    return {QStringLiteral("Arial"), points, true, italic, underline};
}
inline FontSpec arialPlain(double points) {
    return {QStringLiteral("Arial"), points};
}
// The classic system type and Times at a size other than the ordinary one.
inline FontSpec msSansSerif(double points, bool bold = false) {
    return {QStringLiteral("MS Sans Serif"), points, bold};
}
inline FontSpec timesBold(double points) {
    return {QStringLiteral("Times New Roman"), points, true};
}

// Review questions: the chapter list's deep blue background and its list's ivory, the intro's
// line of tests (pale cyan, also transport's demand boxes) and the near-black shadow behind
// its panel.
inline const QColor kChapterListBlue(0, 0x40, 0x60);
inline const QColor kIvory(0xFF, 0xFF, 0xF0);
inline const QColor kPaleCyan(0xC0, 0xFF, 0xFF);
inline const QColor kPanelShadow(0, 0, 0x20);
// The glossary's dark green background.
inline const QColor kGlossaryGreen(0, 0x40, 0);
// The browser's list of sites.
inline const QColor kSiteListCyan(0x80, 0xFF, 0xFF);

// The ordinary text of labels, frames, boxes and buttons.
inline const FontSpec kPlainFont{};
// Headings, figures and the "-"/"+" marks of count controls.
inline const FontSpec kBoldFont{QStringLiteral("MS Sans Serif"), 8.25, true};
inline const FontSpec kArialBoldFont{QStringLiteral("Arial"), 8.25, true};
// Headings over tables and graphs ("REPRESENTACIÓN GRÁFICA", white on dark red).
inline const FontSpec kHeadingFont{QStringLiteral("Arial"), 9.75, true};
// Figures that stand out: the sample-size window's boxes and options, and the break-even point.
inline const FontSpec kFigureFont{QStringLiteral("MS Sans Serif"), 9.75, true};
inline const FontSpec kLargeFigureFont{QStringLiteral("MS Sans Serif"), 13.5, true};
// The small type of raised exponents.
inline const FontSpec kSmallFont{QStringLiteral("MS Sans Serif"), 6.75};

// Pale green of the segmentation panels' figures.
inline const QColor kPaleGreen(0x80, 0xFF, 0x80);
// Light yellow: the simulator's figure boxes, the route grid's panel, the media plan's solution
// figures, the break-even and demand windows.
inline const QColor kLightYellow(0xFF, 0xFF, 0xC0);
// Mint green: the segmentation title's "Pulse cualquier tecla para seguir", transport's supply boxes.
inline const QColor kMintGreen(0xC0, 0xFF, 0xC0);

// Transport's routes, the media plan's window and its derived (read-only) figures.
inline const QColor kRouteOrange(255, 176, 80);
inline const QColor kMediaPlanBackground(224, 232, 255);
inline const QColor kDerivedFigureGrey(240, 240, 240);

// The dark shadow behind the positioning map; the deep teal of its title window's picture and of
// the simulator's decision panels.
inline const QColor kMapShadow(0x40, 0x40, 0x40);
inline const QColor kDeepTeal(0, 0x60, 0x60);

// The simulator's screens: title, decisions, results.
inline const QColor kSimulatorTitleBlue(0, 0, 0x60);
inline const QColor kSimulatorLilac(0xC0, 0xC0, 0xFF);
inline const QColor kSimulatorDecisionTeal(0, 0x40, 0x40);
inline const QColor kSimulatorResultsNavy(0, 0, 0x40);
inline const QColor kSimulatorResultsPanel(0, 0x40, 0x80);

}  // namespace vendora::ui

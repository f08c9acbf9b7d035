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
// line of tests (pale cyan, the transport demand boxes' colour) and the near-black shadow behind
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

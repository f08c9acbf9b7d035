// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map picture of POSICI_2 as a scene for the one scene painter (ui::paintScene): the window's
// picture, its enlarged form, a saved PNG or SVG and the tests all draw this. A red ground, the
// two axes in yellow two pixels wide at any size from (0, 100) to (201, 100) and from (100, 0) to (100, 201)
// on user coordinates 0 to 201 across and up whatever the picture's size, and each label in white
// MS Sans Serif bold with its top-left corner at its place (etiquetasMapa), or as near it as keeps
// the label whole inside the picture and clear of the labels before it.

#include "core/GraphScene.h"
#include "positioning/PerceptualMap.h"

#include <vector>

namespace vendora::positioning {

// The picture's font sizes: 9.75 points when the window opens, 12 in the enlarged map, and 8.25
// once the map has come back from its enlarged state.
inline constexpr double kPuntosMapaInicial = 9.75;
inline constexpr double kPuntosMapaAmpliado = 12;
inline constexpr double kPuntosMapaDevuelto = 8.25;

// The map on an area of `widthTwips` × `heightTwips`: only its axes when `labels` is empty (a
// cleared map).
core::GraphScene escenaMapa(double widthTwips, double heightTwips, const std::vector<EtiquetaMapa>& labels,
                            double fontPoints);

}  // namespace vendora::positioning

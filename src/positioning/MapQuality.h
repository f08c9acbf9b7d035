// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the perceptual map can be trusted, in the figures a correspondence-analysis package
// prints beside its map:
//  - each axis's share of the total inertia (the table's χ²/N): how much of the association
//    between brands and attributes the axis shows;
//  - for every brand and attribute, its quality of representation on each axis, cos² = x²/d²,
//    where x is its principal coordinate on the axis and d² its squared χ² distance from the
//    average profile: the part of the point's own deviation that the axis shows (cos²₁ + cos²₂ is
//    how well the map shows the point; a point with a low sum lies far from the map's plane and
//    its place on the map misleads);
//  - its contribution to each axis, m·x²/λ, where m is its mass (its share of the grand total)
//    and λ the axis's principal inertia: the part of the axis's inertia the point accounts for,
//    which tells which points define the axis. Contributions of the brands add up to 1 on each
//    axis, and so do those of the attributes.
// Every figure is a fraction (0 to 1), as the packages report cos² and as the window shows them in
// percent where a percentage reads better.

#include <array>
#include <vector>

namespace vendora::positioning {

struct CalidadPunto {
    double masa = 0;                       // share of the grand total N
    double inercia = 0;                    // masa · d²: the point's part of the total inertia
    std::array<double, 2> cos2{};          // quality of representation on axes 1 and 2
    std::array<double, 2> contribucion{};  // share of the inertia of axes 1 and 2

    // The quality on the map's plane.
    double calidad() const { return cos2[0] + cos2[1]; }
};

struct CalidadMapa {
    double inerciaTotal = 0;
    // Each non-trivial axis's share of the total inertia, in the order of the eigenvalues.
    std::vector<double> proporcionInercia;
    std::vector<CalidadPunto> marcas;     // brands 1..p
    std::vector<CalidadPunto> atributos;  // attributes 1..q
};

// The figures for the ratings `n` (q rows of p, every row and column total positive), the
// principal coordinates of the brands (p) and the attributes (q) on axes 1 and 2, and the
// non-trivial principal inertias, decreasing. An axis of no inertia (every profile alike) gives
// contributions of 0, and a point at the average profile cos² of 0: neither can be defined.
CalidadMapa calidadMapa(const std::vector<std::vector<double>>& n, const std::vector<std::array<double, 2>>& marcas,
                        const std::vector<std::array<double, 2>>& atributos, const std::vector<double>& autovalores);

}  // namespace vendora::positioning

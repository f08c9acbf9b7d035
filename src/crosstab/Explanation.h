// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-tabulation explained in words, from the table and its chi-square test: whether the two
// variables are associated at the 5 % level, how strongly by Cramér's V against Cohen's rule of
// thumb for the table's size, which cells drive the association (observed against expected), and
// when the chi-square approximation cannot be trusted.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "crosstab/Tabulation.h"

namespace vendora::crosstab {

// Cohen's rule of thumb for Cramér's V: with k = min(rows, columns) − 1 of the table tested, an
// association is small from 0.1/√k, medium from 0.3/√k and large from 0.5/√k (his 0.1, 0.3, 0.5
// for w, divided by √k, since V = w/√k).
struct UmbralesCramer {
    int k = 1;
    double pequena = 0.1, media = 0.3, grande = 0.5;
};
UmbralesCramer umbralesCramer(const core::ChiSquareTest& prueba);

core::Explanation explicarTabulacion(const Tabulacion& tabla, const core::NumberSeparators& separators);

}  // namespace vendora::crosstab

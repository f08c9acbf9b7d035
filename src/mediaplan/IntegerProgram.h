// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integer programme of a media plan:
//   maximise Σ a(i)·x(i)  subject to  Σ c(i)·x(i) ≤ B,  x(i) ≤ u(i) where a maximum is set,
//   x(i) ≥ l(i) where a minimum is set,  every x(i) a non-negative whole number.
// The budget row and every bound are whole numbers, so that every slack and surplus is whole at
// every whole plan: Gomory's fractional cuts are valid only then.

#include "mediaplan/Rational.h"

#include <optional>
#include <vector>

namespace vendora::mediaplan {

struct IntegerProgram {
    std::vector<Rational> audience;           // a(i), thousands of impacts per insertion
    std::vector<Whole> cost;                  // c(i), scaled with the budget to whole numbers
    Whole budget;                             // B, scaled likewise
    Whole scale = 1;                          // budget-row units per euro
    std::vector<Whole> lower;                 // l(i); 0 adds no row
    std::vector<std::optional<Whole>> upper;  // u(i); none adds no row (0 is a row: x(i) ≤ 0)

    std::size_t media() const { return audience.size(); }
};

}  // namespace vendora::mediaplan

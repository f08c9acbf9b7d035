#pragma once
// The exact completion of a plan whose cutting planes did not finish within their limit: branch
// and bound on the same linear relaxation. A fractional x(i) = v splits its relaxation in two,
// x(i) ≤ ⌊v⌋ and x(i) ≥ ⌈v⌉; a relaxation whose optimum is no better than the best whole plan
// found is dropped. The first best plan is the greedy one: the minimums, then as many insertions
// as fit of each medium in decreasing order of audience per euro.

#include "mediaplan/IntegerProgram.h"

#include <optional>
#include <vector>

namespace vendora::mediaplan {

// The optimal whole plan, or nothing when the programme has none.
std::optional<std::vector<Whole>> branchAndBound(const IntegerProgram& program);

}  // namespace vendora::mediaplan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact completion of a plan whose cutting planes did not finish within their limit: branch
// and bound on the same linear relaxation. With a single budget row, the relaxation's optimum is
// the greedy fill (Dantzig's bound): the media in decreasing audience per euro, each up to its
// maximum, the last one fractional. The search fixes the insertions of one medium after another in
// that order, most insertions first, and drops every branch whose bound cannot beat the best plan
// found by a whole step of audience. Everything is counted in whole numbers: audiences are scaled
// by their common denominator. Where the search has not settled the plan within a few hundred
// thousand branches (media of about the same audience per euro, which no bound prunes) and the
// budget is at most a few million cost units, dynamic programming over the budget settles it
// exactly, in bounded time.

#include "mediaplan/IntegerProgram.h"
#include "mediaplan/SolveControl.h"

#include <optional>
#include <vector>

namespace vendora::mediaplan {

struct BranchAndBoundResult {
    std::vector<Whole> plan;
    // False when the run was stopped before the search ended: the plan is the best found, the
    // greedy fill at least, but not proven optimal.
    bool proven = true;
    long long nodes = 0;  // branches explored
    // True when the search gave way to dynamic programming over the budget, which settled the
    // plan exactly; `nodes` are then the branches explored before it did.
    bool dynamicProgramming = false;
    // The media (0-based) in the order the search fixes them: decreasing audience per euro.
    std::vector<std::size_t> order;
};

// The optimal whole plan, or nothing when the programme has none.
std::optional<BranchAndBoundResult> branchAndBound(const IntegerProgram& program, SolveControl& control);

}  // namespace vendora::mediaplan

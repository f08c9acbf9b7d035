// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The segment rule: the people who match the ticked categories, and their profile.
//
// A variable with at least one category ticked is active. A person belongs to the segment when,
// for every active variable, their category is one of those ticked: categories of one variable
// are alternatives (or), active variables must all be met (and), and a variable with nothing
// ticked does not restrict. With nothing ticked at all the segment is the whole sample.

#include "core/ChiSquare.h"
#include "segmentation/SegmentSample.h"

#include <bitset>

namespace vendora::segmentation {

// The ticked categories: selection[v][k - 1] for variable v (0-based) and code k.
using Selection = std::array<std::bitset<kMaxCategories>, kVariableCount>;

struct Segment {
    int size = 0;
    CategoryCounts counts{};
};

// Scans every record, in file order, from scratch.
Segment Segmentar(const Sample& sample, const Selection& selection);

// For each variable, the chi-square test of the segment against the rest of the sample: the
// 2 × C table of the segment's counts and the others' over the variable's categories, so that the
// student sees which profiles really differ. An empty segment, or one that is the whole sample,
// has no rest to compare with (no test).
using SegmentTests = std::array<core::ChiSquareTest, kVariableCount>;
SegmentTests pruebasSegmento(const Sample& sample, const Segment& segment);

}  // namespace vendora::segmentation

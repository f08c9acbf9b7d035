// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The segment on screen explained in words: its size and share of the sample, and for each
// variable whether its profile differs from that of the rest of the sample (the chi-square test
// of the tests panel) and in which categories it has more or fewer people than the rest.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "segmentation/Segment.h"

namespace vendora::segmentation {

// `tests` are pruebasSegmento(sample, segment) of the segment of `selection`.
core::Explanation explicarSegmento(const Sample& sample, const Selection& selection, const Segment& segment,
                                   const SegmentTests& tests, const core::NumberSeparators& separators);

}  // namespace vendora::segmentation

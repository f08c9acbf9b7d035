// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media plan explained in words, from the run's trace: why the linear relaxation's plan is
// not acceptable, where each Gomory cut comes from and what it removes, how branch and bound
// completed the plan when the cuts did not, and what the shadow prices mean for this plan.

#include "core/Explanation.h"
#include "core/NumberText.h"
#include "mediaplan/MediaPlan.h"

namespace vendora::mediaplan {

core::Explanation explainPlan(const MediaPlanInput& input, const MediaPlanResult& result,
                              const core::NumberSeparators& separators);

}  // namespace vendora::mediaplan

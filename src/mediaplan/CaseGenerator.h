// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal media plans for the teacher's kit: 4 to 8 media with whole figures, drawn again until
// the linear relaxation is fractional (at least one cutting plane is needed, and no more than a
// student can follow), a whole plan exists and is proven optimal, and all the best plans cost the
// same.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"

#include <array>

namespace vendora::mediaplan {

// `audiencia`: thousands of impacts of the whole plan; `inversion`: its euros.
inline constexpr std::array<const char*, 2> kCaseKeyColumns{"audiencia", "inversion"};

// The most cutting planes a case may need.
inline constexpr int kCaseCutLimit = 20;

// True when the run wrote a proven optimal plan below its linear relaxation's audience (so at
// least one cutting plane is needed), reached by at most kCaseCutLimit cuts.
bool goodCase(const MediaPlanResult& result);

// True when every plan of the best audience costs the same, so that the key's investment is the
// only right one.
bool singleInvestment(const MediaPlanInput& input, const MediaPlanResult& result);

// A plan drawn until it is a good one.
PlanCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

// The explanation of the plan, for the worked solution.
core::Explanation caseExplanation(const MediaPlanInput& input, const MediaPlanResult& result);

}  // namespace vendora::mediaplan

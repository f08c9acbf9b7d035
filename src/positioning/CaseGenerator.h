// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal positioning cases for the teacher's kit: 4 to 8 brands rated 1 to 9 on 6 to 10
// attributes, drawn from two hidden dimensions plus noise and drawn again until the first two
// axes hold at least 60 % of the inertia, so that the map is worth reading.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/PositioningCase.h"

#include <array>

namespace vendora::positioning {

// Percent of the total inertia held by axes 1 and 2.
inline constexpr std::array<const char*, 2> kCaseKeyColumns{"inercia_eje1", "inercia_eje2"};
inline constexpr double kLeastMapInertia = 0.6;

bool goodCase(const ResultadoAnalisis& analysis);

CasoPosicionamiento drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

core::Explanation caseExplanation(const CasoPosicionamiento& positioningCase, const ResultadoAnalisis& analysis);

}  // namespace vendora::positioning

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal break-even cases for the teacher's kit: whole price, unit variable cost and fixed
// costs of the size the window's boxes take, and expected sales above the break-even point, so
// that the margin of safety and the operating leverage exist.

#include "breakeven/OperatingFigures.h"
#include "core/CaseRandom.h"
#include "core/PersonalCase.h"

#include <array>
#include <cstdint>

namespace vendora::breakeven {

inline constexpr std::array<const char*, 3> kCaseKeyColumns{"punto_muerto", "margen_seguridad_pct", "gao"};

struct BreakEvenCase {
    BreakEvenInput input;
    std::int32_t expectedSales = 0;
};

BreakEvenCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

core::Explanation caseExplanation(const BreakEvenCase& breakEvenCase, const OperatingFigures& figures);

}  // namespace vendora::breakeven

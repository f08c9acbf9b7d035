// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Personal cross-tabulation cases for the teacher's kit: a questionnaire of 3 to 5 variables
// answered by 150 to 600 people, and a pair of variables to cross. About half of the students get
// a pair that is associated (p < 0.01) and the others one that is not (p > 0.10), decided by
// their own draw, so that the answer cannot be guessed; every expected count is 5 or more.

#include "core/CaseRandom.h"
#include "core/PersonalCase.h"
#include "crosstab/Database.h"
#include "crosstab/Tabulation.h"

#include <array>

namespace vendora::crosstab {

// The pair asked for (not graded) and the test's figures.
inline constexpr std::array<const char*, 6> kCaseKeyColumns{"fila", "columna", "chi2", "gl", "p", "v_cramer"};

struct CrosstabCase {
    BaseDatos base;
    int fila = 1;
    int columna = 2;
    bool associated = false;  // what the draw aimed at
};

bool goodCase(const CrosstabCase& crosstabCase, const core::ChiSquareTest& test);

CrosstabCase drawCase(core::CaseRandom& random);

core::PersonalCase personalCase(core::CaseRandom& random);

core::Explanation caseExplanation(const CrosstabCase& crosstabCase, const Tabulacion& table);

}  // namespace vendora::crosstab

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pearson's chi-square test of independence of a two-way table of counts, with the figures a
// statistics package gives beside it: Cramér's V, the expected counts and the adjusted
// standardised residuals of every cell.
//
// Rows and columns whose total is 0 carry no information about independence and would make the
// expected counts 0 (and the statistic undefined), so they are left out of the test; their cells
// get no expected count or residual, and the number left out is reported so that the student is
// told. A table with fewer than two rows or two columns left has no test.

#include "core/NumberText.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vendora::core {

struct ChiSquareTest {
    bool computed = false;    // false: fewer than 2 rows or 2 columns with cases (no test)
    double chi2 = 0;          // Σ (O − E)² / E over the cells kept
    int df = 0;               // (R' − 1)(K' − 1) of the rows and columns kept
    double p = 1;             // P(χ²(df) ≥ chi2)
    double cramersV = 0;      // √(χ² / (n · (min(R', K') − 1)))
    int rowsLeftOut = 0;      // rows with no case
    int columnsLeftOut = 0;   // columns with no case
    int cellsTested = 0;      // R' · K'
    int expectedUnder5 = 0;   // cells kept whose expected count is under 5
    int expectedUnder1 = 0;   // ... and under 1
    // Full R × K shape; the cells of a row or column left out hold NaN.
    std::vector<std::vector<double>> expected;
    std::vector<std::vector<double>> adjustedResiduals;

    // The usual rule of thumb for the χ² approximation: no more than 20 % of the expected counts
    // under 5 and none under 1.
    bool approximationDoubtful() const {
        return computed && (expectedUnder1 > 0 || 5 * expectedUnder5 > cellsTested);
    }
};

// What a reader must be told when approximationDoubtful(), one sentence: "Atención: el 37,5 % de
// las frecuencias esperadas es menor que 5 y 2 son menores que 1; la prueba puede no ser fiable."
// Empty when the approximation holds (or there is no test).
std::string approximationWarning(const ChiSquareTest& test, const NumberSeparators& separators);

// The two-sided 5 % bound of an adjusted residual: cells beyond it are marked.
inline constexpr double kResidualBound = 1.96;

// `counts` is R rows of K counts (all rows the same length, counts not negative).
ChiSquareTest chiSquareTest(const std::vector<std::vector<int>>& counts);

// The upper tail P(χ²(df) ≥ x) of the chi-square distribution.
double chiSquareUpperTail(double x, int df);

}  // namespace vendora::core

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ChiSquare.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vendora::core {

double chiSquareUpperTail(double x, int df) {
    // No degrees of freedom, or a statistic that is zero, negative or NaN, gives p = 1; the !(x >
    // 0) form also catches NaN.
    if (df <= 0) return 1;
    if (!(x > 0)) return 1;
    // The regularised upper incomplete gamma Q(df/2, x/2) is the chi-square survival function.
    return boost::math::gamma_q(df / 2.0, x / 2.0);
}

// The share of cells under 5 is written as a percentage with the caller's separators, then the
// count under 1 with a singular or plural verb; e.g. 3 of 8 cells under 5 gives 37.5.
std::string approximationWarning(const ChiSquareTest& test, const NumberSeparators& separators) {
    if (!test.approximationDoubtful()) return {};
    std::string note = "Atención: el " +
                       formatNumber(100.0 * test.expectedUnder5 / test.cellsTested, "##0.0", separators) +
                       " % de las frecuencias esperadas es menor que 5";
    if (test.expectedUnder1 > 0)
        note += " y " + std::to_string(test.expectedUnder1) +
                (test.expectedUnder1 == 1 ? " es menor que 1" : " son menores que 1");
    return note + "; la prueba puede no ser fiable.";
}

ChiSquareTest chiSquareTest(const std::vector<std::vector<int>>& counts) {
    ChiSquareTest test;
    const std::size_t rows = counts.size();
    // The column count is taken from the first row; every row is expected to have that length.
    const std::size_t cols = rows ? counts.front().size() : 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every cell starts as NaN, so cells of rows or columns the loop below skips stay NaN.
    test.expected.assign(rows, std::vector<double>(cols, nan));
    test.adjustedResiduals.assign(rows, std::vector<double>(cols, nan));

    std::vector<double> rowTotals(rows, 0), colTotals(cols, 0);
    double n = 0;
    for (std::size_t a = 0; a < rows; ++a)
        for (std::size_t b = 0; b < cols; ++b) {
            rowTotals[a] += counts[a][b];
            colTotals[b] += counts[a][b];
            n += counts[a][b];
        }
    // Counts the totals above zero: the rows or columns that take part in the test.
    const auto kept = [](const std::vector<double>& totals) {
        return static_cast<int>(std::count_if(totals.begin(), totals.end(), [](double t) { return t > 0; }));
    };
    const int keptRows = kept(rowTotals), keptCols = kept(colTotals);
    test.rowsLeftOut = static_cast<int>(rows) - keptRows;
    test.columnsLeftOut = static_cast<int>(cols) - keptCols;
    // With fewer than two kept rows or columns the result keeps computed false, chi2 0 and p 1,
    // yet still reports how many were left out.
    if (keptRows < 2 || keptCols < 2) return test;

    test.computed = true;
    test.df = (keptRows - 1) * (keptCols - 1);
    test.cellsTested = keptRows * keptCols;
    for (std::size_t a = 0; a < rows; ++a) {
        if (rowTotals[a] == 0) continue;
        for (std::size_t b = 0; b < cols; ++b) {
            if (colTotals[b] == 0) continue;
            // Expected count under independence: row total times column total over n; e.g. totals
            // 30 and 20 with n = 100 give 6. It is never 0, since both totals are positive.
            const double e = rowTotals[a] * colTotals[b] / n;
            const double difference = counts[a][b] - e;
            test.expected[a][b] = e;
            test.chi2 += difference * difference / e;
            // Adjusted residual variance E(1 − r/n)(1 − c/n): with the example above 6 × 0.7 × 0.8
            // = 3.36, so an observed 10 gives (10 − 6)/√3.36 ≈ 2.18, beyond kResidualBound.
            const double variance = e * (1 - rowTotals[a] / n) * (1 - colTotals[b] / n);
            test.adjustedResiduals[a][b] = difference / std::sqrt(variance);
            if (e < 5) ++test.expectedUnder5;
            if (e < 1) ++test.expectedUnder1;
        }
    }
    test.p = chiSquareUpperTail(test.chi2, test.df);
    // Uses the kept dimensions, so a 3 × 2 table with one empty row divides by n · (2 − 1).
    test.cramersV = std::sqrt(test.chi2 / (n * (std::min(keptRows, keptCols) - 1)));
    return test;
}

}  // namespace vendora::core

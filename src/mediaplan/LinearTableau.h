// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The linear relaxation of the media plan, solved by the simplex method on a row tableau in
// exact rationals.
//
// Rows, in this order: the budget (at most), one at-most row per medium with a maximum, one
// at-least row per medium with a minimum. Columns: the decision variables x(1..n), one surplus per
// at-least row, one slack per at-most row, then one artificial variable per at-least row.
// Two phases: the first drives the artificial variables out (the minimums always fit the budget
// for a plan that passed the input checks, so it ends at zero), the second maximises the audience.
// A fixed big-M price on the artificial variables would be one phase, but no fixed M suits every
// budget: a plan where dropping an insertion at its minimum buys more audience than M ends
// "infeasible". Entering column by the most negative reduced cost, leaving row by the smallest
// ratio, the lowest one on ties; after a degenerate pivot Bland's rule takes over, so the method
// cannot cycle.

#include "mediaplan/IntegerProgram.h"

#include <vector>

namespace vendora::mediaplan {

class LinearTableau {
public:
    enum class Outcome { Optimal, Infeasible, Unbounded };

    explicit LinearTableau(const IntegerProgram& program);

    Outcome solve();

    // After an optimal solve. Variables are the columns before the artificial ones: decision
    // variables, surpluses, slacks.
    int variableCount() const { return firstArtificial_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int basic(int row) const { return basis_[static_cast<std::size_t>(row)]; }
    const Rational& entry(int row, int column) const {
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    const Rational& rhs(int row) const { return rhs_[static_cast<std::size_t>(row)]; }
    // The objective row: z(j) − c(j) of every column, and the objective's value.
    const Rational& reducedCost(int column) const { return objective_[static_cast<std::size_t>(column)]; }
    const Rational& objectiveValue() const { return objectiveValue_; }
    // The value of a variable: its row's right-hand side when basic, else 0.
    Rational value(int variable) const;

private:
    Outcome iterate(bool phaseOne);
    void pivot(int row, int column);
    void priceObjective(const std::vector<Rational>& costs);
    void driveOutArtificials();

    std::vector<std::vector<Rational>> rows_;
    std::vector<Rational> rhs_;
    std::vector<int> basis_;
    std::vector<Rational> objective_;
    Rational objectiveValue_;
    std::vector<Rational> costs_;  // c(j) of the second phase
    int columns_ = 0;
    int firstArtificial_ = 0;
};

}  // namespace vendora::mediaplan

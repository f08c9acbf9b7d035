// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/LinearTableau.h"

#include <optional>

namespace vendora::mediaplan {
namespace {

// Lets an int index reach the std::vector members without a signed-to-unsigned warning at every
// use.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

// The starting basis is a unit matrix: each at-most row has its slack basic and each at-least row
// its artificial. Example with two media, a maximum on medium 1 and a minimum on medium 2: the
// rows are budget, maximum, minimum; the columns are x1, x2, surplus (2), budget slack (3),
// maximum slack (4), artificial (5). So firstArtificial_ is 5 and columns_ is 6.
LinearTableau::LinearTableau(const IntegerProgram& program) {
    const int n = static_cast<int>(program.media());
    std::vector<int> bounded, minimums;
    for (int i = 0; i < n; ++i) {
        if (program.upper[at(i)]) bounded.push_back(i);
        if (program.lower[at(i)] > 0) minimums.push_back(i);
    }
    const int maxRows = 1 + static_cast<int>(bounded.size());  // L
    const int minRows = static_cast<int>(minimums.size());     // G
    const int m = maxRows + minRows;
    firstArtificial_ = n + minRows + maxRows;
    columns_ = firstArtificial_ + minRows;

    rows_.assign(at(m), std::vector<Rational>(at(columns_)));
    rhs_.assign(at(m), Rational(0));
    basis_.assign(at(m), 0);
    // Budget row, then the maximums: at-most rows with a slack.
    for (int i = 0; i < n; ++i) rows_[0][at(i)] = program.cost[at(i)];
    rhs_[0] = program.budget;
    // Row 0 already holds the costs, and k = 0 only adds the budget's slack; each later row is
    // x(i) + slack = u(i) for one medium with a maximum.
    for (int k = 0; k < maxRows; ++k) {
        if (k > 0) {
            const int i = bounded[at(k - 1)];
            rows_[at(k)][at(i)] = 1;
            rhs_[at(k)] = *program.upper[at(i)];
        }
        const int slack = n + minRows + k;
        rows_[at(k)][at(slack)] = 1;
        basis_[at(k)] = slack;
    }
    // The minimums: at-least rows with a surplus and an artificial variable.
    for (int g = 0; g < minRows; ++g) {
        const int row = maxRows + g;
        const int i = minimums[at(g)];
        rows_[at(row)][at(i)] = 1;
        rhs_[at(row)] = program.lower[at(i)];
        rows_[at(row)][at(n + g)] = -1;
        rows_[at(row)][at(firstArtificial_ + g)] = 1;
        basis_[at(row)] = firstArtificial_ + g;
    }
    // Second-phase prices put the audience on each x and zero on every surplus, slack and
    // artificial.
    costs_.assign(at(columns_), Rational(0));
    for (int i = 0; i < n; ++i) costs_[at(i)] = program.audience[at(i)];
}

Rational LinearTableau::value(int variable) const {
    for (std::size_t r = 0; r < basis_.size(); ++r)
        if (basis_[r] == variable) return rhs_[r];
    return 0;
}

// Builds z(j) − c(j) for the current basis from scratch: −c(j), plus each basic variable's cost
// times its row. The objective is the sum of basic cost times right-hand side. A column improves
// this maximisation when its entry is negative.
void LinearTableau::priceObjective(const std::vector<Rational>& costs) {
    objective_.assign(at(columns_), Rational(0));
    objectiveValue_ = 0;
    for (int j = 0; j < columns_; ++j) objective_[at(j)] = -costs[at(j)];
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Rational& basicCost = costs[at(basis_[r])];
        if (basicCost == 0) continue;
        for (int j = 0; j < columns_; ++j)
            if (rows_[r][at(j)] != 0) objective_[at(j)] += basicCost * rows_[r][at(j)];
        objectiveValue_ += basicCost * rhs_[r];
    }
}

// After dividing the pivot row by the pivot, the entering column holds 1 there. Eliminating it
// from the objective row too keeps the reduced costs and the objective current without repricing.
void LinearTableau::pivot(int row, int column) {
    std::vector<Rational>& pivotRow = rows_[at(row)];
    const Rational p = pivotRow[at(column)];
    for (Rational& entry : pivotRow)
        if (entry != 0) entry /= p;
    rhs_[at(row)] /= p;
    const auto eliminate = [&](std::vector<Rational>& target, Rational& targetRhs) {
        const Rational factor = target[at(column)];
        if (factor == 0) return;
        for (int j = 0; j < columns_; ++j)
            if (pivotRow[at(j)] != 0) target[at(j)] -= factor * pivotRow[at(j)];
        targetRhs -= factor * rhs_[at(row)];
    };
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (static_cast<int>(r) != row) eliminate(rows_[r], rhs_[r]);
    eliminate(objective_, objectiveValue_);
    basis_[at(row)] = column;
}

// Bland's rule, once switched on by a zero ratio, stays on for the rest of the call. When the
// entering column has no positive entry nothing limits its growth: the first phase reports this as
// Infeasible, the second as Unbounded.
LinearTableau::Outcome LinearTableau::iterate(bool phaseOne) {
    // Artificial variables never enter: once out of the basis they have done their work.
    const int candidates = firstArtificial_;
    bool bland = false;
    for (;;) {
        int entering = -1;
        for (int j = 0; j < candidates; ++j) {
            if (objective_[at(j)] >= 0) continue;
            if (entering < 0 || (!bland && objective_[at(j)] < objective_[at(entering)])) entering = j;
            if (bland) break;
        }
        if (entering < 0) return Outcome::Optimal;

        int leaving = -1;
        Rational best;
        for (int r = 0; r < rowCount(); ++r) {
            const Rational& a = rows_[at(r)][at(entering)];
            if (a <= 0) continue;
            const Rational ratio = rhs_[at(r)] / a;
            if (leaving < 0 || ratio < best || (bland && ratio == best && basis_[at(r)] < basis_[at(leaving)])) {
                leaving = r;
                best = ratio;
            }
        }
        if (leaving < 0) return phaseOne ? Outcome::Infeasible : Outcome::Unbounded;
        if (best == 0) bland = true;
        pivot(leaving, entering);
    }
}

// Only meaningful after a first phase ending at zero: the row's right-hand side is 0, so even a
// negative pivot entry moves no value. When every non-artificial entry in the row is zero, its
// artificial stays basic.
void LinearTableau::driveOutArtificials() {
    // An artificial variable still basic is at zero; any other column with a non-zero entry in
    // its row can take its place without changing a value.
    for (int r = 0; r < rowCount(); ++r) {
        if (basis_[at(r)] < firstArtificial_) continue;
        for (int j = 0; j < firstArtificial_; ++j) {
            if (rows_[at(r)][at(j)] != 0) {
                pivot(r, j);
                break;
            }
        }
    }
}

// Without minimums there are no artificial columns and the slack basis is already feasible, so the
// first phase is skipped. A first-phase optimum below zero means the artificials cannot all reach
// zero. Repricing with costs_ then starts the second phase from the basis the first left.
LinearTableau::Outcome LinearTableau::solve() {
    if (columns_ > firstArtificial_) {
        // First phase: maximise minus the sum of the artificial variables.
        std::vector<Rational> phaseOneCosts(at(columns_), Rational(0));
        for (int j = firstArtificial_; j < columns_; ++j) phaseOneCosts[at(j)] = -1;
        priceObjective(phaseOneCosts);
        if (iterate(true) != Outcome::Optimal || objectiveValue_ != 0) return Outcome::Infeasible;
        driveOutArtificials();
    }
    priceObjective(costs_);
    return iterate(false);
}

}  // namespace vendora::mediaplan

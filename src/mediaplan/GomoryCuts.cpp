// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/GomoryCuts.h"

namespace vendora::mediaplan {
namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// A variable as an affine function of the insertions: Σ coefficient·x + constant.
struct Affine {
    std::vector<Rational> coefficients;
    Rational constant;
};

// The variables of the linear tableau in its column order: x(1..n), the surplus of each minimum
// (x − l), the slack of the budget (B − Σ c·x) and of each maximum (u − x).
std::vector<Affine> variableFunctions(const IntegerProgram& program) {
    const std::size_t n = program.media();
    std::vector<Affine> functions;
    const auto unit = [n](std::size_t i, const Rational& sign, const Rational& constant) {
        Affine f{std::vector<Rational>(n), constant};
        f.coefficients[i] = sign;
        return f;
    };
    for (std::size_t i = 0; i < n; ++i) functions.push_back(unit(i, 1, 0));
    for (std::size_t i = 0; i < n; ++i)
        if (program.lower[i] > 0) functions.push_back(unit(i, 1, -Rational(program.lower[i])));
    Affine budget{std::vector<Rational>(n), Rational(program.budget)};
    for (std::size_t i = 0; i < n; ++i) budget.coefficients[i] = -Rational(program.cost[i]);
    functions.push_back(budget);
    for (std::size_t i = 0; i < n; ++i)
        if (program.upper[i]) functions.push_back(unit(i, -1, Rational(*program.upper[i])));
    return functions;
}

class ColumnTableau {
public:
    ColumnTableau(const LinearTableau& tableau, const IntegerProgram& program)
        : functions_(variableFunctions(program)) {
        const int variables = tableau.variableCount();
        std::vector<bool> isBasic(at(variables), false);
        for (int r = 0; r < tableau.rowCount(); ++r)
            if (tableau.basic(r) < variables) isBasic[at(tableau.basic(r))] = true;
        for (int j = 0; j < variables; ++j)
            if (!isBasic[at(j)]) columnVariable_.push_back(j);
        const int width = static_cast<int>(columnVariable_.size()) + 1;

        // Row 0 is the objective; row k + 1 is variable k.
        rows_.assign(at(variables + 1), std::vector<Rational>(at(width)));
        rows_[0][0] = tableau.objectiveValue();
        for (int t = 1; t < width; ++t) rows_[0][at(t)] = tableau.reducedCost(columnVariable_[at(t - 1)]);
        for (int r = 0; r < tableau.rowCount(); ++r) {
            const int variable = tableau.basic(r);
            if (variable >= variables) continue;  // an artificial left on a redundant row
            std::vector<Rational>& row = rows_[at(variable + 1)];
            row[0] = tableau.rhs(r);
            for (int t = 1; t < width; ++t) row[at(t)] = tableau.entry(r, columnVariable_[at(t - 1)]);
        }
        for (int t = 1; t < width; ++t) rows_[at(columnVariable_[at(t - 1)] + 1)][at(t)] = -1;
        variableRows_ = variables;
    }

    // The row of the variable with the largest fractional value, or -1 when all are whole.
    int sourceRow() const {
        int source = -1;
        Rational largest = 0;
        for (int k = 1; k <= variableRows_; ++k) {
            const Rational& v = rows_[at(k)][0];
            if (isWhole(v)) continue;
            const Rational f = fractionalPart(v);
            if (f > largest) {
                largest = f;
                source = k;
            }
        }
        return source;
    }

    // Adds the cut of the source row and returns it as an inequality on the insertions.
    CutRecord addCut(int source) {
        std::vector<Rational> cut(rows_[at(source)].size());
        for (std::size_t t = 0; t < cut.size(); ++t) cut[t] = -fractionalPart(rows_[at(source)][t]);
        // The cut's slack, z = Σ frac(g)·y − frac(v) ≥ 0, as a function of the insertions.
        const std::size_t n = functions_.front().coefficients.size();
        Affine slack{std::vector<Rational>(n), cut[0]};
        for (std::size_t t = 1; t < cut.size(); ++t) {
            if (cut[t] == 0) continue;
            const Affine& y = functions_[at(columnVariable_[t - 1])];
            for (std::size_t i = 0; i < n; ++i) slack.coefficients[i] -= cut[t] * y.coefficients[i];
            slack.constant -= cut[t] * y.constant;
        }
        rows_.push_back(std::move(cut));
        functions_.push_back(slack);
        CutRecord record = inequality(slack);
        const std::vector<Rational>& row = rows_[at(source)];
        record.sourceVariable = source - 1;
        record.sourceValue = row[0];
        for (std::size_t t = 1; t < row.size(); ++t)
            if (row[t] != 0) record.sourceTerms.emplace_back(columnVariable_[t - 1], row[t]);
        return record;
    }

    // False when no column can enter (the cuts leave no plan) or when the run is stopped.
    bool dualSimplex(SolveControl& control) {
        bool bland = false;
        for (;;) {
            if (control.stopNow()) return false;
            int leaving = -1;
            for (int s = 1; s < static_cast<int>(rows_.size()); ++s) {
                const Rational& v = rows_[at(s)][0];
                if (v >= 0) continue;
                if (leaving < 0 || (!bland && v < rows_[at(leaving)][0])) leaving = s;
                if (bland) break;
            }
            if (leaving < 0) return true;

            const std::vector<Rational>& row = rows_[at(leaving)];
            int entering = -1;
            Rational best;
            for (int t = 1; t < static_cast<int>(row.size()); ++t) {
                if (row[at(t)] >= 0) continue;
                const Rational ratio = -rows_[0][at(t)] / row[at(t)];  // reduced costs are ≥ 0
                if (entering < 0 || ratio < best ||
                    (bland && ratio == best && columnVariable_[at(t - 1)] < columnVariable_[at(entering - 1)])) {
                    entering = t;
                    best = ratio;
                }
            }
            if (entering < 0) return false;
            if (best == 0) bland = true;
            pivot(leaving, entering);
        }
    }

    const Rational& value(int variable) const { return rows_[at(variable + 1)][0]; }
    const Rational& objective() const { return rows_[0][0]; }

    // The reduced cost of each of the first `variables` variables: its column's objective entry
    // when it is non-basic, else 0.
    std::vector<Rational> reducedCosts(int variables) const {
        std::vector<Rational> costs(at(variables));
        for (std::size_t t = 0; t < columnVariable_.size(); ++t)
            if (columnVariable_[t] < variables) costs[at(columnVariable_[t])] = rows_[0][t + 1];
        return costs;
    }

private:
    // The leaving variable (row r) becomes non-basic in column q, in place of the entering one.
    void pivot(int r, int q) {
        std::vector<Rational>& pivotRow = rows_[at(r)];
        const Rational p = pivotRow[at(q)];
        const int width = static_cast<int>(pivotRow.size());
        for (int s = 0; s < static_cast<int>(rows_.size()); ++s) {
            if (s == r) continue;
            std::vector<Rational>& row = rows_[at(s)];
            if (row[at(q)] == 0) continue;
            const Rational factor = row[at(q)] / p;
            for (int t = 0; t < width; ++t)
                if (t != q && pivotRow[at(t)] != 0) row[at(t)] -= pivotRow[at(t)] * factor;
            row[at(q)] = -factor;
        }
        for (Rational& entry : pivotRow) entry = 0;
        pivotRow[at(q)] = -1;
        // Rows 1.. are variables 0..; a cut's slack is the variable of its row.
        columnVariable_[at(q - 1)] = r - 1;
    }

    // z = Σ α·x + γ ≥ 0 written Σ α·x ≥ −γ, scaled to whole coefficients without a common
    // factor, and turned to "≤" when no coefficient is positive.
    static CutRecord inequality(const Affine& slack) {
        CutRecord record;
        Whole denominators = 1;
        for (const Rational& a : slack.coefficients)
            mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), a.get_den_mpz_t());
        Rational factor(denominators);
        Whole common = 0;
        for (const Rational& a : slack.coefficients) {
            const Whole scaled = Rational(a * factor).get_num();
            mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), scaled.get_mpz_t());
        }
        if (common > 1) factor /= common;
        bool positive = false;
        for (const Rational& a : slack.coefficients) positive = positive || a > 0;
        if (!positive) factor = -factor;
        record.atMost = !positive;
        for (const Rational& a : slack.coefficients) record.coefficients.push_back(a * factor);
        record.bound = -slack.constant * factor;
        return record;
    }

    std::vector<std::vector<Rational>> rows_;
    std::vector<int> columnVariable_;  // the variable of each non-basic column
    int variableRows_ = 0;
    std::vector<Affine> functions_;  // every variable, the cuts' slacks included, in the insertions
};

}  // namespace

CuttingPlaneResult cutToWholePlan(const LinearTableau& tableau, const IntegerProgram& program, int cutLimit,
                                  SolveControl& control) {
    const int media = static_cast<int>(program.media());
    ColumnTableau columns(tableau, program);
    CuttingPlaneResult result;
    for (;;) {
        const int source = columns.sourceRow();
        if (source < 0) {
            result.status = CuttingPlaneResult::Status::Whole;
            break;
        }
        if (result.cuts >= cutLimit) {
            result.status = CuttingPlaneResult::Status::LimitReached;
            break;
        }
        if (control.stopNow()) {
            result.status = CuttingPlaneResult::Status::Stopped;
            break;
        }
        CutRecord record = columns.addCut(source);
        ++result.cuts;
        if (!columns.dualSimplex(control)) {
            result.status = control.stopped() ? CuttingPlaneResult::Status::Stopped
                                              : CuttingPlaneResult::Status::Infeasible;
            break;
        }
        record.objective = columns.objective();
        for (int i = 0; i < media; ++i) record.values.push_back(columns.value(i));
        result.records.push_back(std::move(record));
    }
    for (int i = 0; i < media; ++i) result.values.push_back(columns.value(i));
    result.objective = columns.objective();
    result.reducedCosts = columns.reducedCosts(tableau.variableCount());
    return result;
}

}  // namespace vendora::mediaplan

#include "mediaplan/GomoryCuts.h"

namespace vendora::mediaplan {
namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

class ColumnTableau {
public:
    explicit ColumnTableau(const LinearTableau& tableau) {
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

    void addCut(int source) {
        std::vector<Rational> cut(rows_[at(source)].size());
        for (std::size_t t = 0; t < cut.size(); ++t) cut[t] = -fractionalPart(rows_[at(source)][t]);
        rows_.push_back(std::move(cut));
    }

    // False when no column can enter: the cuts leave no plan.
    bool dualSimplex() {
        bool bland = false;
        for (;;) {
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

    std::vector<std::vector<Rational>> rows_;
    std::vector<int> columnVariable_;  // the variable of each non-basic column
    int variableRows_ = 0;
};

}  // namespace

CuttingPlaneResult cutToWholePlan(const LinearTableau& tableau, int media, int cutLimit) {
    ColumnTableau columns(tableau);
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
        columns.addCut(source);
        ++result.cuts;
        if (!columns.dualSimplex()) {
            result.status = CuttingPlaneResult::Status::Infeasible;
            break;
        }
    }
    for (int i = 0; i < media; ++i) result.values.push_back(columns.value(i));
    result.objective = columns.objective();
    return result;
}

}  // namespace vendora::mediaplan

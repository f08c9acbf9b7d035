// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gomory's fractional cutting planes on the optimal tableau of the linear relaxation, in the
// column form: one row per variable, written as its value minus the sum of coefficient times
// non-basic variable, and one column per non-basic variable. Each cut is taken from the variable
// with the largest fractional part (the lowest on ties): with x = v − Σ g(t)·y(t), every whole
// plan satisfies Σ frac(g(t))·y(t) ≥ frac(v), a new row whose slack starts at −frac(v). The dual
// simplex then restores the plan's feasibility (leaving row by the most negative value, entering
// column by the smallest |reduced cost / entry|, lowest on ties, Bland's rule after a degenerate
// pivot). Every cut stays in the tableau, so each relaxation solved is the linear one with all
// the cuts made: when its optimum is whole, it is the optimum of the integer programme.

#include "mediaplan/LinearTableau.h"
#include "mediaplan/SolveControl.h"

#include <utility>
#include <vector>

namespace vendora::mediaplan {

// One cut as the student reads it: an inequality on the insertions x(1..n), with whole
// coefficients, and the relaxation it leaves.
struct CutRecord {
    // The tableau row it comes from, x = v − Σ g(t)·y(t): the basic variable x (in the linear
    // tableau's order, then one slack per cut made before), its value v and the non-zero
    // coefficients g of the non-basic variables y. The cut is Σ frac(g)·y ≥ frac(v).
    int sourceVariable = 0;
    Rational sourceValue;
    std::vector<std::pair<int, Rational>> sourceTerms;
    std::vector<Rational> coefficients;  // of x(1..n), whole numbers without a common factor
    Rational bound;
    bool atMost = false;  // Σ coefficient·x ≤ bound; else ≥
    Rational objective;   // the audience of the relaxation with this cut
    std::vector<Rational> values;
};

struct CuttingPlaneResult {
    enum class Status {
        Whole,         // every variable whole: the optimal plan
        LimitReached,  // the limit of cuts was reached with a value still fractional
        Infeasible,    // the cuts left no plan (only when the programme itself has none)
        Stopped,       // the run was stopped (time or the user) before a whole plan
    };
    Status status = Status::Whole;
    int cuts = 0;
    std::vector<Rational> values;  // x(1..n) as they stand at the end
    Rational objective;
    std::vector<CutRecord> records;  // one per cut, in order
    // The final relaxation (the linear one with every cut): the audience lost per unit of each
    // variable of the linear tableau (decision variables, surpluses, slacks) moved off zero, 0 for
    // a basic variable; the slack's price is its constraint's shadow price.
    std::vector<Rational> reducedCosts;
};

// `tableau` must have been solved to optimality from `program`.
CuttingPlaneResult cutToWholePlan(const LinearTableau& tableau, const IntegerProgram& program, int cutLimit,
                                  SolveControl& control);

}  // namespace vendora::mediaplan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Media planning: how many insertions to buy in each of 2 to 10 media so that the total audience,
// in thousands of impacts, is as large as possible within the budget and the optional minimum and
// maximum insertions of each medium. The integer programme is solved as the course teaches it:
// the simplex method for the linear relaxation, then Gomory's fractional cutting planes worked
// with the dual simplex; everything in exact rationals.

#include "core/NumberText.h"
#include "mediaplan/SolveControl.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::mediaplan {

// One medium, as read from its row of boxes (numeric-prefix rule; empty is 0).
struct Medium {
    double audience = 0;  // a(i), thousands of impacts per insertion
    double cost = 0;      // c(i), euros per insertion
    double minimum = 0;   // l(i); 0 means no minimum
    double maximum = 0;   // u(i); 0 means no maximum, never "barred"
};

struct MediaPlanInput {
    double budget = 0;  // B, euros
    std::vector<Medium> media;
};

// One Gomory cut as the process shows it.
struct CutTrace {
    std::string inequality;             // "2·Medio 1 + Medio 3 <= 7" (written so a code page 1252 report keeps it)
    std::vector<double> coefficients;   // of x(1..n), whole numbers
    double bound = 0;
    bool atMost = false;                // ≤; else ≥
    double audience = 0;                // of the relaxation with this cut, thousands of impacts
    std::vector<double> values;         // x(1..n) of that relaxation
    // The tableau row it comes from, read "source + Σ coefficient·term = value": the names of its
    // basic variable and of the non-basic ones ("Medio 2", "holgura del presupuesto", "exceso
    // sobre el mínimo de Medio 1", "holgura del máximo de Medio 3", "holgura del corte 1"), and
    // the fractional parts that make the cut Σ termFraction·term ≥ valueFraction.
    std::string source;
    double sourceValue = 0;
    std::vector<std::string> terms;
    std::vector<double> termCoefficients;
    double valueFraction = 0;
    std::vector<double> termFractions;
};

// What a run did on its way to the whole plan: the linear relaxation, each cut, the branch and
// bound when it was needed, and the shadow prices of the final relaxation (the linear one with
// every cut made).
struct PlanTrace {
    bool solved = false;  // false when the run ended on an input check
    std::vector<double> relaxationValues;
    std::vector<bool> relaxationFractional;  // per medium: its relaxation value is not whole
    double relaxationAudience = 0;
    std::vector<CutTrace> cuts;
    bool branchAndBound = false;
    long long branchAndBoundNodes = 0;
    std::vector<std::size_t> branchOrder;
    // The search gave way to dynamic programming over the budget after branchAndBoundNodes
    // branches, and that settled the plan.
    bool dynamicProgramming = false;  // media (0-based) in the order the search fixes them
    double finalAudience = 0;  // of the final relaxation
    // Thousands of impacts gained per euro more of budget.
    double budgetPrice = 0;
    // Per medium, when it has that bound: thousands of impacts gained per insertion more allowed
    // by the maximum (≥ 0), and per insertion more required by the minimum (≤ 0).
    std::vector<std::optional<double>> maximumPrices;
    std::vector<std::optional<double>> minimumPrices;
};

struct MediaPlanResult {
    // Every message shown during the run, in order.
    std::vector<std::string> messages;
    // True when the solution columns are written; false when the run ended on a message.
    bool written = false;
    std::vector<double> values;      // x(i) as solved
    std::vector<double> insertions;  // x(i) as written (below 0.0001 taken as 0)
    std::vector<double> investment;  // c(i)·x(i), euros
    std::vector<double> impacts;     // a(i)·x(i), thousands
    double totalInvestment = 0;
    double totalImpacts = 0;
    int cuts = 0;  // cutting planes made
    bool completedByBranchAndBound = false;
    // False when the run was stopped (its time was up or the user stopped it) before the plan
    // was proven optimal: the plan written is the best whole plan found.
    bool provenOptimal = true;
    PlanTrace trace;
};

inline constexpr int kMinMedia = 2;
inline constexpr int kMaxMedia = 10;
inline constexpr int kCutLimit = 100;

inline constexpr std::string_view kFaltaPresupuesto = "FALTA DATO DEL PRESUPUESTO TOTAL";
inline constexpr std::string_view kFaltaCoste = "FALTA DATO DE COSTE POR INSERCION O EL COSTE ES NULO";
inline constexpr std::string_view kMinimoSuperior = "EL MINIMO DE INSERCIONES NO PUEDE SER SUPERIOR AL MAXIMO";
inline constexpr std::string_view kReduzcaMinimos = "REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO";
inline constexpr std::string_view kFaltaAudiencia = " FALTA DATO DE AUDIENCIA DEL MEDIO";
// Only a plan file with fractional minimums or maximums can leave no whole plan (a minimum of 2.5
// asks for 3 insertions, which may not fit).
inline constexpr std::string_view kSinSolucion = "No existe soluci\u00a2n factible";
// Our own words for figures beyond what the window can show.
inline constexpr std::string_view kDemasiadoGrande = "Los datos del plan son demasiado grandes para calcularlo";

// The largest budget the exact method takes: beyond it the numbers of insertions, and with them
// the exact fractions of the cutting planes, grow past what settles in a moment. The window's
// check and the plan file's reader both use it.
inline constexpr double kBudgetLimit = 1e12;
inline constexpr std::string_view kPresupuestoExcesivo =
    "El presupuesto total no puede superar 1.000.000.000.000 euros";
bool budgetWithinLimit(double budget);

// Said when a run stopped before proving its plan optimal.
std::string notProvenMessage(const SolveControl& control);

// The message that says the cuts were not enough and how the plan was completed.
std::string completedByBranchAndBoundMessage(int cutLimit);
// The same when the search gave way to dynamic programming over the budget.
std::string completedByDynamicProgrammingMessage(int cutLimit);

// A press of "&PROCESAR": the input checks in their order, then the solver. `cutLimit` is the
// number of cuts made before branch and bound completes the plan.
// `control` bounds the search (a time limit, a stop from the window); without one, the default
// time limit applies.
MediaPlanResult solveMediaPlan(const MediaPlanInput& input, int cutLimit = kCutLimit);
MediaPlanResult solveMediaPlan(const MediaPlanInput& input, SolveControl& control, int cutLimit = kCutLimit);

// "Ver el proceso": the relaxation, every cut with its inequality and audience, the branch and
// bound, and what one more euro of budget and one more insertion allowed or required would give,
// each with a sentence saying what it means.
std::string processReport(const MediaPlanInput& input, const MediaPlanResult& result,
                          const core::NumberSeparators& separators);

// A figure of the process (a fractional value, an audience, a shadow price) as "Ver el proceso"
// writes it: "###,###,###,##0.####".
std::string processFigure(double value, const core::NumberSeparators& separators);

// The solution columns as the window writes them, one entry per medium.
struct SolutionTexts {
    std::vector<std::string> investment;  // "###,###,###,###,##0"
    std::vector<std::string> insertions;  // "###,###,###,##0"
    std::vector<std::string> impacts;     // "###,###,###,##0"
    std::string totalInvestment;          // "###,###,###,##0"
    std::string totalImpacts;             // "###,###,###,##0"
};
SolutionTexts solutionTexts(const MediaPlanResult& result, const core::NumberSeparators& separators);

// A row's cost per thousand impacts, cost / audience as "###,##0.0000", when both boxes hold a
// number greater than 0; empty otherwise (the label then keeps its text).
std::string costPerThousandText(std::string_view audienceText, std::string_view costText,
                                const core::NumberSeparators& separators);

}  // namespace vendora::mediaplan

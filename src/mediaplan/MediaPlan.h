#pragma once
// Media planning: how many insertions to buy in each of 2 to 10 media so that the total audience,
// in thousands of impacts, is as large as possible within the budget and the optional minimum and
// maximum insertions of each medium. The integer programme is solved as the course teaches it:
// the simplex method for the linear relaxation, then Gomory's fractional cutting planes worked
// with the dual simplex; everything in exact rationals.

#include "core/NumberText.h"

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

// The message that says the cuts were not enough and how the plan was completed.
std::string completedByBranchAndBoundMessage(int cutLimit);

// A press of "&PROCESAR": the input checks in their order, then the solver. `cutLimit` is the
// number of cuts made before branch and bound completes the plan.
MediaPlanResult solveMediaPlan(const MediaPlanInput& input, int cutLimit = kCutLimit);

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

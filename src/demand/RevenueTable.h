// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Revenue, cost and profit of each observation, from the demand table and the unit price and
// unit variable cost boxes:
//   price as the variable:       revenue = X·Q, cost = c·Q, profit = revenue − cost
//   another instrument (X):      revenue = P·Q, cost = c·Q, profit = revenue − cost − X

#include "demand/DemandModel.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::demand {

struct RevenueFigures {
    double revenue = 0;
    double cost = 0;
    double profit = 0;
};

RevenueFigures revenueOf(bool instrument, double x, double q, double price, double unitCost);

struct RevenueRow {
    // False when the row lacks what its figures need (X and Q for the price; the price box and Q
    // for another instrument) or they overflow: its figures cells are emptied.
    bool complete = false;
    RevenueFigures figures;
};

struct RevenueInput {
    bool instrument = false;
    std::vector<DemandRow> rows;  // rows 1 to n as typed
    std::string priceText;        // P, the unit price box (another instrument only)
    std::string costText;         // c, the unit variable cost box
};

std::vector<RevenueRow> computeRevenueTable(const RevenueInput& input);

// What the revenue graph needs besides the table: a positive unit cost, and for another
// instrument a positive unit price. The refusal names the box to correct.
enum class RevenueBox { Cost, Price };
struct RevenueRefusal {
    std::string message;
    RevenueBox box = RevenueBox::Cost;
};
std::optional<RevenueRefusal> revenueGraphRefusal(const RevenueInput& input);

}  // namespace vendora::demand

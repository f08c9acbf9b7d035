// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport case: origins that hold quantities, destinations that demand them, the unit cost
// of every route, and the allocation of the solution on screen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vendora::transport {

inline constexpr int kMinOrigins = 2;
inline constexpr int kMaxOrigins = 4;
inline constexpr int kMinDestinations = 2;
inline constexpr int kMaxDestinations = 5;

// One route, numbered from 1 as the window shows it ("2:4" is origin 2, destination 4).
struct Cell {
    int origin = 0;
    int destination = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// m × n figures in a table with room for the largest grid; only rows 1..m, columns 1..n count.
using Table = std::array<std::array<double, kMaxDestinations>, kMaxOrigins>;
using CellFlags = std::array<std::array<bool, kMaxDestinations>, kMaxOrigins>;

struct TransportCase {
    int origins = kMaxOrigins;                        // m
    int destinations = kMaxDestinations;              // n
    std::array<double, kMaxOrigins> available{};      // a(i)
    std::array<double, kMaxDestinations> demanded{};  // b(j)
    Table cost{};                                     // c(i, j)
    Table allocation{};                               // x(i, j); a cell is allocated when x > 0
    // Which values have been given at all: an unset value counts as 0 but is saved as an empty
    // line. Costs and quantities are set by their boxes, allocations by the first step.
    std::array<bool, kMaxOrigins> availableSet{};
    std::array<bool, kMaxDestinations> demandedSet{};
    CellFlags costSet{};
    CellFlags allocationSet{};
    int solutionNumber = 0;          // of the solution shown; 0 for a new case
    bool firstSolutionDone = false;  // set once an improvement has been applied

    double& costAt(Cell cell) { return cost[cell.origin - 1][cell.destination - 1]; }
    double costAt(Cell cell) const { return cost[cell.origin - 1][cell.destination - 1]; }
    double& allocationAt(Cell cell) { return allocation[cell.origin - 1][cell.destination - 1]; }
    double allocationAt(Cell cell) const { return allocation[cell.origin - 1][cell.destination - 1]; }

    double totalAvailable() const;
    double totalDemanded() const;
    // Σ c(i, j)·x(i, j) over the m × n grid.
    double totalCost() const;
};

// The totals as the window sums them: the quantities of origins 1..m (destinations 1..n) as
// whole numbers. The total box shows the first; the balance message gives both.
std::int64_t wholeTotalAvailable(const TransportCase& transportCase);
std::int64_t wholeTotalDemanded(const TransportCase& transportCase);

// The case sized afresh for m × n: every quantity, cost and allocation unset, a new case.
TransportCase newCase(int origins, int destinations);

// The 4 × 5 case of the demonstration.
TransportCase demonstrationCase();

// "La cantidad demandada (6000) no coincide con la ofrecida (6500)".
std::string balanceMessage(double totalDemanded, double totalAvailable);

// The balance message when the demand and the availability differ, else nothing.
std::optional<std::string> balanceRefusal(const TransportCase& transportCase);

// The largest whole number a double holds exactly (2^53): quantities, costs and the total cost
// are worked out in doubles, so a case whose figures could pass it would place units wrongly and
// show a cost that is not a number.
inline constexpr double kExactLimit = 9007199254740992.0;

// A case whose total quantity, or largest cost times the total quantity (the most the total cost
// can reach), passes kExactLimit, as a message naming the limit; nothing when the case is within it.
std::optional<std::string> rangeRefusal(const TransportCase& transportCase);

bool validCounts(int origins, int destinations);

// A cost box counts as filled in when its text sorts after two blanks: an empty box, or one of
// one or two blanks, is missing; "0" is a cost.
bool costTextPresent(std::string_view text);

// What keeps "CONTINUAR" from running on the case: a quantity that is not greater than 0 or a
// cost never given, as a message naming the first one; nothing when the case is complete.
std::optional<std::string> completenessRefusal(const TransportCase& transportCase);

}  // namespace vendora::transport

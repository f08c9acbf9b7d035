// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Calcular.h"

#include "transport/StartingSolution.h"
#include "transport/SteppingStone.h"

#include <algorithm>
#include <cmath>

namespace vendora::transport {
namespace {

double tolerance(double scale) {
    return 1e-9 * std::max(1.0, scale);
}

// True while the allocation still carries exactly the case's quantities: a quantity edited after
// the first step would otherwise leave the steps optimising a case no longer on screen.
bool meetsQuantities(const TransportCase& c) {
    const double tol = tolerance(c.totalAvailable());
    for (int i = 0; i < c.origins; ++i) {
        double sent = 0;
        for (int j = 0; j < c.destinations; ++j) {
            if (c.allocation[i][j] < 0) return false;
            sent += c.allocation[i][j];
        }
        if (std::fabs(sent - c.available[i]) > tol) return false;
    }
    for (int j = 0; j < c.destinations; ++j) {
        double received = 0;
        for (int i = 0; i < c.origins; ++i) received += c.allocation[i][j];
        if (std::fabs(received - c.demanded[j]) > tol) return false;
    }
    return true;
}

bool allocated(const TransportCase& c, int i, int j) {
    return c.allocation[i][j] > 0;
}

// The empty corners through which the rectangle scan prices the empty cells of a degenerate
// solution: for an empty cell (i, j), the last rectangle (i, j), (i, l), (k, l), (k, j) whose
// three other corners are allocated prices it; failing one, the first rectangle with (i, l) and
// (k, j) allocated, whose empty corner (k, l) stands as an allocated cell of zero units. These
// corners, in the order the scan meets them, complete the basis first, so that the indices and
// loops a student works out by rectangles are the ones shown wherever they hold.
std::vector<Cell> zeroUnitCorners(const TransportCase& c) {
    std::vector<Cell> corners;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) {
            if (allocated(c, i, j)) continue;
            bool recorded = false, throughEmptyCorner = false;
            Cell corner;
            for (int k = 0; k < c.origins; ++k)
                for (int l = 0; l < c.destinations; ++l) {
                    if (k == i || l == j || !allocated(c, i, l) || !allocated(c, k, j)) continue;
                    if (allocated(c, k, l)) {
                        recorded = true;
                        throughEmptyCorner = false;
                        corner = {k + 1, l + 1};
                    } else if (!recorded) {
                        recorded = true;
                        throughEmptyCorner = true;
                        corner = {k + 1, l + 1};
                    }
                }
            if (throughEmptyCorner) corners.push_back(corner);
        }
    return corners;
}

int countAllocated(const TransportCase& c) {
    int count = 0;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) count += allocated(c, i, j) ? 1 : 0;
    return count;
}

// The most negative index enters; of equal ones, the last in row-major order. Indices within the
// rounding tolerance of each other count as equal, as they are on paper.
std::optional<Cell> mostImproving(const TransportCase& c, const Table& indices, double tol) {
    std::optional<Cell> entering;
    double minimum = -tol;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (indices[i][j] < minimum + (entering ? tol : 0.0)) {
                minimum = std::min(minimum, indices[i][j]);
                entering = Cell{i + 1, j + 1};
            }
    return entering;
}

// The first improving cell in row-major order: with the leaving cell also taken first in that
// order, this choice (Bland's rule) can never return to a basis it has left, so a run of moves
// of zero units always ends.
std::optional<Cell> firstImproving(const TransportCase& c, const Table& indices, double tol) {
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (indices[i][j] < -tol) return Cell{i + 1, j + 1};
    return std::nullopt;
}

bool rowMajorBefore(Cell a, Cell b) {
    return a.origin != b.origin ? a.origin < b.origin : a.destination < b.destination;
}

double maxAbsCost(const TransportCase& c) {
    double largest = 0;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) largest = std::max(largest, std::fabs(c.cost[i][j]));
    return largest;
}

// The units a move around the loop can carry: the least on its giving cells.
double loopTheta(const TransportCase& c, const std::vector<Cell>& loop) {
    double theta = c.allocationAt(loop.at(1));
    for (std::size_t t = 3; t < loop.size(); t += 2) theta = std::min(theta, c.allocationAt(loop[t]));
    return theta;
}

void priceEmptyCells(const TransportCase& c, const CellFlags& basis, double tol, StepResult& result) {
    result.basis = basis;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) {
            if (basis[i][j]) continue;
            PricedCell priced{{i + 1, j + 1}, result.indices[i][j], loopThrough(c, basis, {i + 1, j + 1}), 0};
            priced.theta = loopTheta(c, priced.loop);
            priced.zeroIndex = std::fabs(priced.index) <= tol;
            result.priced.push_back(std::move(priced));
        }
}

}  // namespace

std::string solutionHeading(int solutionNumber) {
    return "Solución nº " + std::to_string(solutionNumber) + " COSTE TOTAL:";
}

std::string allocationCaption(double units, const core::NumberSeparators& separators) {
    return units > 0 ? core::plainNumber(units, separators) : std::string();
}

std::string improvementMessage(double theta, Cell entering, const core::NumberSeparators& separators) {
    return "Mejora posible: pasar " + core::plainNumber(theta, separators) + " unidades por la casilla " +
           std::to_string(entering.origin) + ":" + std::to_string(entering.destination);
}

StepResult Calcular(TransportCase& c, const core::NumberSeparators& separators, StartMethod start) {
    StepResult result;
    // The range first: beyond it the sums the balance compares are no longer exact.
    std::optional<std::string> refusal = rangeRefusal(c);
    if (!refusal) refusal = balanceRefusal(c);
    if (refusal) {
        result.refusal = std::move(refusal);
        return result;
    }
    if (!c.firstSolutionDone || !meetsQuantities(c)) {
        c.firstSolutionDone = false;
        result.placements = startingSolution(c, start);
        result.startedFrom = start;
    }

    result.solutionNumber = ++c.solutionNumber;
    result.heading = solutionHeading(result.solutionNumber);
    result.allocation = c.allocation;
    result.cost = c.totalCost();

    const bool degenerate = countAllocated(c) < c.origins + c.destinations - 1;
    CellFlags basis = completeBasis(c, degenerate ? zeroUnitCorners(c) : std::vector<Cell>{});
    const double tol = tolerance(maxAbsCost(c));

    // A loop whose giving cells include a zero-unit basic cell moves nothing: such a cell leaves
    // the basis in exchange for the entering one and the cells are priced again, until a loop
    // moves units or no cell improves. The solution does not change meanwhile.
    for (bool zeroMoveMade = false;;) {
        result.indices = improvementIndices(c, basis);
        result.basis = basis;
        const std::optional<Cell> entering =
            zeroMoveMade ? firstImproving(c, result.indices, tol) : mostImproving(c, result.indices, tol);
        if (!entering) {
            priceEmptyCells(c, basis, tol, result);
            result.optimal = true;
            result.message = kOptimalMessage;
            return result;
        }
        const std::vector<Cell> loop = loopThrough(c, basis, *entering);
        const double theta = loopTheta(c, loop);
        if (theta > 0) {
            priceEmptyCells(c, basis, tol, result);
            result.enteredFirstImproving = zeroMoveMade;
            const double index = result.indices[entering->origin - 1][entering->destination - 1];
            if (!zeroMoveMade)
                for (const PricedCell& other : result.priced)
                    if (!(other.cell == *entering) && std::fabs(other.index - index) <= tol)
                        result.tiedEntering.push_back(other.cell);
            for (std::size_t t = 1; t < loop.size(); t += 2)
                if (c.allocationAt(loop[t]) == theta) result.leaving.push_back(loop[t]);
            for (std::size_t t = 0; t < loop.size(); ++t) c.allocationAt(loop[t]) += t % 2 == 0 ? theta : -theta;
            result.entering = entering;
            result.theta = theta;
            result.loop = loop;
            result.movedCost = c.totalCost();
            result.message = improvementMessage(theta, *entering, separators);
            c.firstSolutionDone = true;
            return result;
        }
        std::optional<Cell> leaving;
        for (std::size_t t = 1; t < loop.size(); t += 2)
            if (c.allocationAt(loop[t]) == 0 && (!leaving || rowMajorBefore(loop[t], *leaving))) leaving = loop[t];
        result.zeroMoves.push_back(
            {*entering, result.indices[entering->origin - 1][entering->destination - 1], zeroMoveMade, loop, *leaving});
        basis[leaving->origin - 1][leaving->destination - 1] = false;
        basis[entering->origin - 1][entering->destination - 1] = true;
        zeroMoveMade = true;
    }
}

}  // namespace vendora::transport

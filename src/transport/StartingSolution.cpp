// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/StartingSolution.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vendora::transport {
namespace {

// What is still to be sent from each origin and to each destination, and which lines are closed.
struct OpenLines {
    std::vector<double> supply;
    std::vector<double> demand;
    std::vector<bool> rowOpen;
    std::vector<bool> columnOpen;

    explicit OpenLines(const TransportCase& c)
        : supply(c.available.begin(), c.available.begin() + c.origins),
          demand(c.demanded.begin(), c.demanded.begin() + c.destinations),
          rowOpen(std::size_t(c.origins), true),
          columnOpen(std::size_t(c.destinations), true) {}

    int openRows() const { return int(std::count(rowOpen.begin(), rowOpen.end(), true)); }
    int openColumns() const { return int(std::count(columnOpen.begin(), columnOpen.end(), true)); }

    // Sends what the cell can carry and closes its row or, when the row still has units, its
    // column. When both are exhausted together only the row closes: the column then takes a
    // route of zero units later, as the textbooks do, so each step closes exactly one line.
    void send(TransportCase& c, int i, int j, std::vector<StartPlacement>& placed, StartPlacement how = {}) {
        const double units = std::min(supply[std::size_t(i)], demand[std::size_t(j)]);
        c.allocation[i][j] += units;
        if (units > 0) {
            how.cell = {i + 1, j + 1};
            how.units = units;
            how.supplyLeft = supply[std::size_t(i)];
            how.demandLeft = demand[std::size_t(j)];
            placed.push_back(std::move(how));
        }
        supply[std::size_t(i)] -= units;
        demand[std::size_t(j)] -= units;
        if (supply[std::size_t(i)] <= 0 && openRows() > 1)
            rowOpen[std::size_t(i)] = false;
        else if (demand[std::size_t(j)] <= 0 && openColumns() > 1)
            columnOpen[std::size_t(j)] = false;
        else
            rowOpen[std::size_t(i)] = columnOpen[std::size_t(j)] = false;  // the last route
    }
    bool open(int i, int j) const { return rowOpen[std::size_t(i)] && columnOpen[std::size_t(j)]; }
};

void clearAllocation(TransportCase& c) {
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) {
            c.allocation[i][j] = 0;
            c.allocationSet[i][j] = true;
        }
}

void northWestCorner(TransportCase& c, std::vector<StartPlacement>& placed) {
    // Row by row, each cell takes what is still open in its column, up to what is left in its row.
    for (int i = 0; i < c.origins; ++i) {
        double remainder = c.available[i];
        for (int j = 0; j < c.destinations; ++j) {
            double open = c.demanded[j];
            for (int k = 0; k < i; ++k) open -= c.allocation[k][j];
            c.allocation[i][j] = remainder > open ? open : remainder;
            if (c.allocation[i][j] > 0) {
                StartPlacement how;
                how.cell = {i + 1, j + 1};
                how.units = c.allocation[i][j];
                how.supplyLeft = remainder;
                how.demandLeft = open;
                placed.push_back(how);
            }
            remainder -= c.allocation[i][j];
        }
    }
}

// The cheapest open cell, the first in row-major order on ties; with `row`/`column` the search
// keeps to that line.
std::pair<int, int> cheapestOpen(const TransportCase& c, const OpenLines& lines, int row = -1, int column = -1) {
    std::pair<int, int> best{-1, -1};
    double lowest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) {
            if (!lines.open(i, j) || (row >= 0 && i != row) || (column >= 0 && j != column)) continue;
            if (best.first < 0 || c.cost[i][j] < lowest) {
                lowest = c.cost[i][j];
                best = {i, j};
            }
        }
    return best;
}

void leastCost(TransportCase& c, std::vector<StartPlacement>& placed) {
    OpenLines lines(c);
    while (lines.openRows() > 0 && lines.openColumns() > 0) {
        const auto [i, j] = cheapestOpen(c, lines);
        StartPlacement how;
        for (int k = 0; k < c.origins; ++k)
            for (int l = 0; l < c.destinations; ++l)
                if ((k != i || l != j) && lines.open(k, l) && lines.supply[std::size_t(k)] > 0 &&
                    lines.demand[std::size_t(l)] > 0 && c.cost[k][l] == c.cost[i][j])
                    how.tiedWith.push_back({k + 1, l + 1});
        lines.send(c, i, j, placed, std::move(how));
    }
}

// The difference between the two lowest costs of the open cells of a line; a line with one open
// cell has no alternative, and its penalty is that cell's cost.
double penalty(const std::vector<double>& costs) {
    if (costs.size() == 1) return costs[0];
    std::vector<double> sorted = costs;
    std::partial_sort(sorted.begin(), sorted.begin() + 2, sorted.end());
    return sorted[1] - sorted[0];
}

void vogel(TransportCase& c, std::vector<StartPlacement>& placed) {
    OpenLines lines(c);
    while (lines.openRows() > 0 && lines.openColumns() > 0) {
        // Once a single row or column is left, its cells are all determined: fill them cheapest first.
        if (lines.openRows() == 1 || lines.openColumns() == 1) {
            const auto [i, j] = cheapestOpen(c, lines);
            lines.send(c, i, j, placed);
            continue;
        }
        StartPlacement how;
        // The largest penalty, rows before columns and the lowest number on ties.
        double largest = -std::numeric_limits<double>::infinity();
        int row = -1, column = -1;
        for (int i = 0; i < c.origins; ++i) {
            if (!lines.rowOpen[std::size_t(i)]) continue;
            std::vector<double> costs;
            for (int j = 0; j < c.destinations; ++j)
                if (lines.columnOpen[std::size_t(j)]) costs.push_back(c.cost[i][j]);
            const double p = penalty(costs);
            how.penalties.push_back({true, i + 1, p, costs.size() == 1});
            if (p > largest) {
                largest = p;
                row = i;
                column = -1;
                how.chosenLine = how.penalties.back();
            }
        }
        for (int j = 0; j < c.destinations; ++j) {
            if (!lines.columnOpen[std::size_t(j)]) continue;
            std::vector<double> costs;
            for (int i = 0; i < c.origins; ++i)
                if (lines.rowOpen[std::size_t(i)]) costs.push_back(c.cost[i][j]);
            const double p = penalty(costs);
            how.penalties.push_back({false, j + 1, p, costs.size() == 1});
            if (p > largest) {
                largest = p;
                row = -1;
                column = j;
                how.chosenLine = how.penalties.back();
            }
        }
        const auto [i, j] = cheapestOpen(c, lines, row, column);
        lines.send(c, i, j, placed, std::move(how));
    }
}

}  // namespace

std::vector<StartPlacement> startingSolution(TransportCase& c, StartMethod method) {
    clearAllocation(c);
    std::vector<StartPlacement> placed;
    switch (method) {
    case StartMethod::NorthWest: northWestCorner(c, placed); break;
    case StartMethod::LeastCost: leastCost(c, placed); break;
    case StartMethod::Vogel: vogel(c, placed); break;
    }
    return placed;
}

std::string startMethodName(StartMethod method) {
    switch (method) {
    case StartMethod::NorthWest: return "Esquina noroeste";
    case StartMethod::LeastCost: return "Coste mínimo";
    case StartMethod::Vogel: return "Aproximación de Vogel";
    }
    return {};
}

std::optional<StartMethod> startMethodFromOption(std::string_view option) {
    if (option == "nw") return StartMethod::NorthWest;
    if (option == "mincost") return StartMethod::LeastCost;
    if (option == "vogel") return StartMethod::Vogel;
    return std::nullopt;
}

}  // namespace vendora::transport

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stepping-stone method on a basis of m + n − 1 cells. The cells of a basis join the m origins
// and the n destinations into one tree: every basic cell is an edge between its origin and its
// destination. An allocated cell is always basic; a degenerate solution (fewer allocated cells)
// is completed with basic cells of zero units. On such a basis every empty cell has exactly one
// loop, and its improvement index, the cost change per unit moved around that loop, is
// d(i, j) = c(i, j) − u(i) − v(j) with the potentials u(i) + v(j) = c(i, j) of the basic cells.

#include "transport/TransportCase.h"

#include <array>
#include <vector>

namespace vendora::transport {

// The basis of the current solution: its allocated cells, then the `preferred` empty cells and
// then the other empty cells in row-major order, each taken when it joins two parts of the tree
// not yet joined, until the tree has m + n − 1 cells. The allocated cells must form no loop, as
// every solution of the north-west corner rule and of a move along a loop does.
CellFlags completeBasis(const TransportCase& transportCase, const std::vector<Cell>& preferred);

// The improvement index of every cell on the basis; 0 for basic cells.
Table improvementIndices(const TransportCase& transportCase, const CellFlags& basis);

// The loop of an empty cell E through the basis: E first, then the basic cell of E's column, and
// so on, alternating columns and rows, back to E's row. Odd positions receive units, even ones give.
std::vector<Cell> loopThrough(const TransportCase& transportCase, const CellFlags& basis, Cell entering);

}  // namespace vendora::transport

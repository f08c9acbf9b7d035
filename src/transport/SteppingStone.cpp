// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/SteppingStone.h"

#include <numeric>
#include <optional>

namespace vendora::transport {
namespace {

// Nodes of the tree: origins 0..m−1, then destinations m..m+n−1.
class Components {
public:
    // Union-find: every node starts as its own root.
    explicit Components(int nodes) : parent_(static_cast<std::size_t>(nodes)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int find(int node) {
        while (parent_[node] != node) node = parent_[node] = parent_[parent_[node]];
        return node;
    }
    // False when the two were joined already (the edge would close a loop).
    bool join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) return false;
        // The root of a is hung under the root of b, with no ranking by size.
        parent_[a] = b;
        return true;
    }

private:
    std::vector<int> parent_;
};

}  // namespace

CellFlags completeBasis(const TransportCase& transportCase, const std::vector<Cell>& preferred) {
    const int m = transportCase.origins, n = transportCase.destinations;
    // All cells start non-basic.
    CellFlags basis{};
    Components components(m + n);
    int size = 0;
    const auto take = [&](int i, int j) {
        // A cell is taken only while the tree has fewer than m + n − 1 cells, only if it is not
        // already basic (a preferred cell may repeat an allocated one), and only if its origin
        // node i and destination node m + j lie in different parts. With m = 3 and n = 4 that is
        // at most 6 cells.
        if (size < m + n - 1 && !basis[i][j] && components.join(i, m + j)) {
            basis[i][j] = true;
            ++size;
        }
    };
    // Allocated cells go first, so each of them becomes basic as long as they form no loop.
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (transportCase.allocation[i][j] > 0) take(i, j);
    // Preferred cells are 1-based and are converted to grid indices here.
    for (const Cell& cell : preferred) take(cell.origin - 1, cell.destination - 1);
    // Every origin can reach every destination in the full grid, so this row-major sweep always
    // completes the tree to m + n − 1 cells.
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) take(i, j);
    return basis;
}

Table improvementIndices(const TransportCase& transportCase, const CellFlags& basis) {
    const int m = transportCase.origins, n = transportCase.destinations;
    // u(i) for origins and v(j) for destinations, spread from u(1) = 0 along the tree.
    std::array<std::optional<double>, kMaxOrigins> u;
    std::array<std::optional<double>, kMaxDestinations> v;
    // u(1) = 0 fixes the one free constant of the potentials.
    u[0] = 0;
    // Each pass sets the missing potential of every basic cell with exactly one side known. It
    // repeats until a pass finds nothing new, since cells found late can unlock earlier rows.
    for (bool spread = true; spread;) {
        spread = false;
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j) {
                if (!basis[i][j] || u[i].has_value() == v[j].has_value()) continue;
                if (u[i])
                    v[j] = transportCase.cost[i][j] - *u[i];
                else
                    u[i] = transportCase.cost[i][j] - *v[j];
                spread = true;
            }
    }
    Table indices{};
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (!basis[i][j]) indices[i][j] = transportCase.cost[i][j] - u[i].value_or(0) - v[j].value_or(0);
    return indices;
}

std::vector<Cell> loopThrough(const TransportCase& transportCase, const CellFlags& basis, Cell entering) {
    const int m = transportCase.origins, n = transportCase.destinations;
    const int p = entering.origin - 1, q = entering.destination - 1;
    // Search the tree from E's destination for E's origin, remembering how each node was reached.
    std::vector<int> reachedFrom(static_cast<std::size_t>(m + n), -1);
    std::vector<int> queue{m + q};
    // The root is marked as reached from itself, which is also where the walk back below stops.
    reachedFrom[m + q] = m + q;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int node = queue[next];
        for (int other = 0; other < m + n; ++other) {
            // Edges join only an origin to a destination, so pairs on the same side, and nodes
            // already reached, are skipped.
            if (reachedFrom[other] != -1 || (node < m) == (other < m)) continue;
            // i is whichever of the two nodes is the origin, and j is the other node less m.
            const int i = node < m ? node : other, j = (node < m ? other : node) - m;
            if (!basis[i][j]) continue;
            reachedFrom[other] = node;
            queue.push_back(other);
        }
    }
    std::vector<Cell> loop{entering};
    // When E's origin cannot be reached, the loop is E alone.
    if (reachedFrom[p] == -1) return loop;
    // The path from E's origin back to E's destination, read in reverse, is the loop after E.
    std::vector<Cell> path;
    // Each hop from a node to the node it was reached from is one basic cell of the path from p
    // back to m + q.
    for (int node = p; node != m + q; node = reachedFrom[node]) {
        const int from = reachedFrom[node];
        const int i = node < m ? node : from, j = (node < m ? from : node) - m;
        path.push_back({i + 1, j + 1});
    }
    // Reversed, the path begins with the cell touching E's column and ends with the cell in E's
    // row, giving the column/row alternation the signs rely on.
    loop.insert(loop.end(), path.rbegin(), path.rend());
    return loop;
}

}  // namespace vendora::transport

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediaplan/BranchAndBound.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace vendora::mediaplan {
namespace {

struct Item {
    std::size_t medium = 0;
    Whole audience;  // scaled to a whole number
    Whole cost;
    std::optional<Whole> room;  // insertions above the minimum; none: no maximum
};

class Search {
public:
    // `nodeLimit`: the branches it may explore before it gives up (-1: no limit but the control's).
    Search(std::vector<Item> items, Whole budget, SolveControl& control, long long nodeLimit = -1)
        : items_(std::move(items)), taken_(items_.size()), control_(control), nodeLimit_(nodeLimit) {
        bestTaken_ = taken_;
        // The greedy plan is the first best: the branch of most insertions at every level.
        Whole left = budget;
        for (std::size_t k = 0; k < items_.size(); ++k) {
            bestTaken_[k] = most(k, left);
            left -= bestTaken_[k] * items_[k].cost;
            best_ += bestTaken_[k] * items_[k].audience;
        }
        search(0, budget, 0);
    }

    const std::vector<Whole>& taken() const { return bestTaken_; }
    const std::vector<Item>& items() const { return items_; }
    bool complete() const { return !control_.stopped() && !limited_; }
    long long nodes() const { return nodes_; }

private:
    Whole most(std::size_t k, const Whole& left) const {
        Whole n = left / items_[k].cost;
        if (items_[k].room && *items_[k].room < n) n = *items_[k].room;
        return n;
    }

    // ⌊the relaxation's optimum⌋ over the items from k on, with `left` euros.
    Whole bound(std::size_t k, Whole left) const {
        Whole total = 0;
        for (; k < items_.size(); ++k) {
            const Item& item = items_[k];
            const Whole n = most(k, left);
            total += n * item.audience;
            left -= n * item.cost;
            if (!item.room || n < *item.room) {
                // The fractional medium: what is left buys left/cost of an insertion.
                total += Whole(left * item.audience / item.cost);
                break;
            }
        }
        return total;
    }

    void search(std::size_t k, const Whole& left, const Whole& value) {
        ++nodes_;
        if (nodeLimit_ >= 0 && nodes_ > nodeLimit_) limited_ = true;
        if (limited_ || control_.stopNow()) return;
        if (k == items_.size()) {
            if (value > best_) {
                best_ = value;
                bestTaken_ = taken_;
            }
            return;
        }
        // Fewer insertions of the best medium left never raise the bound: stop at the first
        // count whose branch cannot win.
        for (Whole n = most(k, left); n >= 0; --n) {
            const Whole rest = left - n * items_[k].cost;
            const Whole reached = value + n * items_[k].audience;
            if (reached + bound(k + 1, rest) <= best_ || control_.stopped() || limited_) break;
            taken_[k] = n;
            search(k + 1, rest, reached);
        }
        taken_[k] = 0;
    }

    std::vector<Item> items_;
    std::vector<Whole> taken_;
    std::vector<Whole> bestTaken_;
    Whole best_ = 0;
    SolveControl& control_;
    long long nodes_ = 0;
    long long nodeLimit_ = -1;
    bool limited_ = false;
};

// A plan of a budget that is a small number of cost units is settled exactly by dynamic
// programming over the budget, in time and memory bounded by the budget: where every medium
// gives the same audience per euro (a subset sum) no linear bound prunes the search, which then
// runs out of time short of the optimum. Each medium's insertions are split into 1, 2, 4, ...
// so that every count up to its most is a sum of pieces, each piece taken at most once; the
// pieces taken are kept as bits to read the plan back. Nothing when the budget is too large in
// cost units (after dividing every cost by their greatest common divisor) or the audiences too
// large for 64 bits: the search then works alone.
constexpr long long kBranchesBeforeDynamic = 200'000;
constexpr std::size_t kMaxDynamicUnits = 4'000'000;    // the budget in cost units: 32 MB of figures
constexpr std::size_t kMaxDynamicCells = 250'000'000;  // pieces × budget units: 31 MB of bits, well under 1 s

std::optional<std::vector<Whole>> dynamicProgramming(const std::vector<Item>& items, const Whole& budget) {
    if (items.empty() || budget < 0) return std::nullopt;
    Whole unit = 0;
    for (const Item& item : items) mpz_gcd(unit.get_mpz_t(), unit.get_mpz_t(), item.cost.get_mpz_t());
    if (unit <= 0) return std::nullopt;
    const Whole units = budget / unit;
    if (!units.fits_ulong_p() || units.get_ui() > kMaxDynamicUnits) return std::nullopt;
    const std::size_t capacity = units.get_ui();

    struct Piece {
        std::size_t item;
        std::size_t weight;  // in cost units
        std::int64_t value;
        long count;
    };
    std::vector<Piece> pieces;
    Whole valueBound = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        if (item.audience < 0) return std::nullopt;
        const Whole cost = item.cost / unit;
        Whole most = units / cost;
        if (item.room && *item.room < most) most = *item.room;
        valueBound += most * item.audience;
        if (!valueBound.fits_slong_p() || valueBound > Whole(std::int64_t{1} << 62)) return std::nullopt;
        long left = most.get_si();
        for (long count = 1; left > 0; count *= 2) {
            const long taken = std::min(count, left);
            const Whole weight = cost * taken;
            pieces.push_back({k, static_cast<std::size_t>(weight.get_ui()), Whole(item.audience * taken).get_si(), taken});
            left -= taken;
        }
    }
    const std::size_t words = capacity / 64 + 1;
    if (pieces.size() * (capacity + 1) > kMaxDynamicCells) return std::nullopt;

    // best[w]: the most audience spending at most w units; taken: piece p used at capacity w.
    std::vector<std::int64_t> best(capacity + 1, 0);
    std::vector<std::uint64_t> taken(pieces.size() * words, 0);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[p];
        std::uint64_t* bits = taken.data() + p * words;
        for (std::size_t w = capacity; w >= piece.weight; --w) {
            const std::int64_t with = best[w - piece.weight] + piece.value;
            if (with > best[w]) {
                best[w] = with;
                bits[w / 64] |= std::uint64_t{1} << (w % 64);
            }
            if (w == piece.weight) break;
        }
    }
    std::vector<Whole> plan(items.size(), 0);
    std::size_t w = capacity;
    for (std::size_t p = pieces.size(); p-- > 0;) {
        if (taken[p * words + w / 64] >> (w % 64) & 1) {
            plan[pieces[p].item] += pieces[p].count;
            w -= pieces[p].weight;
        }
    }
    return plan;
}

}  // namespace

std::optional<BranchAndBoundResult> branchAndBound(const IntegerProgram& program, SolveControl& control) {
    const std::size_t n = program.media();
    Whole scale = 1;
    for (const Rational& a : program.audience) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), a.get_den_mpz_t());

    // The minimums are bought first; the search places what the budget has left.
    Whole left = program.budget;
    std::vector<Item> items;
    for (std::size_t i = 0; i < n; ++i) {
        left -= program.cost[i] * program.lower[i];
        Item item{i, Rational(program.audience[i] * scale).get_num(), program.cost[i], std::nullopt};
        if (program.upper[i]) {
            item.room = *program.upper[i] - program.lower[i];
            if (*item.room < 0) return std::nullopt;
        }
        items.push_back(std::move(item));
    }
    if (left < 0) return std::nullopt;
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.audience * b.cost > b.audience * a.cost; });

    BranchAndBoundResult result;
    result.plan = program.lower;
    for (const Item& item : items) result.order.push_back(item.medium);
    // The search settles most plans in a few branches. When it has not within its first
    // kBranchesBeforeDynamic and the budget is small enough, dynamic programming settles it exactly.
    const Search quick(items, left, control, kBranchesBeforeDynamic);
    if (!quick.complete() && !control.stopped()) {
        if (const std::optional<std::vector<Whole>> exact = dynamicProgramming(items, left)) {
            for (std::size_t k = 0; k < n; ++k) result.plan[items[k].medium] += (*exact)[k];
            result.nodes = quick.nodes();
            result.dynamicProgramming = true;
            return result;
        }
    }
    const Search search = quick.complete() ? quick : Search(std::move(items), left, control);
    for (std::size_t k = 0; k < n; ++k) result.plan[search.items()[k].medium] += search.taken()[k];
    result.proven = search.complete();
    result.nodes = search.nodes();
    return result;
}

}  // namespace vendora::mediaplan

#include "mediaplan/BranchAndBound.h"

#include <algorithm>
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
    Search(std::vector<Item> items, Whole budget, SolveControl& control)
        : items_(std::move(items)), taken_(items_.size()), control_(control) {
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
    bool complete() const { return !control_.stopped(); }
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
        if (control_.stopNow()) return;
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
            if (reached + bound(k + 1, rest) <= best_ || control_.stopped()) break;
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
};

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

    const Search search(std::move(items), left, control);
    BranchAndBoundResult result;
    result.plan = program.lower;
    for (std::size_t k = 0; k < n; ++k) result.plan[search.items()[k].medium] += search.taken()[k];
    result.proven = search.complete();
    result.nodes = search.nodes();
    for (const Item& item : search.items()) result.order.push_back(item.medium);
    return result;
}

}  // namespace vendora::mediaplan

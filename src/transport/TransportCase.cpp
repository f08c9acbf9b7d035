// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/TransportCase.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vendora::transport {

// Sums only the first `origins` entries; entries beyond the count in use are ignored, as in the
// next two totals.
double TransportCase::totalAvailable() const {
    double total = 0;
    for (int i = 0; i < origins; ++i) total += available[i];
    return total;
}

double TransportCase::totalDemanded() const {
    double total = 0;
    for (int j = 0; j < destinations; ++j) total += demanded[j];
    return total;
}

// Cost of the allocation now held: each cell's unit cost times its allocated quantity, summed over
// the origins × destinations cells in use.
double TransportCase::totalCost() const {
    double total = 0;
    for (int i = 0; i < origins; ++i)
        for (int j = 0; j < destinations; ++j) total += cost[i][j] * allocation[i][j];
    return total;
}

namespace {

// Quantities come from files and boxes as any double: their whole sum stops at the ends of the
// 64-bit range instead of overflowing.
std::int64_t saturatingSum(std::int64_t total, double value) {
    std::int64_t sum = 0;
    const std::int64_t whole = core::roundHalfEven(value);
    // `__builtin_add_overflow` returns true when the exact sum does not fit. Adding `whole` can
    // only pass the upper end when `whole` is positive and the lower end when it is negative, so
    // its sign picks which end to return.
    if (!__builtin_add_overflow(total, whole, &sum)) return sum;
    return whole > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::int64_t wholeTotalAvailable(const TransportCase& c) {
    std::int64_t total = 0;
    for (int i = 0; i < c.origins; ++i) total = saturatingSum(total, c.available[i]);
    return total;
}

std::int64_t wholeTotalDemanded(const TransportCase& c) {
    std::int64_t total = 0;
    for (int j = 0; j < c.destinations; ++j) total = saturatingSum(total, c.demanded[j]);
    return total;
}

// Both bounds are inclusive on each count.
bool validCounts(int origins, int destinations) {
    return origins >= kMinOrigins && origins <= kMaxOrigins && destinations >= kMinDestinations &&
           destinations <= kMaxDestinations;
}

// Every field other than the two counts keeps its default from `TransportCase`.
TransportCase newCase(int origins, int destinations) {
    TransportCase fresh;
    fresh.origins = origins;
    fresh.destinations = destinations;
    return fresh;
}

TransportCase demonstrationCase() {
    // The demonstration is balanced: available 1000+2000+1500+2000 = 6500 and demanded
    // 1600+800+1300+1800+1000 = 6500.
    TransportCase demo = newCase(4, 5);
    demo.available = {1000, 2000, 1500, 2000};
    demo.demanded = {1600, 800, 1300, 1800, 1000};
    demo.cost = {{{3, 4, 5, 2, 3}, {1, 6, 4, 3, 4}, {2, 4, 2, 5, 6}, {3, 2, 5, 1, 4}}};
    // The flags are filled to their full array length, not just the 4 origins and 5 destinations
    // in use.
    demo.availableSet.fill(true);
    demo.demandedSet.fill(true);
    for (auto& row : demo.costSet) row.fill(true);
    return demo;
}

std::string balanceMessage(double totalDemanded, double totalAvailable) {
    const core::NumberSeparators plain = core::NumberSeparators::c();
    return "La cantidad demandada (" + core::plainNumber(totalDemanded, plain) + ") no coincide con la ofrecida (" +
           core::plainNumber(totalAvailable, plain) + ")";
}

std::optional<std::string> balanceRefusal(const TransportCase& transportCase) {
    const double available = transportCase.totalAvailable();
    const double demanded = transportCase.totalDemanded();
    // Quantities read from a file may hold decimals, whose sums differ in the last bits.
    const double tolerance = 1e-9 * std::max({1.0, std::fabs(available), std::fabs(demanded)});
    // If either total is NaN, the comparison is false and the case is refused.
    if (std::fabs(available - demanded) <= tolerance) return std::nullopt;
    return balanceMessage(demanded, available);
}

std::optional<std::string> rangeRefusal(const TransportCase& c) {
    double largestCost = 0;
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j) largestCost = std::max(largestCost, std::fabs(c.cost[i][j]));
    const double quantity = std::max(c.totalAvailable(), c.totalDemanded());
    // Written so that an infinite or NaN figure is refused too.
    if (quantity <= kExactLimit && largestCost * quantity <= kExactLimit) return std::nullopt;
    return "Las cantidades o los costes son demasiado grandes: el coste total podría pasar de " +
           std::to_string(static_cast<long long>(kExactLimit)) +
           ", el mayor número entero que se calcula sin redondeo";
}

bool costTextPresent(std::string_view text) {
    // This is a byte-wise comparison with two spaces. Text whose first character sorts above a
    // space, such as "5", counts as present. Text made only of spaces counts only when it has more
    // than two.
    return text > std::string_view("  ");
}

std::optional<std::string> completenessRefusal(const TransportCase& c) {
    // Checks run in order: supplies first, then demands, then costs. The first failure is
    // returned, numbered from 1. Written as `!(x > 0)` so that NaN is refused as well.
    for (int i = 0; i < c.origins; ++i)
        if (!(c.available[i] > 0))
            return "La cantidad disponible en el origen " + std::to_string(i + 1) + " debe ser mayor que 0";
    for (int j = 0; j < c.destinations; ++j)
        if (!(c.demanded[j] > 0))
            return "La cantidad demandada por el destino " + std::to_string(j + 1) + " debe ser mayor que 0";
    // Only the set flag is checked here, so a cost of 0 that was entered passes.
    for (int i = 0; i < c.origins; ++i)
        for (int j = 0; j < c.destinations; ++j)
            if (!c.costSet[i][j])
                return "Falta el coste de la casilla " + std::to_string(i + 1) + ":" + std::to_string(j + 1);
    return std::nullopt;
}

}  // namespace vendora::transport

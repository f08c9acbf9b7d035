// SPDX-License-Identifier: GPL-3.0-or-later
#include "demand/RevenueTable.h"

#include <gtest/gtest.h>

namespace vendora::demand {
namespace {

// The text of one row (X, Q), the price and unit-cost boxes, and the expected completeness and
// figures.
struct Case {
    const char* name;
    bool instrument;
    DemandRow row;
    const char* price;
    const char* cost;
    bool complete;
    double revenue, costs, profit;
};

// For price as the variable, revenue = X·Q and profit = revenue − cost; for an instrument, revenue
// = P·Q and profit = revenue − cost − X, so P = 20, Q = 5, cost 2 and X = 100 give 100 − 10 − 100
// = −10. Rows without figures still carry the partial values listed.
TEST(RevenueTable, FiguresOfEachRow) {
    const Case cases[] = {
        {"price: revenue X·Q, profit revenue − cost", false, {"10", "5"}, "", "2", true, 50, 10, 40},
        {"price: the price box plays no part", false, {"10", "5"}, "99", "2", true, 50, 10, 40},
        {"instrument: revenue P·Q, profit less X", true, {"100", "5"}, "20", "2", true, 100, 10, -10},
        {"empty cost box counts as 0", false, {"3", "4"}, "", "", true, 12, 0, 12},
        {"price: an empty X leaves the row without figures", false, {"", "5"}, "", "2", false, 0, 10, -10},
        {"instrument: an empty price box leaves it without figures", true, {"7", "5"}, "", "2", false, 0, 10, -17},
        {"instrument: an empty X still has figures", true, {"", "5"}, "20", "2", true, 100, 10, 90},
        {"an empty Q leaves it without figures", true, {"7", " "}, "20", "2", false, 0, 0, -7},
    };
    for (const Case& c : cases) {
        // The brace fields, in order: instrument flag, rows, price box, cost box.
        const std::vector<RevenueRow> rows = computeRevenueTable({c.instrument, {c.row}, c.price, c.cost});
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].complete, c.complete) << c.name;
        EXPECT_DOUBLE_EQ(rows[0].figures.revenue, c.revenue) << c.name;
        EXPECT_DOUBLE_EQ(rows[0].figures.cost, c.costs) << c.name;
        EXPECT_DOUBLE_EQ(rows[0].figures.profit, c.profit) << c.name;
    }
}

TEST(RevenueTable, FiguresThatOverflowAreNotShown) {
    const std::vector<RevenueRow> rows = computeRevenueTable({false, {{"1e308", "10"}}, "", "1"});
    // "1e308" reads as 1 (no exponent in typed numbers): a plain, finite row.
    EXPECT_TRUE(rows[0].complete);
    const std::vector<RevenueRow> huge =
        computeRevenueTable({false, {{std::string(200, '9'), std::string(200, '9')}}, "", "1"});
    EXPECT_FALSE(huge[0].complete);
}

// With price as the variable only a positive cost is needed; an instrument also needs a price.
// Cost is listed first when an instrument lacks both.
TEST(RevenueGraphRefusal, NeedsAPositiveCostAndForAnInstrumentAPositivePrice) {
    struct Case {
        const char* name;
        bool instrument;
        const char* price;
        const char* cost;
        std::optional<RevenueBox> refused;
    };
    const Case cases[] = {
        {"price as the variable", false, "", "6", std::nullopt},
        {"no cost", false, "", "", RevenueBox::Cost},
        {"cost 0", true, "10", "0", RevenueBox::Cost},
        {"instrument without a price", true, "", "6", RevenueBox::Price},
        {"instrument with both", true, "10", "6", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto refusal = revenueGraphRefusal({c.instrument, {}, c.price, c.cost});
        EXPECT_EQ(refusal.has_value(), c.refused.has_value()) << c.name;
        // The box is compared only when both sides refuse; a mismatch in presence has already
        // failed above.
        if (refusal && c.refused) {
            EXPECT_EQ(refusal->box, *c.refused) << c.name;
        }
    }
    EXPECT_EQ(revenueGraphRefusal({false, {}, "", "0"})->message, "Especifique un coste unitario positivo");
}

}  // namespace
}  // namespace vendora::demand

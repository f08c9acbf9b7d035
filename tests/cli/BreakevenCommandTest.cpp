// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

// Runs the breakeven command with its positional price, unit variable cost and fixed costs, and
// with JSON output when json is true.
CommandRun breakeven(std::vector<std::string> args, bool json = false) {
    return runCli("breakeven", std::move(args), json);
}

// Price 10 and unit cost 6 leave a margin of 4 a unit, so fixed costs of 1000 are covered at 1000
// / 4 = 250 units.
TEST(BreakEvenCommand, WorkedCaseAsJson) {
    const CommandRun run = breakeven({"10", "6", "1000"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["be"], 250.0);
    // Nine rows span 0 to twice the break-even point, 500, in steps of 500 / 8 = 62.5.
    ASSERT_EQ(result["rows"].size(), 9u);
    for (int k = 0; k < 9; ++k) {
        const nlohmann::json& row = result["rows"][static_cast<std::size_t>(k)];
        // Row k: q = 62.5k, revenue 10q, variable costs 6q, total 1000 + 6q, profit 4q - 1000; k =
        // 4 is q = 250, where profit is 0.
        EXPECT_EQ(row["q"], 62.5 * k) << k;
        EXPECT_EQ(row["revenue"], 625.0 * k) << k;
        EXPECT_EQ(row["variable"], 375.0 * k) << k;
        EXPECT_EQ(row["total"], 1000 + 375.0 * k) << k;
        EXPECT_EQ(row["profit"], -1000 + 250.0 * k) << k;
    }
    // Quantities run from 0 to 500; y runs from the lowest profit, -1000 at q = 0, to the highest
    // revenue, 5000 at q = 500.
    EXPECT_EQ(result["ranges"], (nlohmann::json{{"qmin", 0.0}, {"qmax", 500.0}, {"ymin", -1000.0}, {"ymax", 5000.0}}));
    // The inputs come back as the integers given, not as doubles.
    EXPECT_EQ(result["inputs"], (nlohmann::json{{"price", 10}, {"cost", 6}, {"fixed", 1000}}));
    // With no sensitivity change there is nothing to refuse, so the message list is empty.
    EXPECT_EQ(result["messages"], nlohmann::json::array());
}

// Text mode prints the window's figures in Spanish style, with a dot as the thousands separator.
TEST(BreakEvenCommand, WorkedCaseAsTheWindowsTexts) {
    const CommandRun run = breakeven({"10", "6", "1000"});
    ASSERT_EQ(run.status, kComputed);
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // One heading, one line of column titles and the nine rows.
    ASSERT_EQ(all.size(), 11u) << run.out;
    EXPECT_EQ(all[0], "PUNTO MUERTO: 250 Unidades");
    EXPECT_EQ(all[1], "Cantidad\tIngresos\tCtes. variables\tCostes totales\tBeneficios");
    EXPECT_EQ(all[2], "0\t0\t0\t1.000\t-1.000");
    // q = 62.5 is printed rounded, as 63.
    EXPECT_EQ(all[3], "63\t625\t375\t1.375\t-750");
    // Row k = 4 is the break-even row, where total costs equal revenue and profit is 0.
    EXPECT_EQ(all[6], "250\t2.500\t1.500\t2.500\t0");
}

// Each --dp, --dc and --df is a percentage change to price, cost or fixed costs, tried one after
// another against the base case.
TEST(BreakEvenCommand, SensitivityChangesAreAppliedAsSpinnerMoves) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> messages;
        nlohmann::json inputs;  // of the result shown
        double be;
    };
    // The message a refused price move adds; it differs from the refusal at start-up when the
    // input price does not exceed the cost.
    const std::string price(
        "Precio de venta unitario menor o igual que el coste variable. No es posible hallar el punto muerto.");
    // --dp +10 makes the price 11 and BE 1000 / 5 = 200. A refused move keeps the shown inputs and
    // BE and adds a message: price -100 % gives 0, fixed -100 % gives 0, and a doubled price of
    // 4,000,000,000 passes 2147483647. The refused price still counts for the next move: after
    // --dp -50 (5, refused), --dc -50 turns cost 6 into 3 against price 5, so BE = 1000 / 2 = 500
    // and the price message stays. A --dc of 0 triggers no recomputation.
    const Case cases[] = {
        {"price +10", {"10", "6", "1000", "--dp", "+10"}, {}, {{"price", 11}, {"cost", 6}, {"fixed", 1000}}, 200},
        {"price -100 keeps the result",
         {"10", "6", "1000", "--dp", "-100"},
         {price},
         {{"price", 10}, {"cost", 6}, {"fixed", 1000}},
         250},
        {"price, then cost against the refused price",
         {"10", "6", "1000", "--dp", "-50", "--dc", "-50"},
         {price},
         {{"price", 5}, {"cost", 3}, {"fixed", 1000}},
         500},
        {"fixed -100",
         {"10", "6", "1000", "--df", "-100"},
         {"Los costes fijos tienen que ser mayores que 0"},
         {{"price", 10}, {"cost", 6}, {"fixed", 1000}},
         250},
        {"a spinner left at 0 does not move",
         {"10", "6", "1000", "--dp", "-100", "--dc", "0"},
         {price},
         {{"price", 10}, {"cost", 6}, {"fixed", 1000}},
         250},
        {"beyond 32 bits",
         {"2000000000", "1", "1000", "--dp", "100"},
         {"El valor de «Precio de venta unitario» es demasiado grande. El mayor valor que se admite es 2147483647."},
         {{"price", 2000000000}, {"cost", 1}, {"fixed", 1000}},
         1000.0 / 1999999999},
    };
    // Even a run whose moves are refused ends with kComputed and prints a result.
    for (const Case& c : cases) {
        const CommandRun run = breakeven(c.args, true);
        ASSERT_EQ(run.status, kComputed) << c.name << ": " << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        // The messages are compared as a whole list, in order.
        EXPECT_EQ(result["messages"], nlohmann::json(c.messages)) << c.name;
        EXPECT_EQ(result["inputs"], c.inputs) << c.name;
        // EXPECT_DOUBLE_EQ because the last case's BE, 1000 / 1999999999, is not exact.
        EXPECT_DOUBLE_EQ(result["be"].get<double>(), c.be) << c.name;
    }
}

// Inputs with no break-even point at all end the command with kRefused and print only the reason,
// on standard output rather than standard error, in both modes.
TEST(BreakEvenCommand, RefusalsExitWithOne) {
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    // Price equal to cost, zero fixed costs, and fixed costs one past the 32-bit maximum
    // 2147483647.
    const Case cases[] = {
        {{"10", "10", "1000"}, "El precio es menor o igual al coste variable. No hay punto muerto."},
        {{"10", "6", "0"}, "Los costes fijos tienen que ser mayores que 0"},
        {{"10", "6", "2147483648"},
         "El valor de «Costes fijos totales» es demasiado grande. El mayor valor que se admite es 2147483647."},
    };
    for (const Case& c : cases) {
        const CommandRun json = breakeven(c.args, true);
        EXPECT_EQ(json.status, kRefused) << c.refusal;
        // A JSON refusal is an object with the single key "refusal".
        EXPECT_EQ(nlohmann::json::parse(json.out), (nlohmann::json{{"refusal", c.refusal}}));
        const CommandRun text = breakeven(c.args);
        EXPECT_EQ(text.status, kRefused);
        // In text mode the reason is followed by one newline and nothing else.
        EXPECT_EQ(text.out, c.refusal + "\n");
    }
}

// Each of these ends with kUsage, writes its message to standard error and prints nothing on
// standard output.
TEST(BreakEvenCommand, InputsTheBoxesCannotHoldAreUsageErrors) {
    // Negative or fractional inputs, a missing positional, a change of 101 % (while -100 and +25
    // pass elsewhere), a non-number, an option without its value, an unknown option, and signs
    // that are doubled, mixed or not followed by digits.
    const std::vector<std::vector<std::string>> cases = {
        {"-10", "6", "1000"},
        {"10", "-6", "1000"},
        {"10", "6", "-1000"},
        {"10.5", "6", "1000"},
        {"10", "6"},
        {"10", "6", "1000", "--dp", "101"},
        {"10", "6", "1000", "--dc", "x"},
        {"10", "6", "1000", "--df"},
        {"10", "6", "1000", "--dq", "5"},
        {"10", "6", "1000", "--dp", "+-5"},  // one sign at most
        {"10", "6", "1000", "--dp", "++5"},
        {"10", "6", "1000", "--dp", "+"},
    };
    for (const auto& args : cases) {
        const CommandRun run = breakeven(args);
        // PrintToString shows which argument list failed.
        EXPECT_EQ(run.status, kUsage) << ::testing::PrintToString(args);
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
}

// Expected sales of 400 against BE 250 leave 150 units, 150 / 400 = 37.5 %. Contribution 400 × 4 =
// 1600 over profit 1600 - 1000 = 600 gives leverage 2.67. A profit of 2000 needs (1000 + 2000) / 4
// = 750 units.
TEST(BreakEvenCommand, MarginOfSafetyTargetAndLeverage) {
    const CommandRun text = breakeven({"10", "6", "1000", "--expected", "400", "--target-profit", "2000"});
    ASSERT_EQ(text.status, kComputed) << text.err;
    // The default output first, unchanged, then the three lines.
    const CommandRun plain = breakeven({"10", "6", "1000"});
    // The new lines are appended, so the default output must be an exact prefix.
    ASSERT_EQ(text.out.substr(0, plain.out.size()), plain.out);
    // Spanish figures: decimal comma, thousands dot.
    EXPECT_EQ(text.out.substr(plain.out.size()),
              "Margen de seguridad: 150 unidades (37,50 %)\n"
              "Grado de apalancamiento operativo: 2,67\n"
              "Unidades para un beneficio de 2.000: 750\n");

    const CommandRun json = breakeven({"10", "6", "1000", "--expected", "400", "--target-profit", "2000"}, true);
    ASSERT_EQ(json.status, kComputed) << json.err;
    const nlohmann::json result = nlohmann::json::parse(json.out);
    EXPECT_EQ(result["be"], 250.0);
    EXPECT_EQ(result["expected"], 400);
    // 400 lies above the break-even point of 250.
    EXPECT_EQ(result["position"], "above");
    EXPECT_EQ(result["margin_of_safety_units"], 150.0);
    EXPECT_EQ(result["margin_of_safety_pct"], 37.5);
    // EXPECT_DOUBLE_EQ because 1600 / 600 is not exact.
    EXPECT_DOUBLE_EQ(result["operating_leverage"].get<double>(), 1600.0 / 600.0);
    EXPECT_EQ(result["target_profit"], 2000);
    EXPECT_EQ(result["units_for_target"], 750.0);
    // Without the options the JSON keeps only its former keys.
    EXPECT_FALSE(nlohmann::json::parse(breakeven({"10", "6", "1000"}, true).out).contains("expected"));
}

// Profit is 0 at 250 and negative below it, so leverage has no meaningful value and is null; "at"
// only for exactly 250, "below" for 100 and 0.
TEST(BreakEvenCommand, LeverageAtAndBelowTheBreakEvenPointIsNull) {
    for (const char* expected : {"250", "100", "0"}) {
        const CommandRun run = breakeven({"10", "6", "1000", "--expected", expected}, true);
        ASSERT_EQ(run.status, kComputed) << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_TRUE(result["operating_leverage"].is_null()) << expected;
        EXPECT_EQ(result["position"], std::string(expected) == "250" ? "at" : "below") << expected;
        // Without --target-profit there is no units_for_target key.
        EXPECT_FALSE(result.contains("units_for_target"));
    }
    const CommandRun atZero = breakeven({"10", "6", "1000", "--expected", "0"}, true);
    // The margin percentage divides by the expected sales, so at 0 it is null.
    EXPECT_TRUE(nlohmann::json::parse(atZero.out)["margin_of_safety_pct"].is_null());
    const CommandRun text = breakeven({"10", "6", "1000", "--expected", "250"});
    // Text mode names the undefined leverage instead of printing a number.
    EXPECT_NE(text.out.find("Grado de apalancamiento operativo: no definido (en el punto muerto el beneficio es 0)\n"),
              std::string::npos)
        << text.out;
}

TEST(BreakEvenCommand, FiguresFollowTheSimulatedInputs) {
    // +25 % on the price: p = 13 (12.5 rounds up), BE = 1000 / 7.
    const CommandRun run = breakeven({"10", "6", "1000", "--dp", "25", "--expected", "400"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // The margin is taken from the simulated BE, 1000 / 7, not from the base case's 250.
    EXPECT_DOUBLE_EQ(result["margin_of_safety_units"].get<double>(), 400 - 1000.0 / 7);
    // Contribution 400 × 7 = 2800, profit 2800 - 1000 = 1800.
    EXPECT_DOUBLE_EQ(result["operating_leverage"].get<double>(), 2800.0 / 1800.0);
}

TEST(BreakEvenCommand, ImpossibleFiguresAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"10", "6", "1000", "--expected", "-5"},
        {"10", "6", "1000", "--expected", "4.5"},
        {"10", "6", "1000", "--target-profit", "-1"},
        {"10", "6", "1000", "--expected"},
    };
    for (const auto& args : cases) {
        const CommandRun run = breakeven(args);
        // args[3] is the option under test in every case.
        EXPECT_EQ(run.status, kUsage) << args[3];
        EXPECT_TRUE(run.out.empty()) << args[3];
    }
    // Too large is the same refusal for every figure, an input or the panel's: exit 1 with the
    // panel's message, never a usage error.
    for (const char* option : {"--expected", "--target-profit"}) {
        // 2147483648 is one past the 32-bit maximum.
        const CommandRun tooLarge = breakeven({"10", "6", "1000", option, "2147483648"}, false);
        EXPECT_EQ(tooLarge.status, kRefused) << option;
        EXPECT_NE(tooLarge.out.find("demasiado grande"), std::string::npos) << tooLarge.out;
    }
    // Inputs without a break-even point are refused as before, whatever else is asked.
    const CommandRun refused = breakeven({"6", "6", "1000", "--expected", "400"});
    // A price equal to the cost is refused before the extra figures are considered.
    EXPECT_EQ(refused.status, kRefused);
}


// The text after "Explicación:", one paragraph a line.
std::vector<std::string> explanationLines(const std::string& out) {
    // The text sought includes the newline after the heading.
    const auto at = out.find("Explicación:\n");
    std::vector<std::string> lines;
    // Without the heading the result is empty, so a size check fails rather than reading other
    // output.
    if (at == std::string::npos) return lines;
    // Skips past the heading and its newline.
    std::istringstream in(out.substr(at + std::string("Explicación:\n").size()));
    // Every remaining line becomes an entry, so the explanation must come last in the output.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// --dp 10 makes the price 11, BE 1000 / 5 = 200 and sales 200 × 11 = 2,200 €.
TEST(BreakEvenCommand, ExplainGivesThePointTheLeverageAndTheLastChange) {
    const CommandRun text = breakeven({"10", "6", "1000", "--dp", "10", "--expected", "400", "--explain"}, false);
    ASSERT_EQ(text.status, kComputed) << text.err;
    const std::vector<std::string> lines = explanationLines(text.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Punto muerto: 200 unidades, 2.200 € de ventas.")) << lines[0];
    // 400 units at a margin of 5: profit 1,000, leverage 2,000 / 1,000.
    EXPECT_NE(lines[1].find("si las ventas bajan un 10 %, el beneficio baja un 20,0 %"), std::string::npos) << lines[1];
    // The last change moved BE from the base case's 250 to 200.
    EXPECT_NE(lines[2].find("y el punto muerto, de 250 a 200 unidades"), std::string::npos) << lines[2];

    const CommandRun json = breakeven({"10", "6", "1000", "--dp", "10", "--expected", "400", "--explain"}, true);
    ASSERT_EQ(json.status, kComputed) << json.err;
    // JSON mode gives the same paragraphs as an array of strings.
    EXPECT_EQ(nlohmann::json::parse(json.out)["explanation"], nlohmann::json(lines));
}

}  // namespace
}  // namespace vendora::cli

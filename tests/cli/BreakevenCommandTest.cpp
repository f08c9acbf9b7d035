#include "cli/CommandRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::cli {
namespace {

CommandRun breakeven(std::vector<std::string> args, bool json = false) {
    return runCli("breakeven", std::move(args), json);
}

TEST(BreakEvenCommand, WorkedCaseAsJson) {
    const CommandRun run = breakeven({"10", "6", "1000"}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["be"], 250.0);
    ASSERT_EQ(result["rows"].size(), 9u);
    for (int k = 0; k < 9; ++k) {
        const nlohmann::json& row = result["rows"][static_cast<std::size_t>(k)];
        EXPECT_EQ(row["q"], 62.5 * k) << k;
        EXPECT_EQ(row["revenue"], 625.0 * k) << k;
        EXPECT_EQ(row["variable"], 375.0 * k) << k;
        EXPECT_EQ(row["total"], 1000 + 375.0 * k) << k;
        EXPECT_EQ(row["profit"], -1000 + 250.0 * k) << k;
    }
    EXPECT_EQ(result["ranges"], (nlohmann::json{{"qmin", 0.0}, {"qmax", 500.0}, {"ymin", -1000.0}, {"ymax", 5000.0}}));
    EXPECT_EQ(result["inputs"], (nlohmann::json{{"price", 10}, {"cost", 6}, {"fixed", 1000}}));
    EXPECT_EQ(result["messages"], nlohmann::json::array());
}

TEST(BreakEvenCommand, WorkedCaseAsTheWindowsTexts) {
    const CommandRun run = breakeven({"10", "6", "1000"});
    ASSERT_EQ(run.status, kComputed);
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    ASSERT_EQ(all.size(), 11u) << run.out;
    EXPECT_EQ(all[0], "PUNTO MUERTO: 250 Unidades");
    EXPECT_EQ(all[1], "Cantidad\tIngresos\tCtes. variables\tCostes totales\tBeneficios");
    EXPECT_EQ(all[2], "0\t0\t0\t1.000\t-1.000");
    EXPECT_EQ(all[3], "63\t625\t375\t1.375\t-750");
    EXPECT_EQ(all[6], "250\t2.500\t1.500\t2.500\t0");
}

TEST(BreakEvenCommand, SensitivityChangesAreAppliedAsSpinnerMoves) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> messages;
        nlohmann::json inputs;  // of the result shown
        double be;
    };
    const std::string price(
        "Precio de venta unitario menor o igual que el coste variable. No es posible hallar el punto muerto.");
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
    for (const Case& c : cases) {
        const CommandRun run = breakeven(c.args, true);
        ASSERT_EQ(run.status, kComputed) << c.name << ": " << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_EQ(result["messages"], nlohmann::json(c.messages)) << c.name;
        EXPECT_EQ(result["inputs"], c.inputs) << c.name;
        EXPECT_DOUBLE_EQ(result["be"].get<double>(), c.be) << c.name;
    }
}

TEST(BreakEvenCommand, RefusalsExitWithOne) {
    struct Case {
        std::vector<std::string> args;
        std::string refusal;
    };
    const Case cases[] = {
        {{"10", "10", "1000"}, "El precio es menor o igual al coste variable. No hay punto muerto."},
        {{"10", "6", "0"}, "Los costes fijos tienen que ser mayores que 0"},
        {{"10", "6", "2147483648"},
         "El valor de «Costes fijos totales» es demasiado grande. El mayor valor que se admite es 2147483647."},
    };
    for (const Case& c : cases) {
        const CommandRun json = breakeven(c.args, true);
        EXPECT_EQ(json.status, kRefused) << c.refusal;
        EXPECT_EQ(nlohmann::json::parse(json.out), (nlohmann::json{{"refusal", c.refusal}}));
        const CommandRun text = breakeven(c.args);
        EXPECT_EQ(text.status, kRefused);
        EXPECT_EQ(text.out, c.refusal + "\n");
    }
}

TEST(BreakEvenCommand, InputsTheBoxesCannotHoldAreUsageErrors) {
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
        EXPECT_EQ(run.status, kUsage) << ::testing::PrintToString(args);
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace vendora::cli

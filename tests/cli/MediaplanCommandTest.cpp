#include "cli/CommandRun.h"
#include "mediaplan/MediaPlan.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {

class MediaplanCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("mediaplan_cli_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string file(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir;
};

// Budget 1000; 10 thousand impacts for 300 euros against 6 for 200: two of each (32) beats the
// linear optimum's 3⅓ insertions of the first.
const char* const kTwoMedia = " 2\r\n 1000\r\n 10\r\n 300\r\n 0\r\n 0\r\n 6\r\n 200\r\n 0\r\n 0\r\n";
// The minimums cost 1100 of a budget of 1000.
const char* const kShortBudget = " 2\r\n 1000\r\n 10\r\n 300\r\n 2\r\n 0\r\n 6\r\n 200\r\n 3\r\n 0\r\n";

TEST_F(MediaplanCommand, SolvedPlanAsJson) {
    const CommandRun run = runCli("mediaplan", {file("dos.plm", kTwoMedia)}, true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["messages"], nlohmann::json::array());
    EXPECT_EQ(result["values"], (nlohmann::json{2.0, 2.0}));
    EXPECT_EQ(result["insertions"], (nlohmann::json{2.0, 2.0}));
    EXPECT_EQ(result["investment"], (nlohmann::json{600.0, 400.0}));
    EXPECT_EQ(result["impacts"], (nlohmann::json{20.0, 12.0}));
    EXPECT_EQ(result["total_investment"], 1000.0);
    EXPECT_EQ(result["total_impacts"], 32.0);
    EXPECT_GT(result["cuts"].get<int>(), 0);
    EXPECT_FALSE(result.contains("file"));
}

TEST_F(MediaplanCommand, SolvedPlanAsTheWindowsTexts) {
    const CommandRun run = runCli("mediaplan", {file("dos.plm", kTwoMedia)}, false);
    ASSERT_EQ(run.status, kComputed) << run.err;
    EXPECT_EQ(run.out,
              "Medio\tInversión (euros)\tNº de inserciones\tNº de impactos (miles)\n"
              "1\t600\t2\t20\n2\t400\t2\t12\nTOTAL\t1.000\t\t32\n");
}

TEST_F(MediaplanCommand, RefusedPlanGivesItsMessage) {
    const CommandRun run = runCli("mediaplan", {file("corto.plm", kShortBudget)}, true);
    EXPECT_EQ(run.status, kRefused);
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["refusal"], mediaplan::kReduzcaMinimos);
    EXPECT_EQ(result["messages"], nlohmann::json{mediaplan::kReduzcaMinimos});
    EXPECT_FALSE(result.contains("insertions"));

    const CommandRun text = runCli("mediaplan", {file("corto.plm", kShortBudget)}, false);
    EXPECT_EQ(text.status, kRefused);
    EXPECT_EQ(text.out, "REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO\n");
}

TEST_F(MediaplanCommand, SeveralFilesGiveOneObjectALineAndTheHighestStatus) {
    const std::string solved = file("dos.plm", kTwoMedia);
    const std::string refused = file("corto.plm", kShortBudget);
    const std::string bad = file("once.plm", "11\r\n");
    const CommandRun run = runCli("mediaplan", {solved, bad, refused}, true);
    EXPECT_EQ(run.status, kUsage);
    std::istringstream lines(run.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line)) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["file"], solved);
    EXPECT_EQ(objects[0]["total_impacts"], 32.0);
    EXPECT_EQ(objects[1]["file"], refused);
    EXPECT_TRUE(objects[1].contains("refusal"));
    EXPECT_EQ(run.err,
              "vendora-cli mediaplan: «once.plm», línea 1: el número de medios debe ser un número entero de 2 a 10\n");

    EXPECT_EQ(runCli("mediaplan", {solved, refused}, true).status, kRefused);
}

TEST_F(MediaplanCommand, UsageErrors) {
    EXPECT_EQ(runCli("mediaplan", {}, true).status, kUsage);
    EXPECT_EQ(runCli("mediaplan", {file("dos.plm", kTwoMedia), "--max-steps"}, true).status, kUsage);
    const CommandRun missing = runCli("mediaplan", {(dir / "no.plm").string()}, true);
    EXPECT_EQ(missing.status, kUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("«no.plm»: el fichero no existe"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace vendora::cli

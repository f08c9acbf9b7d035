// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandRun.h"
#include "glossary/GlossaryFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vendora::cli {
namespace {
namespace fs = std::filesystem;

// Points `installedDataDir` at `dataDir`, where the command looks for glosario.dat, and leaves the
// other DataLocations fields at their defaults.
CommandRun glossary(std::vector<std::string> args, const fs::path& dataDir, bool json = false) {
    core::DataLocations locations;
    locations.installedDataDir = dataDir;
    return runCli("glossary", std::move(args), json, locations);
}

// Each test gets an empty directory named after the process id, so test processes running at the
// same time do not share one. It is cleared before creation in case an earlier run left it behind.
class GlossaryCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("glossary-cli-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The entries are written out of Spanish order, so the indexes expected below show the order
    // the command itself applies. Binary mode keeps the written bytes unchanged.
    void writeFixture() {
        std::ofstream out(dir_ / "glosario.dat", std::ios::binary);
        glossary::writeGlossary(out, {{"Demanda", "Cantidad que se desea comprar."},
                                      {"Punto muerto", "Ventas sin beneficio ni pérdida."},
                                      {"Zona", "Área."},
                                      {"Ámbito", "Campo."}});
    }

    fs::path dir_;
};

// Cases: "punto m" matches as a prefix, empty text gives index 0, "ambito" ignores the accent,
// "puntos muertos" still lands on "Punto muerto", and "zz", past every term, gives the last index,
// 3.
TEST_F(GlossaryCommand, SearchesAsTheWindowDoes) {
    writeFixture();
    struct Case {
        const char* text;
        int index;
        const char* term;
        const char* definition;
    } cases[] = {
        // Spanish order: Ámbito, Demanda, Punto muerto, Zona.
        {"punto m", 2, "Punto muerto", "Ventas sin beneficio ni pérdida."},
        {"", 0, "Ámbito", "Campo."},
        {"ambito", 0, "Ámbito", "Campo."},
        {"puntos muertos", 2, "Punto muerto", "Ventas sin beneficio ni pérdida."},
        {"zz", 3, "Zona", "Área."},
    };
    for (const Case& c : cases) {
        const CommandRun run = glossary({c.text}, dir_, true);
        ASSERT_EQ(run.status, kComputed) << c.text << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out),
                  (nlohmann::json{{"index", c.index}, {"term", c.term}, {"definition", c.definition}}))
            << c.text;
    }
    // The match ignores case, and text output is the term, then the definition, each on its own
    // line.
    const CommandRun text = glossary({"PUNTO"}, dir_);
    EXPECT_EQ(text.out, "Punto muerto\nVentas sin beneficio ni pérdida.\n");
}

// A missing file is reported by bare file name, and the lookup must not create the file. An empty
// file is reported with its full path. No argument at all is a usage error.
TEST_F(GlossaryCommand, MissingOrEmptyFileIsAFileError) {
    CommandRun run = glossary({"precio"}, dir_);
    EXPECT_EQ(run.status, kUsage);
    EXPECT_EQ(run.err,
              "vendora-cli glossary: glosario.dat: el glosario no está instalado: no se encuentra el fichero\n");
    EXPECT_FALSE(fs::exists(dir_ / "glosario.dat"));

    std::ofstream(dir_ / "glosario.dat").close();
    run = glossary({"precio"}, dir_);
    EXPECT_EQ(run.status, kUsage);
    EXPECT_EQ(run.err, "vendora-cli glossary: " + (dir_ / "glosario.dat").string() +
                           ": el glosario no está instalado: el fichero está vacío\n");
    EXPECT_EQ(glossary({}, dir_).status, kUsage);
}

// Runs against the glossary produced by the build. It checks that the definition is non-empty and
// has no trailing space.
TEST_F(GlossaryCommand, RunsOnTheBuiltGlossary) {
    const CommandRun run = glossary({"elasticidad cruz"}, test::builtDataDir(), true);
    ASSERT_EQ(run.status, kComputed) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["term"], "Elasticidad cruzada");
    EXPECT_FALSE(result["definition"].get<std::string>().empty());
    EXPECT_NE(result["definition"].get<std::string>().back(), ' ');
}

}  // namespace
}  // namespace vendora::cli

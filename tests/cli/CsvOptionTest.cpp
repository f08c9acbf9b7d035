// SPDX-License-Identifier: GPL-3.0-or-later
// --csv prints, byte for byte, the file the window's "Guardar CSV" writes for the same case: the
// same engine function makes both. Where LibreOffice is installed, each of these files is opened
// as a Spanish spreadsheet would open it and every figure must arrive as a number.
#include "breakeven/BreakEven.h"
#include "cli/CommandRun.h"
#include "core/CaseFile.h"
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"
#include "demand/DemandComparison.h"
#include "demand/DemandFile.h"
#include "demand/DemandTables.h"
#include "positioning/PositioningFile.h"
#include "positioning/PositioningModel.h"
#include "positioning/QualityTable.h"
#include "sampling/SampleSize.h"
#include "segmentation/ProfileText.h"
#include "segmentation/Segment.h"
#include "segmentation/SegmentSample.h"
#include "support/SpanishCsv.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>

namespace vendora::cli {
namespace {

namespace fs = std::filesystem;

// Q falls with X; P = 150 lies above every Q, so the three models with a potential fit too.
const char* const kDemand =
    " 0 \r\n 6 \r\n5             118.6\r\n10            97.1\r\n15            76.2\r\n"
    "20            55.4\r\n25            35.9\r\n30            12.5\r\n";

// Sex, a yes/no question and age over eight cases.
const char* const kSurvey =
    " 3             8 \r\n\"Sexo\"\r\n\"Compra\"\r\n\"Edad\"\r\n 2 \r\n 2 \r\n 3 \r\n"
    "\"Hombre\"\r\n\"Mujer\"\r\n\"S\xED\"\r\n\"No\"\r\n\"Joven\"\r\n\"Adulto\"\r\n\"Mayor\"\r\n"
    "111\r\n122\r\n213\r\n211\r\n223\r\n122\r\n211\r\n112\r\n";

// Four brands and eight attributes, each attribute name followed by four ratings, one per line;
// one brand label holds ";", the CSV separator.
std::string demonstrationPositioning() {
    // ratings[j][i] is attribute j's rating for brand i.
    const char* const ratings[8][4] = {{"9", "3", "4", "6"}, {"9", "3", "4", "5"}, {"9", "2", "6", "5"},
                                       {"9", "5", "5", "5"}, {"9", "5", "5", "6"}, {"6", "3", "1", "2"},
                                       {"8", "5", "2", "5"}, {"7", "2", "1", "1"}};
    std::string text = " 4 \r\n 8 \r\n\"IDEAL\"\r\n\"HENO; DE PRAVIA\"\r\n\"SANEX\"\r\n\"TACTO\"\r\n";
    for (int j = 0; j < 8; ++j) {
        text += "\"Atributo " + std::to_string(j + 1) + "\"\r\n";
        for (int i = 0; i < 4; ++i) text += std::string(ratings[j][i]) + "\r\n";
    }
    return text;
}

// Each case pairs a command line ending in --csv with the table the window would export for the
// same input.
class CsvOption : public CommandFilesTest {
protected:
    struct Case {
        const char* name;
        const char* command;
        std::vector<std::string> args;
        // The table the window exports for the same case, through the engine's function.
        std::function<core::TextTable()> windowTable;
    };

    // Each call writes the three input files anew; the lambdas read them only when called.
    std::vector<Case> cases() {
        const std::string demandFile = file("demanda.dda", kDemand);
        const std::string tabFile = file("encuesta.tab", kSurvey);
        const std::string posFile = file("demo.pos", demonstrationPositioning());
        const auto demandCase = [demandFile] { return *demand::readDemandFile(fs::path(demandFile)); };
        // Row and column are the same 1-based numbers given on the command line.
        const auto tabulation = [tabFile](int row, int col, crosstab::Porcentajes shares) {
            return crosstab::tabular(*crosstab::readTabFile(tabFile), row, col, core::NumberSeparators::c(), shares);
        };
        return {
            {"comparacion",
             "demand",
             {demandFile, "--compare", "--potential", "150", "--csv"},
             [demandCase] {
                 const auto pairs = *demand::observacionesDeTabla(demandCase().rows);
                 // One --potential 150 on the command line becomes one potential per model for the
                 // three models.
                 return demand::tablaComparacion(demand::compararModelos(pairs, {150, 150, 150}));
             }},
            {"comparacion-sin-potencial",
             "demand",
             {demandFile, "--compare", "--csv"},
             [demandCase] {
                 const auto pairs = *demand::observacionesDeTabla(demandCase().rows);
                 // Without --potential each of the three potentials is 0.
                 return demand::tablaComparacion(demand::compararModelos(pairs, {0, 0, 0}));
             }},
            {"observaciones",
             "demand",
             {demandFile, "--model", "3", "--csv"},
             [demandCase] {
                 const demand::DemandCase read = demandCase();
                 const auto pairs = *demand::observacionesDeTabla(read.rows);
                 return demand::tablaDemanda(read, false, demand::EstimarDemanda({3, pairs, 0}));
             }},
            {"punto-muerto",
             "breakeven",
             {"10", "6", "1000", "--csv"},
             [] {
                 return breakeven::breakEvenTable(breakeven::CalcularPuntoMuerto({10, 6, 1000}));
             }},
            {"tamanos",
             "sampling",
             {"--table", "--p", "0.35", "--population", "5000", "--csv"},
             [] {
                 // The window reaches the command's --p 0.35 and --population 5000 by moving the
                 // proportion bar to 65 and the population bar to 500 from the opening state.
                 sampling::SamplingState state = sampling::openingState();
                 state = sampling::moveBar(state, sampling::Bar::Proportion, 65).state;
                 state = sampling::moveBar(state, sampling::Bar::Population, 500).state;
                 return sampling::sizeTableText(sampling::sizeTable(state));
             }},
            {"tabulacion",
             "crosstab",
             {tabFile, "1", "3", "--csv"},
             [tabulation] { return crosstab::tablaResultados(tabulation(1, 3, crosstab::Porcentajes::Columna)); }},
            {"tabulacion-fila",
             "crosstab",
             {tabFile, "3", "2", "--percent", "row", "--csv"},
             [tabulation] { return crosstab::tablaResultados(tabulation(3, 2, crosstab::Porcentajes::Fila)); }},
            {"residuos",
             "crosstab",
             {tabFile, "1", "3", "--residuals", "--csv"},
             [tabulation] {
                 return crosstab::tablaResultados(tabulation(1, 3, crosstab::Porcentajes::Columna), true);
             }},
            {"segmento",
             "segment",
             {"--tick", "1:1", "3:2", "--csv"},
             [] {
                 auto sample = segmentation::loadSample(test::builtDataDir() / segmentation::kSampleFileName);
                 segmentation::Selection selection{};
                 // --tick 1:1 3:2 is question:answer counted from 1; selection[0] bit 0 and
                 // selection[2] bit 1 are the same picks counted from 0.
                 selection[0].set(0);
                 selection[2].set(1);
                 const segmentation::Segment segment = segmentation::Segmentar(*sample, selection);
                 const segmentation::SegmentTests tests = segmentation::pruebasSegmento(*sample, segment);
                 return segmentation::profileTable(sample->counts, &segment, &tests);
             }},
            {"calidad",
             "positioning",
             {posFile, "--csv"},
             [posFile] {
                 positioning::PositioningModel model;
                 model.load(
                     *core::readFile<positioning::CasoPosicionamiento>(posFile, positioning::readPositioningFile));
                 return positioning::tablaCalidad(model.obtenerMapa(), model.brandLabels(), model.attributeLabels());
             }},
        };
    }

    // Runs in text mode, with the installed data folder set to the build's so the segment command
    // finds its sample file.
    CommandRun run(const Case& c) {
        core::DataLocations locations;
        locations.installedDataDir = test::builtDataDir();
        return runCli(c.command, c.args, false, locations);
    }
};

TEST_F(CsvOption, PrintsTheBytesTheWindowSavesInAnyLocale) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Each case runs under the C locale and a Spanish one; the bytes must match toCsv of the
        // window's table in both.
        test::inCAndSpanishLocales([&] {
            const CommandRun printed = run(c);
            EXPECT_EQ(printed.status, kComputed) << printed.err;
            EXPECT_EQ(printed.out, core::toCsv(c.windowTable()));
        });
    }
}

// all[1] is the comparison without a potential: a header and eight rows numbered 1 to 8, where
// rows 6 to 8 hold the models that need a potential.
TEST_F(CsvOption, ComparisonRowsCountFromOneAndNameAMissingPotential) {
    const std::vector<Case> all = cases();
    const test::SpanishCsv read = test::readSpanishCsv(run(all[1]).out);
    ASSERT_EQ(read.rows.size(), 9u);
    EXPECT_EQ(read.field(1, 0), "1");
    EXPECT_EQ(read.field(8, 0), "8");
    for (std::size_t row : {6, 7, 8}) EXPECT_EQ(read.rows[row].back(), "Falta el potencial del mercado");
}

// --csv is a usage error with JSON output or where the output is only text, as sampling without
// --table; the message names the option.
TEST_F(CsvOption, RefusesToMixWithJsonOrWithATextOnlyOutput) {
    const std::string demandFile = file("demanda.dda", kDemand);
    struct Refused {
        const char* command;
        std::vector<std::string> args;
        bool json;
    };
    const Refused refused[] = {
        {"breakeven", {"10", "6", "1000", "--csv"}, true},
        {"sampling", {"--confidence", "95.5", "--p", "0.5", "--error", "5", "--csv"}, false},
        {"demand", {demandFile, "--compare", "--csv"}, true},
    };
    for (const Refused& r : refused) {
        const CommandRun printed = runCli(r.command, r.args, r.json);
        EXPECT_EQ(printed.status, kUsage) << r.command;
        EXPECT_NE(printed.err.find("--csv"), std::string::npos) << printed.err;
    }
}

// The spreadsheet's own reading: LibreOffice Calc converts each CSV with the Spanish import options
// (";" separator, UTF-8, Spanish language) to a flat spreadsheet, where a figure read as a number is
// a cell of value type "float" holding its value.
std::map<std::pair<std::size_t, std::size_t>, std::string> floatCells(const std::string& fods) {
    std::map<std::pair<std::size_t, std::size_t>, std::string> cells;
    // Group 1 holds the row's attributes and group 2 a "/" when the row tag is self-closing.
    const std::regex rowTag(R"(<table:table-row\b([^>]*?)(/?)>)");
    const std::regex rowsRepeated(R"x(table:number-rows-repeated="(\d+)")x");
    const std::regex cellTag(R"(<table:(?:covered-)?table-cell\b([^>]*?)(/?)>)");
    const std::regex repeated(R"x(table:number-columns-repeated="(\d+)")x");
    // Matches only when value-type comes before office:value in the tag.
    const std::regex value(R"x(office:value-type="float"[^>]*?office:value="([^"]+)")x");
    std::size_t row = 0;
    // Only the first table in the document is read.
    const std::size_t tableStart = fods.find("<table:table ");
    if (tableStart == std::string::npos) return cells;
    const std::string body = fods.substr(tableStart, fods.find("</table:table>") - tableStart);
    for (std::sregex_iterator r(body.begin(), body.end(), rowTag), end; r != end; ++r) {
        const std::string rowAttributes = (*r)[1];
        std::smatch rows;
        // A repeated row advances the counter by its count: a row marked 3 at index 2 makes the
        // next row 5.
        const std::size_t rowTimes = std::regex_search(rowAttributes, rows, rowsRepeated) ? std::stoul(rows[1]) : 1;
        const std::size_t thisRow = row;
        row += rowTimes;
        // A self-closing row has no cells but still takes its row numbers.
        if ((*r)[2] == "/") continue;
        // The row's cells are searched only up to its closing tag.
        const std::size_t rowEnd = body.find("</table:table-row>", std::size_t(r->position()));
        const std::string rowText = body.substr(std::size_t(r->position()), rowEnd - std::size_t(r->position()));
        std::size_t col = 0;
        for (std::sregex_iterator c(rowText.begin(), rowText.end(), cellTag); c != end; ++c) {
            const std::string attributes = (*c)[1];
            std::smatch match;
            // Covered cells are counted too, so columns stay aligned under merged cells.
            const std::size_t times = std::regex_search(attributes, match, repeated) ? std::stoul(match[1]) : 1;
            // Equal neighbours are written once, with the number of columns they repeat over.
            if (std::regex_search(attributes, match, value))
                for (std::size_t k = 0; k < times; ++k) cells[{thisRow, col + k}] = match[1];
            // Every cell advances the column, whether or not it holds a number.
            col += times;
        }
    }
    return cells;
}

TEST_F(CsvOption, EveryFigureArrivesAsANumberInASpanishSpreadsheet) {
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    const fs::path out = dir / "convertido";
    // The shell moves into the test folder so the CSV names stay relative, and a profile inside it
    // keeps soffice off the user's own; one run converts every file to out/name.fods.
    std::string command = "cd '" + dir.string() + "' && soffice --headless --norestore -env:UserInstallation=file://" +
                          (dir / "perfil").string() + " --infilter=CSV:59,34,76,1,,3082 --convert-to fods --outdir '" +
                          out.string() + "'";
    std::map<std::string, core::TextTable> tables;
    for (const Case& c : cases()) {
        // The window's table is kept by case name, and the command's CSV output is written as
        // name.csv.
        tables[c.name] = c.windowTable();
        file(std::string(c.name) + ".csv", run(c).out);
        command += " '" + std::string(c.name) + ".csv'";
    }
    // The whole shell command must exit with 0.
    ASSERT_EQ(std::system((command + " > /dev/null 2>&1").c_str()), 0) << command;
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        std::ifstream in(out / (name + ".fods"), std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string fods((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto floats = floatCells(fods);
        std::size_t figures = 0;
        // Table row r and column c are compared with sheet cell r, c, so the CSV must map one
        // table row to one sheet row from 0.
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
                const core::TableCell& cell = table.rows[r][c];
                const auto found = floats.find({r, c});
                // Text cells and empty figures must not arrive as numbers.
                if (!cell.isNumber() || cell.text().empty()) {
                    EXPECT_EQ(found, floats.end()) << "a text read as a number at " << r << ", " << c;
                    continue;
                }
                ++figures;
                ASSERT_NE(found, floats.end()) << "«" << cell.text() << "» at " << r << ", " << c << " is text";
                double read = 0;
                // from_chars reads the sheet's dot-decimal value whatever the locale.
                std::from_chars(found->second.data(), found->second.data() + found->second.size(), read);
                // Compared with the printed figure read as a Spanish number, since the CSV carries
                // the rounded text; the tolerance grows with size, 1e-9 × (1 + |value|).
                EXPECT_NEAR(read, *test::spanishNumber(cell.text()), 1e-9 * (1 + std::fabs(cell.value())))
                    << r << ", " << c;
            }
        // Each table must have held at least one figure, so the check was not empty.
        EXPECT_GT(figures, 0u);
    }
}

}  // namespace
}  // namespace vendora::cli

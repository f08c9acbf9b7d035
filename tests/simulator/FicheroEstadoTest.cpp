// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Decisiones.h"
#include "simulator/FicheroEstado.h"

#include "shell/ResultsReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace vendora::simulator {
namespace {

namespace fs = std::filesystem;

EstadoSimulacion playedQuarters(int quarters) {
    // Seed 7 makes every call with the same count produce the same game, which the save test
    // relies on when it compares file sizes.
    GeneradorUniforme generator(7);
    Uniforme random = [&generator] { return generator(); };
    EstadoSimulacion s = IniciarSimulacion(SortearFactorPrecio(random));
    for (int t = 1; t <= quarters; ++t) {
        SortearIndice(s, random);
        // Each quarter's index is drawn, then t is set and the decisions stored, before
        // SimularTrimestre computes the quarter.
        s.t = t;
        DecisionesUsuario d;
        d.comprasA = 230;
        d.comprasB = 190;
        d.precioA = 200000;
        d.precioB = 150000;
        // The one point of sale is opened in quarter 1 only; market research is bought in odd
        // quarters.
        d.aperturas = t == 1 ? 1 : 0;
        d.publicidad = 5000000;
        d.investigacion = t % 2 ? 1000000 : 0;
        guardarDecisiones(s, d);
        SimularTrimestre(s);
    }
    return s;
}

std::vector<std::string> linesOf(const std::string& text) {
    // The text must end in CR LF, as stateText writes it, because the last two characters are cut
    // without being checked.
    return shell::reportLines(text.substr(0, text.size() - 2));  // without the last CR LF
}

fs::path scratch(const std::string& name) {
    // One folder per test process: CTest runs the tests side by side.
    const fs::path dir = fs::temp_directory_path() / ("vendora-simulator-" + std::to_string(::getpid()));
    // create_directories leaves an existing folder as it is, and the folder is not removed
    // afterwards.
    fs::create_directories(dir);
    return dir / name;
}

TEST(FicheroEstadoTest, FirstQuarterFileLayout) {
    const std::string text = stateText(playedQuarters(1));
    const std::vector<std::string> lines = linesOf(text);
    // One count line, then 104 lines for each period from 0 to t: 2 index lines, 24 decision lines
    // (8 decisions × 3 firms) and 78 result lines (26 results × 3 firms).
    ASSERT_EQ(lines.size(), 1u + 104u * 2u);
    EXPECT_EQ(lines[0], " 1");
    EXPECT_EQ(lines[1], "100");  // IA(0)
    EXPECT_EQ(lines[3], "100");  // IE(0)
    // Period 0's decisions start at line 6 (index 5): v = 3, firm 1 is the seventh of them.
    EXPECT_EQ(lines[5 + 6], "200000");  // 1,200 euros
    // B's price is decision v = 4, so for firm 1 its line is (4 − 1) × 3 = 9 after the start.
    EXPECT_EQ(lines[5 + 9], "150000");  // 900 euros
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(FicheroEstadoTest, WriteReadWriteGivesTheSameText) {
    for (int t : {1, 5, 20}) {
        // The round trip is run at 1 and 5 quarters and at the largest count, 20.
        const std::string text = stateText(playedQuarters(t));
        // Each period adds 104 lines, period 0 included.
        EXPECT_EQ(linesOf(text).size(), 1u + 104u * std::size_t(t + 1)) << t;
        const core::ReadResult<EstadoSimulacion> read = stateFromText(text);
        ASSERT_TRUE(read.ok()) << read.problem().message;
        EXPECT_EQ(read->t, t);
        EXPECT_EQ(stateText(*read), text) << t;
    }
}

TEST(FicheroEstadoTest, ClassGameAddsItsTeamsAfterTheTables) {
    const EstadoSimulacion ordinary = playedQuarters(2);
    EstadoSimulacion classGame = ordinary;
    classGame.equipos = 3;
    const std::string ordinaryText = stateText(ordinary);
    const std::string classText = stateText(classGame);
    // The ordinary game's file is the one it always was; a class's adds one line at the end,
    // after what a reader that does not know it reads.
    EXPECT_EQ(classText, ordinaryText + "3\r\n");
    const core::ReadResult<EstadoSimulacion> read = stateFromText(classText);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->equipos, 3);
    EXPECT_EQ(stateText(*read), classText);
    // Without the extra line, a game reads as having one team.
    EXPECT_EQ(stateFromText(ordinaryText)->equipos, 1);

    const core::ReadResult<EstadoSimulacion> four = stateFromText(ordinaryText + "4\r\n");
    ASSERT_FALSE(four.ok());
    // The 1 + 104 × 3 lines hold periods 0 to 2, so the added "4" is the file's next line. A count
    // of 3 is accepted there; 4 is refused.
    EXPECT_EQ(four.problem().line, int(1 + 104 * 3 + 1));
    EXPECT_NE(four.problem().message.find("el número de equipos"), std::string::npos) << four.problem().message;
}

TEST(FicheroEstadoTest, NumbersAreWrittenPlainWithAFullStop) {
    EstadoSimulacion s = IniciarSimulacion(1.0);
    s.t = 1;
    s.IA[1] = 104.2;
    s.IE[1] = 0.1 + 0.2;  // 0.30000000000000004: 15 significant digits
    s.DEC(kMiEmpresa, kPrecioA, 1) = -5;
    s.RES(kAlfa, kBeneficio, 1) = -1234.5;
    const std::vector<std::string> lines = linesOf(stateText(s));
    // IA for period 1 is on the file's second line, after IA for period 0.
    EXPECT_EQ(lines[2], "104.2");
    EXPECT_EQ(lines[4], "0.3");
    // Period 1's decisions follow period 0's 24 lines, and firm 1's price of A sits at offset 6
    // within them.
    EXPECT_EQ(lines[5 + 24 + 6], "-5");
    // This skips the 48 decision lines of periods 0 and 1 and period 0's 78 results, then 19
    // results of three firms each plus one firm, to reach Alfa's 20th result.
    EXPECT_EQ(lines[5 + 48 + 78 + 19 * 3 + 1], "-1234.5");
}

TEST(FicheroEstadoTest, ReaderAcceptsBlanksAndBareFractions) {
    EstadoSimulacion s = IniciarSimulacion(1.0);
    s.t = 1;
    std::vector<std::string> lines = linesOf(stateText(s));
    // The reader must accept a count without its leading space, a fraction without a leading zero
    // and figures padded with blanks.
    lines[0] = "1";
    lines[2] = "  .5 ";
    lines[5] = " 12 ";
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const core::ReadResult<EstadoSimulacion> read = stateFromText(text);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->IA[1], 0.5);
    EXPECT_EQ(read->DEC(kMiEmpresa, kComprasA, 0), 12);
}

TEST(FicheroEstadoTest, MalformedFilesAreRefusedAtTheirLine) {
    const std::vector<std::string> good = linesOf(stateText(playedQuarters(2)));
    struct Case {
        const char* name;
        std::size_t line;  // 0-based line to change
        std::string text;  // its new text; "<cut>" ends the file before it
        int problemLine;
        std::string message;
    };
    const Case cases[] = {
        {"count above 20", 0, " 21", 1, "el número de trimestres debe ser un número entero de 1 a 20"},
        {"count 0", 0, " 0", 1, "el número de trimestres debe ser un número entero de 1 a 20"},
        {"empty file", 0, "<cut>", 1, "falta el número de trimestres (el fichero termina antes)"},
        {"short file", 312, "<cut>", 313, "falta el resultado 26 de Omega del período 2 (el fichero termina antes)"},
        {"fractional decision", 7, "3.5", 8, "debe ser un número entero"},
        {"decision beyond 32 bits", 7, "2147483648", 8, "debe ser un número entero"},
        {"text for an index", 1, "cien", 2, "el índice real del período 0 («cien») no es un número"},
        {"empty result line", 100, "", 101, "falta (línea vacía)"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (std::size_t i = 0; i < good.size(); ++i) {
            // The cut stops before the chosen line, so the file ends just before it.
            if (i == c.line && c.text == "<cut>") break;
            text += (i == c.line ? c.text : good[i]) + "\r\n";
        }
        const core::ReadResult<EstadoSimulacion> read = stateFromText(text);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.problem().line, c.problemLine) << c.name;
        // Only a part of each message is checked, as a substring.
        EXPECT_NE(read.problem().message.find(c.message), std::string::npos)
            << c.name << ": " << read.problem().message;
    }
}

TEST(FicheroEstadoTest, SaveReplacesTheFileAndLoadReadsIt) {
    const fs::path path = scratch(kStateFileName);
    fs::remove(path);
    // Loading a file that does not exist fails, and describeProblem words the problem with the
    // file name.
    const core::ReadResult<EstadoSimulacion> missing = loadState(path);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(core::describeProblem(path, missing.problem()), "«SGC-03.DAT»: el fichero no existe");

    // Saving the shorter game over the longer one must leave exactly the new text, which the size
    // check below confirms.
    EXPECT_EQ(saveState(path, playedQuarters(3)), "");
    EXPECT_EQ(saveState(path, playedQuarters(2)), "");
    const core::ReadResult<EstadoSimulacion> read = loadState(path);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->t, 2);
    EXPECT_EQ(fs::file_size(path), stateText(playedQuarters(2)).size());
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST(FicheroEstadoTest, FailedSaveLeavesNothingBehind) {
    // The parent folder is never created, so the save must fail and return a message that is not
    // empty.
    const fs::path path = scratch("no-such-folder") / kStateFileName;
    EXPECT_NE(saveState(path, playedQuarters(1)), "");
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace vendora::simulator

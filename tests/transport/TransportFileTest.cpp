// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Calcular.h"
#include "transport/TransportFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace vendora::transport {
namespace {

// Splits text at each CR LF pair and returns the lines without their terminators. The check after
// the loop fails when bytes remain past the last CR LF, so the written format must end every line
// with CR LF, the last one included. Empty text gives no lines and passes.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start jumps two past each match so the CR LF itself is skipped; end is searched for afresh
    // on every pass.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// Renders a case through writeTransportFile into a string, so tests can split it into lines or
// feed it back to readTransportFile.
std::string written(const TransportCase& c) {
    std::ostringstream out;
    writeTransportFile(out, c);
    return out.str();
}

TEST(TransportFile, DemonstrationBeforeAnyStepWritesEmptyAllocations) {
    const std::vector<std::string> lines = linesOf(written(demonstrationCase()));
    // 52 lines for the 4 × 5 demonstration: 2 counts, 4 supplies, 5 demands, 1 total, 20
    // allocations and 20 costs. So index 2 is the first supply, 6 the first demand, 11 the total,
    // 12 to 31 the allocations and 32 to 51 the costs.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], " 4 ");
    EXPECT_EQ(lines[1], " 5 ");
    EXPECT_EQ(lines[2], " 1000 ");
    EXPECT_EQ(lines[6], " 1600 ");
    EXPECT_EQ(lines[11], " 6500 ");
    // Before any call to Calcular no allocation is set, and each unset value is written as an
    // empty line, not as " 0 ".
    for (int k = 12; k < 32; ++k) EXPECT_EQ(lines[k], "") << "allocation line " << k + 1;
    EXPECT_EQ(lines[32], " 3 ");
    EXPECT_EQ(lines[51], " 4 ");
}

TEST(TransportFile, AfterTheFirstStepWritesTheMovedSolution) {
    TransportCase demo = demonstrationCase();
    // One call returns the first step and leaves the case holding the solution after its move, so
    // the file records solution 2. Cells emptied by the move are written as " 0 ".
    Calcular(demo, core::NumberSeparators::c());
    const std::vector<std::string> lines = linesOf(written(demo));
    // Solución nº 2: 1:1=400, 1:5=600, 2:1=1200, 2:2=800, 3:3=1300, 3:4=200, 4:4=1600, 4:5=400.
    const std::vector<std::string> expected = {" 400 ", " 0 ", " 0 ", " 0 ", " 600 ",  " 1200 ", " 800 ",
                                               " 0 ",   " 0 ", " 0 ", " 0 ", " 0 ",    " 1300 ", " 200 ",
                                               " 0 ",   " 0 ", " 0 ", " 0 ", " 1600 ", " 400 "};
    // Allocations run row by row, five per origin, so 1:5 is the fifth line and 2:1 the sixth.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 32), expected);
}

TEST(TransportFile, RoundTripKeepsValuesAndUnsetOnes) {
    // Mixes set and unset entries, a fractional supply, a negative demand and a set cost with no
    // value assigned, so the round trip must keep each flag apart from its value.
    TransportCase c = newCase(3, 4);
    c.available = {100, 250.5, 0};
    c.availableSet = {true, true, false};
    c.demanded = {50, 0, -3, 0};
    c.demandedSet = {true, false, true, false};
    c.cost[2][3] = 7.25;
    c.costSet[2][3] = true;
    c.costSet[0][0] = true;
    c.allocation[1][2] = 30;
    c.allocationSet[1][2] = true;
    std::istringstream in(written(c));
    const core::ReadResult<TransportFile> read = readTransportFile(in);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    const TransportCase& back = read->transportCase;
    EXPECT_EQ(back.origins, 3);
    EXPECT_EQ(back.destinations, 4);
    EXPECT_EQ(back.available, c.available);
    EXPECT_EQ(back.availableSet, c.availableSet);
    EXPECT_EQ(back.demanded, c.demanded);
    EXPECT_EQ(back.demandedSet, c.demandedSet);
    EXPECT_EQ(back.cost, c.cost);
    EXPECT_EQ(back.costSet, c.costSet);
    EXPECT_EQ(back.allocation, c.allocation);
    EXPECT_EQ(back.allocationSet, c.allocationSet);
    // The read case starts at solution number 0 even though one allocation is set.
    EXPECT_EQ(back.solutionNumber, 0);
    EXPECT_EQ(read->totalAvailable, 350);  // 100 + 250.5 as whole numbers (250.5 → 250)
}

TEST(TransportFile, ReadsBlanksAroundNumbersAndAnyLineEnd) {
    // Bare LF endings and blanks around numbers. The lines are 3 origins and 2 destinations,
    // supplies 10, 20 and an empty line, demands 5 and 25, total 30, six empty allocations, then
    // six costs with leading blanks.
    std::string text = "3\n2\n 10 \n20\n\n5\n25\n30\n";
    for (int k = 0; k < 6; ++k) text += "\n";
    for (int k = 1; k <= 6; ++k) text += "  " + std::to_string(k) + "\n";
    std::istringstream in(text);
    const core::ReadResult<TransportFile> read = readTransportFile(in);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->transportCase.origins, 3);
    EXPECT_EQ(read->transportCase.destinations, 2);
    // The empty fifth line leaves the third supply unset and at 0.
    EXPECT_EQ(read->transportCase.available[2], 0);
    EXPECT_FALSE(read->transportCase.availableSet[2]);
    // Costs are row-major, so the sixth cost line ("  6") lands at origin 3, destination 2.
    EXPECT_EQ(read->transportCase.cost[2][1], 6);
}

TEST(TransportFile, RefusesMalformedFilesNamingTheLine) {
    // Each entry pairs an input with the 1-based line and the exact message the reader must
    // report.
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"too many origins", " 5 \r\n 5 \r\n", 1, "el número de orígenes debe ser un número entero de 2 a 4"},
        {"one destination", " 2 \r\n 1 \r\n", 2, "el número de destinos debe ser un número entero de 2 a 5"},
        {"count with decimals", " 2.5 \r\n", 1, "el número de orígenes debe ser un número entero de 2 a 4"},
        {"empty file", "", 1, "falta el número de orígenes (el fichero termina antes)"},
        {"empty count line", "\r\n 2 \r\n", 1, "falta el número de orígenes"},
        {"not a number", " 2 \r\n 2 \r\n 10 \r\n diez \r\n", 4,
         "la cantidad disponible del origen 2 («diez») no es un número"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const core::ReadResult<TransportFile> read = readTransportFile(in);
        // ASSERT inside the loop ends the whole test at the first entry the reader wrongly
        // accepts.
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.problem().line, c.line) << c.name;
        EXPECT_EQ(read.problem().message, c.message) << c.name;
    }
}

TEST(TransportFile, RefusesAShortFile) {
    std::string text = written(demonstrationCase());
    // Searching back from size − 3 skips the final CR LF and finds the one before it. Cutting two
    // bytes past that drops exactly one line and keeps every remaining line ending in CR LF.
    text.resize(text.rfind("\r\n", text.size() - 3) + 2);  // the last cost line is missing
    std::istringstream in(text);
    const core::ReadResult<TransportFile> read = readTransportFile(in);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.problem().message.find("el coste de la casilla 4:5"), std::string::npos) << read.problem().message;
}

// Found by fuzzing: the whole total of quantities near 10^19 overflowed 64 bits when the case was
// written back. It stops at the end of the range, and the file written reads back.
TEST(TransportFile, HugeQuantitiesWriteAFileThatReadsBack) {
    // Two origins and two destinations; the total, the allocations and the costs unset.
    std::istringstream in(" 2 \r\n 2 \r\n 9999999999999999999 \r\n 9999999999999999999 \r\n 1 \r\n 1 \r\n" +
                          std::string(9, '\n'));
    // After the two demands of 1, the nine bare LFs are the empty total line, four allocations and
    // four costs. Each supply alone is above the int64 range.
    const core::ReadResult<TransportFile> read = readTransportFile(in);
    ASSERT_TRUE(read.ok()) << read.problem().message;
    // wholeTotalAvailable must stop at the largest int64 rather than wrap around when the two
    // supplies are summed.
    EXPECT_EQ(wholeTotalAvailable(read->transportCase), std::numeric_limits<std::int64_t>::max());
    std::istringstream back(written(read->transportCase));
    // The case is written with that saturated total and must still be accepted on reading.
    EXPECT_TRUE(readTransportFile(back).ok());
}

}  // namespace
}  // namespace vendora::transport

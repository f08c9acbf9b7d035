// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/SegmentSample.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vendora::segmentation {
namespace {

// 2,000 CR LF lines of "11111111", with some lines replaced.
std::string sampleText(const std::vector<std::pair<int, std::string>>& replaced = {}, int lines = kSampleSize) {
    // Every line starts as the valid record "11111111".
    std::vector<std::string> text(lines, "11111111");
    // Line numbers are 1-based.
    for (const auto& [line, content] : replaced) text[line - 1] = content;
    std::string out;
    // Each line ends in CR LF.
    for (const std::string& line : text) out += line + "\r\n";
    return out;
}

core::ReadResult<Sample> read(const std::string& text) {
    std::istringstream in(text);
    return readSample(in);
}

TEST(SegmentSample, CountsEveryCodeOfEveryLine) {
    const auto sample = read(sampleText({{1, "22123111"}, {2, "46243222 anything after"}, {2000, "31111112"}}));
    ASSERT_TRUE(sample.ok()) << sample.problem().message;
    ASSERT_EQ(sample->records.size(), 2000u);
    EXPECT_EQ(sample->records[1], (Record{4, 6, 2, 4, 3, 2, 2, 2}));
    EXPECT_EQ(sample->counts[0][0], 1997);  // Norte
    EXPECT_EQ(sample->counts[0][1], 1);     // Este
    EXPECT_EQ(sample->counts[0][3], 1);     // Sur
    EXPECT_EQ(sample->counts[1][5], 1);     // 65 o más años
    EXPECT_EQ(sample->counts[7][1], 2);     // does not own C
    // Each line is counted once in every variable, so each variable adds up to 2,000.
    for (const auto& variable : sample->counts) {
        int total = 0;
        for (int count : variable) total += count;
        EXPECT_EQ(total, 2000);
    }
}

TEST(SegmentSample, ACodeBeyondItsVariablesCategoriesIsCountedAndLinesAfterTheLastAreIgnored) {
    const std::string text = sampleText({{7, "11611111"}}) + "garbage\r\n";
    const auto sample = read(text);
    ASSERT_TRUE(sample.ok()) << sample.problem().message;
    EXPECT_EQ(sample->counts[2][5], 1);  // "Sexo" code 6: counted, never shown
}

TEST(SegmentSample, RefusesAFaultNamingTheLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {"empty file", "", 1, "falta la persona 1 de 2000 (el fichero termina antes)"},
        {"1,999 lines", sampleText({}, 1999), 2000, "falta la persona 2000 de 2000 (el fichero termina antes)"},
        {"short line", sampleText({{17, "1234561"}}), 17,
         "la línea tiene 7 caracteres y necesita 8, un código por variable"},
        {"empty line", sampleText({{5, ""}}), 5, "la línea tiene 0 caracteres y necesita 8, un código por variable"},
        {"code 7", sampleText({{300, "11711111"}}), 300, "el carácter 3 («7») no es un código de 1 a 6"},
        {"code 0", sampleText({{2, "01111111"}}), 2, "el carácter 1 («0») no es un código de 1 a 6"},
        {"blank", sampleText({{9, "1111 111"}}), 9, "el carácter 5 (« ») no es un código de 1 a 6"},
        {"letter", sampleText({{2000, "1111111é"}}), 2000, "el carácter 8 («é») no es un código de 1 a 6"},
        {"control", sampleText({{3, "1\t111111"}}), 3, "el carácter 2 («\\x09») no es un código de 1 a 6"},
    };
    for (const Case& c : cases) {
        // The fixtures are UTF-8; the file is code page 1252.
        std::string text = c.text;
        // Swaps the two-byte UTF-8 é for the single byte 0xE9, so the line stays 8 bytes long and
        // the fault falls on character 8.
        if (const auto at = text.find("é"); at != std::string::npos) text.replace(at, 2, "\xE9");
        const auto sample = read(text);
        ASSERT_FALSE(sample.ok()) << c.name;
        EXPECT_EQ(sample.problem().line, c.line) << c.name;
        EXPECT_EQ(sample.problem().message, c.message) << c.name;
    }
}

TEST(SegmentSample, AMissingFileIsAProblemNamingIt) {
    // The directory does not exist, so neither can the file.
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "no-such-dir-vendora" / "SEG.DAT";
    const auto sample = loadSample(missing);
    ASSERT_FALSE(sample.ok());
    // With no line in the problem, only the quoted name precedes the message.
    EXPECT_EQ(core::describeProblem(missing, sample.problem()), "«SEG.DAT»: el fichero no existe");
}

TEST(SegmentSample, LoadsFromAFileAndNamesTheLineAtFault) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vendora-seg-test-SEG.DAT";
    {
        // Binary mode writes the CR LF endings unchanged on every platform.
        std::ofstream out(path, std::ios::binary);
        out << sampleText({{1234, "1111"}});
    }
    const auto sample = loadSample(path);
    // The file is removed before any ASSERT can return early and leave it behind.
    std::filesystem::remove(path);
    ASSERT_FALSE(sample.ok());
    // The name shown is the one passed to describeProblem, not the temporary path.
    EXPECT_EQ(core::describeProblem("SEG.DAT", sample.problem()),
              "«SEG.DAT», línea 1234: la línea tiene 4 caracteres y necesita 8, un código por variable");
}

}  // namespace
}  // namespace vendora::segmentation

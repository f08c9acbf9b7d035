// SPDX-License-Identifier: GPL-3.0-or-later
#include "positioning/PositioningFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::positioning {
namespace {

// Writes the case into an in-memory stream and returns the text exactly as the file would hold it,
// so the tests can look at its bytes or read it back.
std::string written(const CasoPosicionamiento& positioningCase) {
    std::ostringstream out;
    writePositioningFile(out, positioningCase);
    return out.str();
}

core::ReadResult<CasoPosicionamiento> read(const std::string& text) {
    std::istringstream in(text);
    return readPositioningFile(in);
}

// Splits on CR LF only, so a bare LF stays inside a line. Text after the last CR LF is not
// returned, and the expectation below fails because start then stops short of the end.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // end is assigned in the condition; start moves two bytes past each terminator to the next
    // line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return result;
}

// 46 lines come from 2 counts, 4 brand names and 8 attributes of 5 lines each (name plus 4
// ratings): 2 + 4 + 40.
TEST(PositioningFile, DemonstrationCaseWritesFortySixLines) {
    const std::vector<std::string> text = lines(written(casoDemostracion()));
    ASSERT_EQ(text.size(), 46u);
    // Counts carry a blank on each side, names are double-quoted and ratings are bare, with each
    // attribute's name followed by its ratings for every brand.
    const std::vector<std::string> start = {
        " 4 ", " 8 ", "\"IDEAL\"", "\"HENO DE PRAVIA\"", "\"SANEX\"", "\"TACTO\"", "\"Hidratante\"", "9",
        "3",   "4",   "6",         "\"Natural\""};
    for (std::size_t k = 0; k < start.size(); ++k) EXPECT_EQ(text[k], start[k]) << "line " << k + 1;
    // Index 41 is the eighth attribute's name: 2 + 4 + 7 × 5 = 41 lines come before it. Its
    // accented letter is expected as the single byte 0xF3.
    EXPECT_EQ(text[41], "\"Econ\xF3mico\"");  // code page 1252
}

// Names are quoted, so commas inside them survive, and an empty rating cell comes back empty
// rather than being refused.
TEST(PositioningFile, RoundTripKeepsNamesCommasAndEmptyCells) {
    CasoPosicionamiento original = casoDemostracion();
    original.marcas[1] = "HENO, DE PRAVIA";
    original.atributos[7] = "Económico, barato";
    original.valoraciones[2][3] = "";
    const core::ReadResult<CasoPosicionamiento> back = read(written(original));
    ASSERT_TRUE(back.ok()) << back.problem().message;
    EXPECT_EQ(back->marcas, original.marcas);
    EXPECT_EQ(back->atributos, original.atributos);
    EXPECT_EQ(back->valoraciones, original.valoraciones);
}

// The file quotes names with double quotes, so a double quote inside a name is written as a single
// quote and read back that way, not restored.
TEST(PositioningFile, DoubleQuoteInANameIsWrittenAsASingleQuote) {
    CasoPosicionamiento original = casoDemostracion();
    original.marcas[0] = "EL \"IDEAL\"";
    const core::ReadResult<CasoPosicionamiento> back = read(written(original));
    ASSERT_TRUE(back.ok()) << back.problem().message;
    EXPECT_EQ(back->marcas[0], "EL 'IDEAL'");
    EXPECT_EQ(back->valoraciones, original.valoraciones);
}

// Counts and ratings padded with blanks are accepted and come back trimmed, and LF-only line ends
// are read like CR LF.
TEST(PositioningFile, ReadsBlanksAroundNumbersAndLfLineEnds) {
    const core::ReadResult<CasoPosicionamiento> back =
        read(" 3 \n 3 \n\"A\"\n\"B\"\n\"C\"\n\"x\"\n 1\n2 \n3\n\"y\"\n4\n5\n6\n\"z\"\n7\n8\n9\n");
    ASSERT_TRUE(back.ok()) << back.problem().message;
    EXPECT_EQ(back->valoraciones,
              (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}));
}

TEST(PositioningFile, MalformedFilesAreRefusedNamingTheLine) {
    const std::string names = "\"A\"\r\n\"B\"\r\n\"C\"\r\n";
    const struct {
        const char* name;
        std::string text;
        int line;
        std::string message;
    } cases[] = {
        {"zero rating", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n1\r\n0\r\n3\r\n", 8,
         "la valoración de la marca B en el atributo 1 («0») debe ser un número entero de 1 a 9"},
        {"negative rating", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n-2\r\n", 7,
         "la valoración de la marca A en el atributo 1 («-2») debe ser un número entero de 1 a 9"},
        {"ten", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n1\r\n2\r\n10\r\n", 9,
         "la valoración de la marca C en el atributo 1 («10») debe ser un número entero de 1 a 9"},
        {"fraction", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n4.5\r\n", 7,
         "la valoración de la marca A en el atributo 1 («4.5») debe ser un número entero de 1 a 9"},
        {"letter", " 3 \r\n 3 \r\n" + names + "\"x\"\r\nB\r\n", 7,
         "la valoración de la marca A en el atributo 1 («B») debe ser un número entero de 1 a 9"},
        {"nine brands", " 9 \r\n 3 \r\n", 1, "el número de marcas debe ser un número entero de 3 a 8"},
        {"eleven attributes", " 3 \r\n 11 \r\n", 2, "el número de atributos debe ser un número entero de 3 a 10"},
        // Found by fuzzing: converted to int before its range was checked.
        {"a rating far beyond any int", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n33" + std::string(68, '0') + "\r\n", 7,
         "la valoración de la marca A en el atributo 1 («33" + std::string(38, '0') +
             "…») debe ser un número entero de 1 a 9"},
        {"an exponent is no number in a case file", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n5e0\r\n", 7,
         "la valoración de la marca A en el atributo 1 («5e0») debe ser un número entero de 1 a 9"},
        {"short file", " 3 \r\n 3 \r\n" + names + "\"x\"\r\n1\r\n", 8,
         "falta la valoración de la marca B en el atributo 1 (el fichero termina antes)"},
        {"empty file", "", 1, "falta el número de marcas (el fichero termina antes)"},
    };
    // Each refusal must give both the line and the exact message. In the huge-number case the
    // echoed value is cut to 40 characters ("33" plus 38 zeros) followed by an ellipsis.
    for (const auto& c : cases) {
        const core::ReadResult<CasoPosicionamiento> result = read(c.text);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.problem().line, c.line) << c.name;
        EXPECT_EQ(result.problem().message, c.message) << c.name;
    }
}

// Found by fuzzing: a name's NUL and escape bytes reached the window and the printed report.
TEST(PositioningFile, NamesComeBackWithoutControlCharacters) {
    using namespace std::string_literals;
    // The string_literals suffix keeps the embedded NUL inside the string.
    std::string text = " 3 \r\n 3 \r\n\"A\0B\"\r\n\"\x1b[31mC\"\r\n\"D\"\r\n"s;
    // Three attributes, each named with a tab and rated 1, 2, 3.
    for (int j = 0; j < 3; ++j) text += "\"x\ty\"\r\n1\r\n2\r\n3\r\n";
    const core::ReadResult<CasoPosicionamiento> result = read(text);
    ASSERT_TRUE(result.ok()) << result.problem().message;
    EXPECT_EQ(result->marcas[0], "A B");
    // Only the ESC byte becomes a blank; the printable rest of the sequence stays.
    EXPECT_EQ(result->marcas[1], " [31mC");
    EXPECT_EQ(result->atributos[0], "x y");
}

}  // namespace
}  // namespace vendora::positioning

// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/TabFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vendora::crosstab {
namespace {

// The answer count is the number of labels given; later label slots keep their default.
Variable variable(std::string text, std::vector<std::string> answers) {
    Variable v;
    v.texto = std::move(text);
    v.respuestas = static_cast<int>(answers.size());
    for (std::size_t j = 0; j < answers.size(); ++j) v.etiquetas[j] = answers[j];
    return v;
}

// Writes to a string so the exact bytes, CR LF endings included, can be compared.
std::string written(const BaseDatos& base) {
    std::ostringstream out;
    writeTabFile(out, base);
    return out.str();
}

// Parses text through the same stream reader a file on disk would use.
core::ReadResult<BaseDatos> readText(const std::string& text) {
    std::istringstream in(text);
    return readTabFile(in);
}

// Each count is printed with a leading blank and a trailing blank, and 13 blanks separate the two.
// For 5 variables and 100 cases that is " 5", 13 blanks and "100 ", which is 2 + 13 + 4 = 19
// characters.
TEST(TabFileTest, FirstLineHoldsBothCountsInPrintStyle) {
    EXPECT_EQ(written({}), " 0" + std::string(13, ' ') + "0 \r\n");
    BaseDatos base;
    base.variables.assign(5, variable("P", {"a", "b"}));
    base.casos.assign(100, "     ");
    const std::string text = written(base);
    const std::string first = text.substr(0, text.find("\r\n"));
    EXPECT_EQ(first, " 5" + std::string(13, ' ') + "100 ");
    EXPECT_EQ(first.size(), 19u);
}

// The order checked: counts line, one quoted question text per variable, one answer count per
// variable, every answer label in variable order, then one line per case with one character per
// variable and a blank for no answer.
TEST(TabFileTest, WritesTheFormatAndReadsItBack) {
    BaseDatos base;
    base.variables = {variable("Sexo", {"Hombre", "Mujer"}), variable("Región, zona", {"Norte", "Sur", "Este"})};
    // The first case left its first variable unanswered.
    base.casos = {" 3", "12", "  "};
    // A lowered answer count: the fourth text stays in memory but is not saved.
    base.variables[1].etiquetas[3] = "Oeste";
    // Code page 1252: "ó" is the one byte F3.
    const std::string expected = " 2" + std::string(13, ' ') + "3 \r\n" +
                                 "\"Sexo\"\r\n\"Regi\xF3n, zona\"\r\n"
                                 " 2 \r\n 3 \r\n"
                                 "\"Hombre\"\r\n\"Mujer\"\r\n\"Norte\"\r\n\"Sur\"\r\n\"Este\"\r\n"
                                 " 3\r\n12\r\n  \r\n";
    EXPECT_EQ(written(base), expected);

    // Reading back restores texts, counts and labels; the fourth label, never written, comes back
    // empty.
    const core::ReadResult<BaseDatos> read = readText(written(base));
    ASSERT_TRUE(read.ok()) << read.problem().message;
    ASSERT_EQ(read->numeroVariables(), 2);
    EXPECT_EQ(read->variables[1].texto, "Región, zona");
    EXPECT_EQ(read->variables[1].respuestas, 3);
    EXPECT_EQ(read->variables[1].etiquetas[2], "Este");
    EXPECT_EQ(read->variables[1].etiquetas[3], "");
    EXPECT_EQ(read->variables[0].etiquetas[1], "Mujer");
    EXPECT_EQ(read->casos, (std::vector<std::string>{" 3", "12", "  "}));
}

// A double quote inside a text is written as an apostrophe, so it cannot end the quoted field
// early; the apostrophe is what reads back.
TEST(TabFileTest, ADoubleQuoteInATextIsSavedAsASingleQuote) {
    BaseDatos base;
    base.variables = {variable("Marca \"A\"", {"S\"i", "No"})};
    const core::ReadResult<BaseDatos> read = readText(written(base));
    ASSERT_TRUE(read.ok()) << read.problem().message;
    EXPECT_EQ(read->variables[0].texto, "Marca 'A'");
    EXPECT_EQ(read->variables[0].etiquetas[0], "S'i");
}

// One cell per variable: an empty cell, "x" and "0" each become a blank, while " 2" and "3 " give
// their digit once trimmed. Five cells therefore always make five characters.
TEST(TabFileTest, ACaseLineIsBuiltFromTheTrimmedCells) {
    EXPECT_EQ(lineaCaso({"", " 2", "3 ", "x", "0"}), " 23  ");
}

TEST(TabFileTest, RefusesMalformedFilesNamingTheLine) {
    const std::string head = " 2  3 \r\n\"A\"\r\n\"B\"\r\n 2 \r\n 2 \r\n\"a1\"\r\n\"a2\"\r\n\"b1\"\r\n\"b2\"\r\n";
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"too many variables", " 21  0 \r\n", 1, "el número de variables debe ser un número entero de 0 a 20"},
        {"too many cases", " 1  2001 \r\n", 1, "el número de casos debe ser un número entero de 0 a 2000"},
        {"one answer", " 1  0 \r\n\"A\"\r\n 1 \r\n", 3,
         "el número de respuestas de la variable 1 debe ser un número entero de 2 a 9"},
        {"ten answers", " 1  0 \r\n\"A\"\r\n 10 \r\n", 3,
         "el número de respuestas de la variable 1 debe ser un número entero de 2 a 9"},
        {"missing answer text", " 1  0 \r\n\"A\"\r\n 2 \r\n\"a1\"\r\n", 5,
         "falta el texto de la respuesta 2 de la variable 1 (el fichero termina antes)"},
        {"short file", head + "12\r\n21\r\n", 12, "falta el caso 3 (el fichero termina antes)"},
        {"case line too short", head + "12\r\n2\r\n11\r\n", 11,
         "el caso 2 debe tener 2 caracteres, uno por variable, y tiene 1"},
        {"case line too long", head + "12\r\n21 \r\n11\r\n", 11,
         "el caso 2 debe tener 2 caracteres, uno por variable, y tiene 3"},
        {"not a code", head + "12\r\n21\r\n0x\r\n", 12, "el caso 3 tiene un código que no es de 1 a 9 («0x»)"},
        {"not a number", "dos 3\r\n", 1, "el número de variables («dos») no es un número"},
    };
    for (const Case& c : cases) {
        const core::ReadResult<BaseDatos> read = readText(c.text);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.problem().line, c.line) << c.name;
        EXPECT_EQ(read.problem().message, c.message) << c.name;
    }
    // A case line starting with a blank, an unanswered first variable, is accepted.
    EXPECT_TRUE(readText(head + "12\r\n21\r\n 1\r\n").ok());
}

}  // namespace
}  // namespace vendora::crosstab

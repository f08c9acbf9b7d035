// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "glossary/GlossarySource.h"

#include <sstream>
#include <string>

namespace vendora::glossary {
namespace {

TEST(GlossarySource, ReadsEntriesJoiningDefinitionLines) {
    std::istringstream in(
        "\xEF\xBB\xBF= Punto muerto\r\n"
        "Cantidad vendida con la que los ingresos\r\n"
        "  igualan a los costes totales.\r\n"
        "\r\n"
        "\r\n"
        "=Elasticidad  \n"
        "Variación relativa de la demanda.\n"
        "= Mercado\n"
        "Conjunto de compradores.");
    const GlossarySource source = readGlossarySource(in);
    // The text streamed after << is only evaluated when the assertion fails, that is, when a
    // problem is present, so problem is dereferenced only in that case.
    ASSERT_FALSE(source.problem) << source.problem->text;
    ASSERT_EQ(source.entries.size(), 3u);
    EXPECT_EQ(source.entries[0].entry.term, "Punto muerto");
    EXPECT_EQ(source.entries[0].entry.definition,
              "Cantidad vendida con la que los ingresos igualan a los costes totales.");
    EXPECT_EQ(source.entries[0].line, 1);
    EXPECT_EQ(source.entries[1].entry.term, "Elasticidad");
    EXPECT_EQ(source.entries[1].line, 6);
    EXPECT_EQ(source.entries[2].entry.definition, "Conjunto de compradores.");
    EXPECT_EQ(source.entries[2].line, 8);
}

TEST(GlossarySource, ProblemsNameTheirLine) {
    // Sixty-one bytes is one more than the 60-byte limit that the expected message names.
    const std::string longTerm(61, 'T');
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string problem;
    } cases[] = {
        {"text before the first entry", "Sin término.\n= Mercado\nDefinición.\n", 1,
         "texto fuera de una entrada: cada entrada empieza con una línea «= Término»"},
        {"text after a blank line", "= Mercado\nDefinición.\n\nOtro párrafo.\n", 4,
         "texto fuera de una entrada: cada entrada empieza con una línea «= Término»"},
        {"equals sign alone", "= Mercado\nDefinición.\n\n=\nAlgo.\n", 4, "falta el término después de «=»"},
        {"term without definition", "= Mercado\n\n= Precio\nValor.\n", 1, "el término «Mercado» no tiene definición"},
        {"last term without definition", "= Mercado\nDefinición.\n\n= Precio\n", 4,
         "el término «Precio» no tiene definición"},
        {"character outside code page 1252", "= Canal\nFabricante\nmayorista → minorista.\n", 3,
         "el carácter «→» (U+2192) no existe en la página de códigos 1252"},
        {"invalid UTF-8", "= Canal\nFabricante \xE9l.\n", 2, "la línea no es texto UTF-8 válido"},
        {"term too long", "= Mercado\nDefinición.\n\n= " + longTerm + "\nDefinición.\n", 4,
         "el término «" + longTerm + "» ocupa 61 bytes en la página de códigos 1252 y caben 60"},
        {"definition too long over two lines",
         "= Mercado\n" + std::string(400, 'd') + "\n" + std::string(340, 'd') + "\n", 1,
         "la definición de «Mercado» ocupa 741 bytes en la página de códigos 1252 y caben 740"},
    };
    // Reading stops at the first problem and reports its line. A term without a definition is
    // reported on its own heading's line: 1 for "Mercado" even though the next heading follows,
    // and 4 for a trailing "Precio". The two-line definition measures 400 + 1 joining space + 340
    // = 741 bytes, one over 740, and is reported on its heading's line.
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const GlossarySource source = readGlossarySource(in);
        ASSERT_TRUE(source.problem) << c.name;
        EXPECT_EQ(source.problem->line, c.line) << c.name;
        EXPECT_EQ(source.problem->text, c.problem) << c.name;
    }
}

}  // namespace
}  // namespace vendora::glossary

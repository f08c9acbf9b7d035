// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossaryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vendora::glossary {
namespace {

// Runs of blanks pad the term and definition fields of the expected records.
std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

TEST(GlossaryFile, RecordCountRoundsHalvesToEven) {
    struct Case {
        const char* name;
        std::uint64_t length;
        int count;
    } cases[] = {
        {"empty", 0, 0},
        {"half a record", 400, 0},
        {"just over half", 401, 1},
        {"one record", 800, 1},
        {"one and a half", 1200, 2},
        {"two records", 1600, 2},
        {"two and a half", 2000, 2},
        {"three and a half", 2800, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(recordCount(c.length), c.count) << c.name;
}

// The bytes are in code page 1252. Each hex escape is closed with a literal break so that the
// following letters, such as "and", are not read as more hex digits. The characters named in the
// last case are left as they are.
TEST(GlossaryFile, UpperCaseCoversTheAccentedLettersOfCodePage1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string upper;
    } cases[] = {
        {"ascii", "Punto muerto", "PUNTO MUERTO"},
        {"spanish letters",
         "\xF1"
         "and\xFA \xE1\xE9\xED\xF3\xFA\xFC",
         "\xD1"
         "AND\xDA \xC1\xC9\xCD\xD3\xDA\xDC"},
        {"s, oe, z with caron and y with diaeresis", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},
        {"sharp s, micro and division sign stay", "\xDF\xB5\xF7", "\xDF\xB5\xF7"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::upperCp1252(c.bytes), c.upper) << c.name;
}

// The entries are pushed in reverse, so the expected order can only come from `writeGlossary`'s
// own sorting. Records are numbered from 1.
TEST(GlossaryFile, WritesRecordsInSpanishOrderThatReadBack) {
    // The order a Spanish dictionary gives: accents and case aside at first, ñ after n, a term
    // before the longer terms it begins, blanks before letters.
    const std::vector<std::string> order = {"Ámbito",       "Demanda",   "Elasticidad", "Elasticidad precio",
                                            "Índice",       "Indirecto", "Logística",   "Logotipo",
                                            "marketing",    "Nylon",     "Ñandú",       "Obra",
                                            "Punto muerto", "Puntos",    "Zona"};
    std::vector<GlossaryEntry> entries;
    for (auto it = order.rbegin(); it != order.rend(); ++it) entries.push_back({*it, "Definición de " + *it + "."});
    std::stringstream file;
    writeGlossary(file, entries);
    // The output is exactly one record per entry, with no header.
    ASSERT_EQ(file.str().size(), order.size() * kRecordSize);

    GlossaryFile reader(file);
    ASSERT_EQ(reader.count(), static_cast<int>(order.size()));
    for (int k = 1; k <= reader.count(); ++k)
        EXPECT_EQ(reader.record(k).termText(), order[static_cast<std::size_t>(k - 1)]) << k;

    const GlossaryRecord first = reader.record(1);
    // In the file "Á" is one byte, so the term field is 6 bytes plus 54 blanks, giving 60.
    // `definitionText` comes back as UTF-8 with its padding, 21 characters plus 719 blanks, the
    // 740 bytes of the field.
    EXPECT_EQ(first.term, "\xC1mbito" + blanks(54));
    EXPECT_EQ(first.definitionText(), "Definición de Ámbito." + blanks(719));
    EXPECT_EQ(first.definitionTrimmed(), "Definición de Ámbito.");
}

TEST(GlossaryFile, ShortLastRecordReadsAsBlanks) {
    // 1,200 bytes: the 400 trailing bytes count as record 2, its missing bytes blank.
    std::stringstream file("Uno" + blanks(57) + "Primera." + blanks(732) + "Dos" + blanks(57) + "Segunda" +
                           blanks(333));
    GlossaryFile reader(file);
    ASSERT_EQ(reader.count(), 2);
    const GlossaryRecord second = reader.record(2);
    EXPECT_EQ(second.termText(), "Dos");
    EXPECT_EQ(second.definition.size(), kDefinitionSize);
    EXPECT_EQ(second.definitionTrimmed(), "Segunda");
    // Reading record 1 after the short read shows that hitting the end of the stream did not leave
    // it unusable.
    EXPECT_EQ(reader.record(1).termText(), "Uno");  // the stream is usable again after the short read
}

// 2000 bytes are 2.5 records, and the half rounds to even, giving 2.
TEST(GlossaryFile, TwoThousandBytesHoldTwoRecords) {
    std::stringstream file(std::string(2000, 'x'));
    EXPECT_EQ(GlossaryFile(file).count(), 2);
}

TEST(GlossaryFile, EntriesThatCannotBeStored) {
    // "á" is two bytes in UTF-8 but one in code page 1252, so the limits are checked on the 1252
    // bytes. The term holds 60 bytes and the definition 740. For example, 739 bytes plus "é" just
    // fit, and 740 plus "é" is one over.
    const std::string term60 = "Análisis de la " + std::string(45, 'x');  // 60 characters, "á" one byte in the file
    struct Case {
        const char* name;
        GlossaryEntry entry;
        std::string problem;  // empty: storable
    } cases[] = {
        {"sixty characters with an accent", {term60, "Definición."}, ""},
        {"definition of 740 bytes", {"Término", std::string(739, 'd') + "é"}, ""},
        {"term of 61 bytes",
         {term60 + "y", "Definición."},
         "el término «" + term60 + "y» ocupa 61 bytes en la página de códigos 1252 y caben 60"},
        {"definition of 741 bytes",
         {"Término", std::string(740, 'd') + "é"},
         "la definición de «Término» ocupa 741 bytes en la página de códigos 1252 y caben 740"},
        {"arrow",
         {"Canal", "Fabricante → consumidor."},
         "hay un carácter que la página de códigos 1252 no puede guardar"},
        {"tab", {"Canal", "Fabricante\tconsumidor."}, "hay un carácter de control (código 9)"},
        {"blank term", {"  ", "Definición."}, "el término está vacío"},
        {"no definition", {"Canal", ""}, "el término «Canal» no tiene definición"},
    };
    for (const Case& c : cases) EXPECT_EQ(entryProblem(c.entry), c.problem) << c.name;

    std::stringstream out;
    // An entry for which `entryProblem` gives a message makes `writeGlossary` throw rather than
    // write a partial file.
    EXPECT_THROW(writeGlossary(out, {{"Canal", "Fabricante → consumidor."}}), std::invalid_argument);
}

// `sortKey` ignores case and accents but keeps ñ apart from n. `writeGlossary` rejects two entries
// with the same key, which keeps every key in the file strictly greater than the one before.
TEST(GlossaryFile, TermsEqualButForCaseOrAccentsAreOneTerm) {
    EXPECT_EQ(sortKey("precio"), sortKey("PRECIO"));
    EXPECT_EQ(sortKey("Índice"), sortKey("indice"));
    EXPECT_EQ(sortKey("Ñandú"), sortKey("ñANDU"));
    EXPECT_NE(sortKey("Año"), sortKey("Ano"));
    for (const std::vector<GlossaryEntry>& twins :
         {std::vector<GlossaryEntry>{{"Precio", "Uno."}, {"precio", "Otro."}},
          std::vector<GlossaryEntry>{{"Público", "Uno."}, {"Publico", "Otro."}}}) {
        std::stringstream out;
        EXPECT_THROW(writeGlossary(out, twins), std::invalid_argument) << twins[1].term;
    }
}

TEST(GlossaryFile, OnlyARegularFileWithinItsSizeIsTheGlossary) {
    // A device, a folder and a missing path each give a problem message. The device case holds
    // even though its size is not that of a regular file.
    EXPECT_TRUE(glossaryFileProblem("/dev/zero")) << "an endless device";
    EXPECT_TRUE(glossaryFileProblem("/")) << "a folder";
    EXPECT_TRUE(glossaryFileProblem("/no/existe/glosario.dat"));

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "glosario-prueba.dat";
    {
        std::ofstream out(file, std::ios::binary);
        writeGlossary(out, {{"Precio", "Cantidad de dinero."}, {"Venta", "Cambio de un bien por dinero."}});
    }
    EXPECT_EQ(glossaryFileProblem(file), std::nullopt);
    {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        // The NUL record is the third one, and the message numbers records from 1.
        out << std::string(kRecordSize, '\0');  // a sparse tail of NULs
    }
    EXPECT_EQ(glossaryFileProblem(file), "el registro 3 no es un registro del glosario");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace vendora::glossary

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "glossary/GlossarySearch.h"

#include "core/Cp1252.h"

#include <sstream>
#include <string>
#include <vector>

namespace vendora::glossary {
namespace {

// Terms in a list, as records; remembers which records the search read.
class ListSource : public RecordSource {
public:
    // Each term is converted to code page 1252 and padded to the term field, as a record read from
    // the file would be. `k` counts from 1, and `at` throws on a read outside 1..count, which
    // would fail the test.
    explicit ListSource(std::vector<std::string> terms) : terms_(std::move(terms)) {}
    int count() const override { return static_cast<int>(terms_.size()); }
    GlossaryRecord record(int k) override {
        // Every record read is logged in order, so a test can check the exact reads the search
        // makes.
        reads.push_back(k);
        std::string term = *core::utf8ToCp1252(terms_.at(static_cast<std::size_t>(k - 1)));
        term.resize(kTermSize, ' ');
        return {term, std::string(kDefinitionSize, ' ')};
    }
    std::vector<int> reads;

private:
    std::vector<std::string> terms_;
};

// In the file's order: Spanish alphabetical, accents and case aside, ñ after n.
const std::vector<std::string> kTerms = {"Ámbito",                 // 0
                                         "Anuncio",                // 1
                                         "Año base",               // 2
                                         "Canal de distribución",  // 3
                                         "Demanda",                // 4
                                         "Elasticidad",            // 5
                                         "Elasticidad cruzada",    // 6
                                         "Elasticidad precio",     // 7
                                         "Índice de penetración",  // 8
                                         "Logística",              // 9
                                         "Logotipo",               // 10
                                         "Marketing",              // 11
                                         "Matriz BCG",             // 12
                                         "Mercado",                // 13
                                         "Precio",                 // 14
                                         "Precio dinámico",        // 15
                                         "Punto muerto",           // 16
                                         "Zona"};                  // 17

// The result is the zero-based index of the first term not before the text. For example, "mez"
// sorts after "Mercado" (r before z) and so gives Precio at 14. In the 61-character Elasticidad
// case, the text ties with the blank-padded field of term 5 and then runs past it. Against term 6
// it meets a blank where that term has "c", and blanks sort first, so it selects 6.
TEST(GlossarySearch, SelectsTheFirstTermNotBeforeTheText) {
    const std::string beyondField = "punto muerto" + std::string(48, ' ') + "x";  // 61 characters
    struct Case {
        const char* name;
        std::string text;
        int index;
    } cases[] = {
        {"empty search", "", 0},
        {"only blanks", "    ", 0},
        {"exact term", "Punto muerto", 16},
        {"lower case", "punto muerto", 16},
        {"blanks around, mixed case", "  pUNTO Muerto ", 16},
        {"shared beginning: the shortest term first", "elasticidad", 5},
        {"shared beginning, partial word", "elast", 5},
        {"shared beginning narrowed", "Elasticidad p", 7},
        {"no term begins so: the next one", "mez", 14},
        {"before every term", "a", 0},
        {"z selects Zona", "z", 17},
        {"beyond every term", "zz", 17},
        {"61 characters: the whole 60-character field is compared", beyondField, 17},
        {"longer than 60, inside a term's field", "Elasticidad" + std::string(49, ' ') + "x", 6},
        // Accents and case aside.
        {"accent left out", "indice de penetracion", 8},
        {"accented capital", "ÍNDICE", 8},
        {"accent left out, among neighbours", "logistica", 9},
        {"accent typed where the term has none", "lógo", 10},
        {"accented term typed plain", "ambito", 0},
        // ñ is a letter of its own, after n.
        {"n is not ñ", "ano", 1},
        {"ñ", "año", 2},
        {"ñ in capitals", "AÑO BASE", 2},
        {"ñ sorts after n, before o: no term begins with it", "ñ", 14},
        // The singular tried when the plural finds nothing.
        {"every word plural", "Precios dinámicos", 15},
        {"plural while the last word is being typed", "precios din", 15},
        {"plural in -es", "canales de distribucion", 3},
        {"plural of z in -ces", "matrices", 12},
        {"plural in -s", "mercados", 13},
        {"plural of a word in -d", "elasticidades", 5},
        {"no singular begins a term: the plural's own place", "precios zz", 16},
    };
    for (const Case& c : cases) {
        ListSource source(kTerms);
        EXPECT_EQ(searchGlossary(source, c.text), c.index) << c.name;
    }
}

TEST(GlossarySearch, BisectsAtMostTwentyStepsThenWalksBack) {
    // Hand-traced on five terms A..E (N = 5, first m = 3).
    struct Case {
        const char* name;
        std::string text;
        int index;
        std::vector<int> reads;
    } cases[] = {
        {"exact hit at once, one step back", "C", 2, {3, 2}},
        {"empty text equals every P: walks back to record 1", "", 0, {3, 2, 1}},
        // "BB" lies between "B " and "C ": lo = 2, hi = 3 and m stays 3 for the remaining
        // eighteen of the twenty steps; record 3 is read once more to see that it does not begin
        // with the text.
        {"no match: all twenty steps", "bb", 2, {3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3}},
    };
    // A fresh source for each case starts its read log empty.
    for (const Case& c : cases) {
        ListSource source({"A", "B", "C", "D", "E"});
        EXPECT_EQ(searchGlossary(source, c.text), c.index) << c.name;
        EXPECT_EQ(source.reads, c.reads) << c.name;
    }
}

// A single record is selected whatever the text. An empty source gives -1 without reading any
// record.
TEST(GlossarySearch, SmallAndEmptySources) {
    ListSource one({"Marketing"});
    EXPECT_EQ(searchGlossary(one, "zzz"), 0);
    EXPECT_EQ(searchGlossary(one, ""), 0);
    ListSource none({});
    EXPECT_EQ(searchGlossary(none, "marketing"), -1);
    EXPECT_TRUE(none.reads.empty());
}

// The same terms go through `writeGlossary` and a real `GlossaryFile`. Index 16 is record 17,
// which holds the matching definition.
TEST(GlossarySearch, RunsOnTheFile) {
    std::vector<GlossaryEntry> entries;
    for (const std::string& term : kTerms) entries.push_back({term, "Definición de " + term + "."});
    std::stringstream bytes;
    writeGlossary(bytes, entries);
    GlossaryFile file(bytes);
    const int index = searchGlossary(file, "punto m");
    ASSERT_EQ(index, 16);
    EXPECT_EQ(file.record(index + 1).definitionTrimmed(), "Definición de Punto muerto.");
}

}  // namespace
}  // namespace vendora::glossary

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
    explicit ListSource(std::vector<std::string> terms) : terms_(std::move(terms)) {}
    int count() const override { return static_cast<int>(terms_.size()); }
    GlossaryRecord record(int k) override {
        reads.push_back(k);
        std::string term = *core::utf8ToCp1252(terms_.at(static_cast<std::size_t>(k - 1)));
        term.resize(kTermSize, ' ');
        return {term, std::string(kDefinitionSize, ' ')};
    }
    std::vector<int> reads;

private:
    std::vector<std::string> terms_;
};

// In the file's order: upper case on character codes, accented capitals after "Z".
const std::vector<std::string> kTerms = {"Demanda",
                                         "Elasticidad",
                                         "Elasticidad cruzada",
                                         "Elasticidad precio",
                                         "Marketing",
                                         "Mercado",
                                         "Precio",
                                         "Punto muerto",
                                         "Zona",
                                         "Ámbito"};

TEST(GlossarySearch, SelectsTheFirstTermNotBeforeTheText) {
    const std::string beyondField = "punto muerto" + std::string(48, ' ') + "x";  // 61 characters
    struct Case {
        const char* name;
        std::string text;
        int index;
    } cases[] = {
        {"empty search", "", 0},
        {"only blanks", "    ", 0},
        {"exact term", "Punto muerto", 7},
        {"lower case", "punto muerto", 7},
        {"blanks around, mixed case", "  pUNTO Muerto ", 7},
        {"shared beginning: the shortest term first", "elasticidad", 1},
        {"shared beginning, partial word", "elast", 1},
        {"shared beginning narrowed", "Elasticidad p", 3},
        {"no exact match", "mez", 6},
        {"before every term", "a", 0},
        {"z selects Zona", "z", 8},
        {"accented capitals after Z", "zz", 9},
        {"accented search, lower case", "ámbito", 9},
        {"beyond every term", "\xC3\xB1", 9},  // "ñ" → "Ñ", after "Á"
        {"61 characters: the whole 60-character field is compared", beyondField, 8},
        {"longer than 60, inside a term's field", "Elasticidad" + std::string(49, ' ') + "x", 2},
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
        // eighteen of the twenty steps.
        {"no match: all twenty steps", "bb", 2, {3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}},
    };
    for (const Case& c : cases) {
        ListSource source({"A", "B", "C", "D", "E"});
        EXPECT_EQ(searchGlossary(source, c.text), c.index) << c.name;
        EXPECT_EQ(source.reads, c.reads) << c.name;
    }
}

TEST(GlossarySearch, SmallAndEmptySources) {
    ListSource one({"Marketing"});
    EXPECT_EQ(searchGlossary(one, "zzz"), 0);
    EXPECT_EQ(searchGlossary(one, ""), 0);
    ListSource none({});
    EXPECT_EQ(searchGlossary(none, "marketing"), -1);
    EXPECT_TRUE(none.reads.empty());
}

TEST(GlossarySearch, RunsOnTheFile) {
    std::vector<GlossaryEntry> entries;
    for (const std::string& term : kTerms) entries.push_back({term, "Definición de " + term + "."});
    std::stringstream bytes;
    writeGlossary(bytes, entries);
    GlossaryFile file(bytes);
    const int index = searchGlossary(file, "punto m");
    ASSERT_EQ(index, 7);
    EXPECT_EQ(file.record(index + 1).definitionTrimmed(), "Definición de Punto muerto.");
}

}  // namespace
}  // namespace vendora::glossary

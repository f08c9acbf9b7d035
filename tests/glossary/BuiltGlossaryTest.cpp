// The glosario.dat the build writes from the sources under data/glossary/.
#include <gtest/gtest.h>
#include "glossary/GlossarySearch.h"
#include "support/TestEnvironment.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vendora::glossary {
namespace {

class BuiltGlossary : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = test::builtDataDir() / "glosario.dat";
        in_.open(path_, std::ios::binary);
        ASSERT_TRUE(in_) << path_;
        file_ = std::make_unique<GlossaryFile>(in_);
    }

    int find(const std::string& text) { return searchGlossary(*file_, text); }
    std::string term(int index) { return file_->record(index + 1).termText(); }
    std::string upper(int index) { return upperCp1252(file_->record(index + 1).term); }
    // Whether typing the text (in any case) selects the term spelt that way.
    bool typingFinds(const std::string& text) {
        const int index = find(text);
        return index >= 0 && upper(index) == sortKey(text);
    }

    std::filesystem::path path_;
    std::ifstream in_;
    std::unique_ptr<GlossaryFile> file_;
};

TEST_F(BuiltGlossary, HoldsWholeRecordsInSearchOrder) {
    EXPECT_EQ(std::filesystem::file_size(path_) % kRecordSize, 0u);
    EXPECT_GE(file_->count(), 900) << "a course glossary of at least 900 terms";
    for (int i = 1; i < file_->count(); ++i) ASSERT_LT(upper(i - 1), upper(i)) << term(i - 1) << " / " << term(i);
    for (int i = 0; i < file_->count(); ++i) ASSERT_FALSE(file_->record(i + 1).definitionTrimmed().empty()) << term(i);
}

TEST_F(BuiltGlossary, EveryTermFindsItself) {
    for (int i = 0; i < file_->count(); ++i) ASSERT_EQ(find(term(i)), i) << term(i);
}

TEST_F(BuiltGlossary, CourseTermsAreFound) {
    for (const char* wanted : {"Marketing", "Segmentación", "Punto muerto", "Elasticidad cruzada",
                               "Método de la esquina noroeste", "Análisis de correspondencias"}) {
        EXPECT_EQ(term(find(wanted)), wanted);
    }
}

// A student types the abbreviation or the English term the course uses, as written in the texts
// and in lower case, and lands on an entry of its own, not on the next term in the order.
TEST_F(BuiltGlossary, AbbreviationsAndEnglishTermsAreFoundByTypingThem) {
    const char* typed[] = {
        "SEO", "SEM", "CPC", "CTR", "NPS", "RFM", "AIDA", "PESTEL", "UEN", "PVP", "PLV", "B2B", "B2C", "KAM", "JIT",
        "ECR", "OEM", "RGPD", "LSSI", "LOPDGDD", "product placement", "yield management", "brand equity",
        "focus group", "co-branding", "greenwashing", "marketplace", "joint venture", "outlet", "vending",
        // Used in the review questions and help texts.
        "GRP", "CPM", "R2", "DAFO", "SWOT", "BCG", "SERVQUAL", "ONG", "EXW", "CIF", "SIM", "INE", "CIS", "ROI", "CRM",
        "RSC", "stock", "leasing", "renting", "dumping", "merchandising", "mailing", "publicity", "piggyback",
        "stepping-stone", "cash and carry", "hard discount", "key account management", "post hoc", "gaps",
        "marketing mix", "pull", "push", "remarketing", "compra comparada", "compra esporádica",
        // Used in the glossary's own definitions.
        "C2C", "IVA", "LTV", "CLV", "CHAID", "FOB", "DDP", "overbooking", "fundraising", "branch and bound"};
    for (const char* text : typed) {
        std::string lower = text;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(typingFinds(text)) << text << " selects " << term(find(text));
        EXPECT_EQ(find(lower), find(text)) << text;
    }
}

// "Véase X" sends the reader to a term the glossary holds ("Véase A y B" to both).
TEST_F(BuiltGlossary, CrossReferencesNameHeadwords) {
    const std::string marker = "Véase ";
    for (int i = 0; i < file_->count(); ++i) {
        const std::string definition = file_->record(i + 1).definitionTrimmed();
        for (std::size_t at = definition.find(marker); at != std::string::npos;
             at = definition.find(marker, at + 1)) {
            const std::size_t begin = at + marker.size();
            const std::string target = definition.substr(begin, definition.find('.', begin) - begin);
            if (typingFinds(target)) continue;
            const std::size_t y = target.find(" y ");
            EXPECT_TRUE(y != std::string::npos && typingFinds(target.substr(0, y)) && typingFinds(target.substr(y + 3)))
                << term(i) << ": Véase " << target;
        }
    }
}

TEST_F(BuiltGlossary, EdgeCasesOfTheSearch) {
    EXPECT_EQ(find(""), 0) << "empty search";
    EXPECT_EQ(find("punto muerto"), find("PUNTO MUERTO")) << "lower case";
    EXPECT_EQ(find("método de la esquina noroeste"), find("MÉTODO DE LA ESQUINA NOROESTE")) << "accented lower case";

    const int pointDead = find("Punto muerto");
    EXPECT_EQ(find("punto mu"), pointDead) << "no exact match";

    // Shared beginnings: the first term that begins with the text, the one before does not.
    for (const std::string beginning : {"ELASTICIDAD", "PUNTO", "MARKETING", "COSTE"}) {
        const int index = find(beginning);
        EXPECT_EQ(upper(index).rfind(beginning, 0), 0u) << beginning;
        if (index > 0) {
            EXPECT_NE(upper(index - 1).rfind(beginning, 0), 0u) << beginning;
        }
    }

    // Longer than 60 characters: the whole field of "Punto muerto" is shorter than the text,
    // so the next term is selected.
    const std::string beyond = "Punto muerto" + std::string(48, ' ') + "x";
    ASSERT_LT(pointDead + 1, file_->count());
    EXPECT_EQ(find(beyond), pointDead + 1);

    const int last = file_->count() - 1;
    EXPECT_EQ(find(term(last) + "ZZZ"), last) << "beyond every term";
}

}  // namespace
}  // namespace vendora::glossary

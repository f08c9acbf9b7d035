// The glosario.dat the build writes from the sources under data/glossary/.
#include <gtest/gtest.h>
#include "glossary/GlossarySearch.h"
#include "support/TestEnvironment.h"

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

    std::filesystem::path path_;
    std::ifstream in_;
    std::unique_ptr<GlossaryFile> file_;
};

TEST_F(BuiltGlossary, HoldsWholeRecordsInSearchOrder) {
    EXPECT_EQ(std::filesystem::file_size(path_) % kRecordSize, 0u);
    EXPECT_GE(file_->count(), 400);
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

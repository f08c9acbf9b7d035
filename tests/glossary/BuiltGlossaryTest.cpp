// SPDX-License-Identifier: GPL-3.0-or-later
// The glosario.dat the build writes from the sources under data/glossary/.
#include <gtest/gtest.h>
#include "glossary/GlossarySearch.h"
#include "glossary/SpanishOrder.h"
#include "glossary/TermMatcher.h"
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
    // The record's key: what the order and the search compare.
    std::string key(int index) { return sortKey(term(index)); }
    std::string upper(int index) { return core::upperCp1252(file_->record(index + 1).term); }
    // Whether typing the text (in any case, with or without its accents) selects the term spelt
    // that way.
    bool typingFinds(const std::string& text) {
        const int index = find(text);
        return index >= 0 && key(index) == sortKey(text);
    }

    std::filesystem::path path_;
    std::ifstream in_;
    std::unique_ptr<GlossaryFile> file_;
};

TEST_F(BuiltGlossary, HoldsWholeRecordsInSearchOrder) {
    EXPECT_EQ(std::filesystem::file_size(path_) % kRecordSize, 0u);
    EXPECT_GE(file_->count(), 900) << "a course glossary of at least 900 terms";
    for (int i = 1; i < file_->count(); ++i) ASSERT_LT(key(i - 1), key(i)) << term(i - 1) << " / " << term(i);
    // In Spanish order, not code page order: accented initials among their letter.
    EXPECT_LT(find("Logística"), find("Logotipo"));
    for (const char* accented : {"Área de influencia comercial", "Ética", "Índice de penetración"})
        EXPECT_LT(find(accented), find("Zona")) << accented;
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

// The terms the course's texts use, as the help texts and the review questions write them: each
// is a headword the student lands on by typing it, in the singular or the plural, with or
// without accents.
TEST_F(BuiltGlossary, TheCourseTermsOfTheTextsAreHeadwords) {
    const char* used[] = {
        // Sampling and cross-tabulation.
        "error muestral", "error de muestreo", "nivel de confianza", "factor de corrección para poblaciones finitas",
        "ji cuadrado", "chi-cuadrado", "prueba ji cuadrado", "grados de libertad", "valor p", "nivel de significación",
        "frecuencias esperadas", "residuo tipificado ajustado", "V de Cramér", "tabla de contingencia",
        // Correspondence analysis and demand.
        "análisis de correspondencias", "inercia", "coeficiente de determinación", "R2",
        // Break-even, transport and media planning.
        "punto muerto", "margen de contribución", "margen de seguridad", "grado de apalancamiento operativo", "GAO",
        "costes fijos", "método de la esquina noroeste", "método del coste mínimo", "stepping-stone",
        "índices de mejora", "degeneración", "programación lineal", "método de Gomory", "precio sombra",
        "precios sombra",
        // Product, price, distribution and communication.
        "existencias de seguridad", "EOQ", "lote económico de compra", "índice de penetración", "análisis del valor",
        "ciclo-reciclo", "ciclo de vida del producto", "plan de contingencia", "descremación", "precio de descremación",
        "costes de cambio", "identidad corporativa", "imagen corporativa", "orientación a la producción",
        "delegado de protección de datos", "segmentación", "posicionamiento"};
    for (const std::string text : used) {
        const int index = find(text);
        const TermMatcher one({term(index)});
        EXPECT_TRUE(typingFinds(text) || one.find(text).size() == 1) << text << " selects " << term(index);
    }
}

// Each entry added for the course's current vocabulary is found by typing it as a student does:
// as written, and in lower case without accents.
TEST_F(BuiltGlossary, TheNewEntriesAreFoundAsTyped) {
    const char* added[] = {"Error muestral",
                           "Error no muestral",
                           "Ji cuadrado",
                           "Chi-cuadrado",
                           "V de Cramér",
                           "Residuo tipificado ajustado",
                           "Valor p",
                           "Existencias de seguridad",
                           "EOQ",
                           "Índice de penetración",
                           "Análisis del valor",
                           "Ciclo-reciclo",
                           "Plan de contingencia",
                           "Descremación",
                           "Grado de apalancamiento operativo",
                           "GAO",
                           "Precio sombra",
                           "Método del coste mínimo",
                           "Costes de cambio",
                           "Identidad corporativa",
                           "Economía de plataformas",
                           "Efecto de red",
                           "Mercado de dos caras",
                           "Contenido generado por el usuario",
                           "Reseña",
                           "Atribución",
                           "Venta directa al consumidor",
                           "Desintermediación",
                           "Última milla",
                           "Personalización",
                           "Inteligencia artificial",
                           "Chatbot",
                           "Servitización",
                           "Cocreación",
                           "Plano del servicio",
                           "Recuperación del servicio",
                           "Sostenibilidad",
                           "Economía circular",
                           "Huella de carbono",
                           "Análisis del ciclo de vida",
                           "Alegación ambiental",
                           "Ecoetiqueta",
                           "Ecodiseño",
                           "Encuesta en línea",
                           "Panel en línea",
                           "Sesgo de autoselección",
                           "Netnografía"};
    for (const std::string text : added) {
        EXPECT_EQ(term(find(text)), text);
        const std::string plain = core::cp1252ToUtf8(foldSpanish(core::utf8ToCp1252Lossy(text)));
        EXPECT_EQ(term(find(plain)), text) << plain;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Which glossary entries a right answer names: whole words, accents and case aside, plurals,
// acronyms in capitals, no trivial matches, a longer term before the shorter ones inside it.
#include "glossary/TermMatcher.h"

#include <gtest/gtest.h>

namespace vendora::glossary {
namespace {

// The order of this list fixes the indexes that find returns. It includes a term that contains a
// shorter one ("Precio psicológico" holds "Precio"), acronyms with digits, a remark in
// parentheses, a name with a comma, a lone one-letter entry, and terms with a slash or a hyphen.
const std::vector<std::string> kHeadwords = {
    "Marketing",
    "Concepto de marketing",
    "Promoción",
    "Canal de distribución",
    "Precio",
    "Precio psicológico",
    "IVA",
    "B2B",
    "Coeficiente de determinación (R2)",
    "Levitt, Theodore",
    "Año base",
    "A",
    "Test",
    "Luz",
    "Prueba A/B",
    "Elasticidad-precio de la demanda",
};

TEST(TermMatcher, FindsHeadwordsAsWholeWords) {
    const TermMatcher matcher(kHeadwords);
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> terms;
    };
    // Each case lists the headwords expected in the order they first appear in the text, each one
    // only once. An empty list means no match.
    const Case cases[] = {
        {"case and accents aside", "LA PROMOCION y el PRECIO", {"Promoción", "Precio"}},
        {"in the order of the text, each once", "precio, marketing y otra vez precio", {"Precio", "Marketing"}},
        {"a word inside another is no match", "la premarketing y los precioso", {}},
        {"a longer term hides the shorter inside it", "según el concepto de marketing", {"Concepto de marketing"}},
        {"the shorter term stands apart elsewhere", "Precio psicológico; el precio de venta",
         {"Precio psicológico", "Precio"}},
        {"plural of every word", "los canales de distribución", {"Canal de distribución"}},
        {"plural in -es", "las promociones", {"Promoción"}},
        {"plural of z in -ces", "las luces", {"Luz"}},
        {"an acronym only in capitals", "el IVA y la iva", {"IVA"}},
        {"an acronym with digits", "mercados B2B", {"B2B"}},
        {"a one-letter headword is never looked for", "a la A de la lista", {}},
        {"a remark in parentheses is left aside", "el coeficiente de determinación mide", {"Coeficiente de determinación (R2)"}},
        {"a name before its comma", "según Levitt", {"Levitt, Theodore"}},
        {"ñ is not n", "el ano base", {}},
        {"ñ in capitals", "EL AÑO BASE", {"Año base"}},
        {"a word with a capital is no acronym", "un test de mercado", {"Test"}},
        {"one-letter words inside a term", "una prueba A/B", {"Prueba A/B"}},
        {"hyphens part words", "la elasticidad precio de la demanda", {"Elasticidad-precio de la demanda", }},
        {"empty text", "", {}},
    };
    // "ano" must not match "Año" even though accents are ignored, so ñ stays distinct from n. The
    // one-letter "A" matches only as part of "Prueba A/B", never on its own. A space in the text
    // matches the hyphen in "Elasticidad-precio".
    for (const Case& c : cases) EXPECT_EQ(matcher.findTerms(c.text), c.terms) << c.name;
}

TEST(TermMatcher, IndexesPointIntoTheHeadwords) {
    const TermMatcher matcher(kHeadwords);
    // "Precio" is index 4 and "Marketing" is index 0, and they are listed in text order, not in
    // index order.
    EXPECT_EQ(matcher.find("Precio y marketing"), (std::vector<std::size_t>{4, 0}));
}

}  // namespace
}  // namespace vendora::glossary

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Explanation.h"

#include <gtest/gtest.h>

namespace vendora::core {
namespace {

// Each row gives a paragraph, a width and the exact lines expected. A word longer than the width
// gets a line of its own, and runs of blanks fold to one. A paragraph with no words gives no lines
// at all.
TEST(Explanation, WrapsAtWordsCountingCharactersNotBytes) {
    struct Case {
        const char* name;
        std::string paragraph;
        std::size_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits", "el eje 1", 20, {"el eje 1"}},
        {"breaks between words", "uno dos tres cuatro", 8, {"uno dos", "tres", "cuatro"}},
        // "más baja" is 8 characters in 9 bytes: it fits a width of 8.
        {"accents count once", "más baja", 8, {"más baja"}},
        {"long word alone", "a supercalifragilístico b", 5, {"a", "supercalifragilístico", "b"}},
        {"blanks folded", "  a   b  ", 10, {"a b"}},
        {"empty", "", 10, {}},
    };
    // Streaming the case name into the expectation makes a failure in the loop report which row
    // broke.
    for (const Case& c : cases) EXPECT_EQ(wrapWords(c.paragraph, c.width), c.lines) << c.name;
}

TEST(Explanation, ReportCarriesHeadingAndParagraphs) {
    StyledReport report;
    report.print("Resultado").endLine();
    appendExplanation(report, {"Primer párrafo.", "Segundo párrafo."});
    // appendExplanation adds a blank line, the heading "Explicación:", then each paragraph, with a
    // blank line between paragraphs.
    EXPECT_EQ(report.plainText(), "Resultado\n\nExplicación:\nPrimer párrafo.\n\nSegundo párrafo.\n");
    // explanationText joins paragraphs with one blank line and adds no newline at the end.
    EXPECT_EQ(explanationText({"a", "b"}), "a\n\nb");
}

}  // namespace
}  // namespace vendora::core

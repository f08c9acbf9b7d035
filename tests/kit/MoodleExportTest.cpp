// SPDX-License-Identifier: GPL-3.0-or-later
// The Moodle files: each format's escapes, a question bank full of special characters read back
// by a GIFT reader of the test's own, the glossary's aliases and the cloze answers. The XML
// files are also parsed by Python's xml.etree (check_moodle.py).
#include "kit/MoodleExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace vendora::kit {
namespace {

// XML escapes all five markup characters. HTML escapes only <, > and & and leaves quotes. GIFT
// puts a backslash before ~ = # { } : and the backslash itself, writes a newline as "\n" and keeps
// non-ASCII letters. Cloze escapes } # ~ / " and backslash but leaves : and = alone.
TEST(MoodleExport, EscapesEveryCharacterEachFormatTreatsSpecially) {
    EXPECT_EQ(xmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
    EXPECT_EQ(htmlEscaped("1 < 2 & 3 > \"x\""), "1 &lt; 2 &amp; 3 &gt; \"x\"");
    EXPECT_EQ(giftEscaped("a~b=c#d{e}f:g\\h\ni ñ"), "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h\\ni ñ");
    EXPECT_EQ(clozeEscaped("}#~/\"\\ a:b=c"), "\\}\\#\\~\\/\\\"\\\\ a:b=c");
}

// A selection is a comma list of chapters and inclusive ranges, sorted and without duplicates,
// each chapter from 1 to 22. An empty item, an inverted or open range, 0 and 23 give no selection.
// The category pads the chapter to two digits and doubles a slash in the name.
TEST(MoodleExport, ChapterListsAndCategories) {
    EXPECT_EQ(chapterSelection("1,3-5"), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(chapterSelection(" 22 , 4-4,4"), (std::vector<int>{4, 22}));
    for (const char* bad : {"", "0", "23", "3-1", "1,,2", "a", "1-", "-2", "1-23"})
        EXPECT_FALSE(chapterSelection(bad)) << bad;
    EXPECT_EQ(chapterCategory(4, "PRECIO/VALOR"), "$course$/Vendora/Capítulo 04. PRECIO//VALOR");
}

// A GIFT question read as the format's documentation describes it: "::name::", "[html]", the
// text up to the first unescaped "{", answers "=" or "~" up to the next unescaped "=", "~",
// "####" or "}", then the escapes undone.
struct GiftQuestion {
    // right is the 1-based position of the answer marked "=", or 0 if none is marked.
    std::string name, text, feedback;
    std::vector<std::string> answers;
    int right = 0;
};

// A backslash and the character after it become that character, or a newline for "n"; a final lone
// backslash is kept. Trailing spaces and newlines are trimmed so the whitespace before the next
// marker does not end up in the text.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

// "&amp;" is undone last, so the double-escaped "&amp;lt;" becomes "&lt;" rather than "<": only
// one level of escaping is removed.
std::string htmlUnescaped(std::string text) {
    for (const auto& [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, std::string(from).size(), to);
    return text;
}

// kind tracks where the scan is: 't' for question text, 'a' between "{" and the first answer
// marker, '=' or '~' inside an answer, and 'f' after "####" for feedback. Each question starts at
// the next "::" after the previous closing brace.
std::vector<GiftQuestion> readGift(const std::string& gift) {
    std::vector<GiftQuestion> questions;
    std::size_t at = 0;
    while ((at = gift.find("::", at)) != std::string::npos) {
        GiftQuestion q;
        const std::size_t nameEnd = gift.find("::", at + 2);
        q.name = gift.substr(at + 2, nameEnd - at - 2);
        std::size_t i = nameEnd + 2;
        if (gift.compare(i, 6, "[html]") == 0) i += 6;
        std::string part;
        char kind = 't';
        // Stores the collected part by kind; an answer introduced by "=" becomes the right one,
        // counted from 1.
        const auto finish = [&] {
            if (kind == 't')
                q.text = htmlUnescaped(unescaped(part));
            else if (kind == 'f')
                q.feedback = htmlUnescaped(unescaped(part));
            else {
                q.answers.push_back(htmlUnescaped(unescaped(part)));
                if (kind == '=') q.right = int(q.answers.size());
            }
            part.clear();
        };
        for (; i < gift.size(); ++i) {
            const char c = gift[i];
            // The escape pair is copied whole, so an escaped marker never changes kind and is
            // undone only in finish().
            if (c == '\\') {
                part += gift.substr(i, 2);
                ++i;
            } else if (c == '{' && kind == 't') {
                finish();
                kind = 'a';
            } else if ((c == '=' || c == '~') && kind != 't') {
                // Text between "{" and the first answer marker is discarded rather than kept as an
                // answer.
                if (kind == 'a')
                    part.clear();
                else
                    finish();
                kind = c;
            } else if (c == '#' && gift.compare(i, 4, "####") == 0 && kind != 't') {
                finish();
                kind = 'f';
                // Together with the loop's own increment, this skips all four '#'.
                i += 3;
            } else if (c == '}' && kind != 't') {
                finish();
                break;
            } else {
                part += c;
            }
        }
        questions.push_back(q);
        at = i;
    }
    return questions;
}

// Every text mixes GIFT markers, HTML characters and non-ASCII letters. The right answer cycles
// through 1 + q % 4: question 1 gets 2, question 4 gets 1. Only odd questions get an explanation,
// so even ones must read back with empty feedback.
BankChapter trickyChapter() {
    BankChapter chapter{7, "PRECIO: {VALOR} ~ COSTE", {}};
    for (int q = 1; q <= quiz::kQuestions; ++q) {
        chapter.test.questions[std::size_t(q - 1)] = "¿P" + std::to_string(q) + ": 2 < 3 && a=b, {x} ~ #1 \\ «ñ»?";
        for (int a = 1; a <= quiz::kAnswers; ++a)
            chapter.test.answer(q, a) = "Respuesta " + std::to_string(a) + ": =~#{}\\ <b>";
        chapter.test.right[std::size_t(q - 1)] = std::int16_t(1 + q % 4);
        if (q % 2) chapter.test.explanations[std::size_t(q - 1)] = "Porque x: {y} = ~z # 100 %";
    }
    return chapter;
}

TEST(MoodleExport, GiftReadsBackEveryTextWithItsRightAnswerAndFeedback) {
    const BankChapter chapter = trickyChapter();
    const std::string gift = questionsGift({chapter});
    // rfind at position 0 checks a prefix: the file must open with the chapter's category line.
    EXPECT_EQ(gift.rfind("$CATEGORY: $course$/Vendora/Capítulo 07. PRECIO: {VALOR} ~ COSTE\n", 0), 0u);
    const std::vector<GiftQuestion> questions = readGift(gift);
    ASSERT_EQ(questions.size(), std::size_t(quiz::kQuestions));
    for (int q = 1; q <= quiz::kQuestions; ++q) {
        const GiftQuestion& read = questions[std::size_t(q - 1)];
        // Questions are named "chapter.question", such as "7.1".
        EXPECT_EQ(read.name, "7." + std::to_string(q));
        EXPECT_EQ(read.text, chapter.test.question(q));
        ASSERT_EQ(read.answers.size(), 4u);
        for (int a = 1; a <= quiz::kAnswers; ++a)
            EXPECT_EQ(read.answers[std::size_t(a - 1)], chapter.test.answer(q, a));
        EXPECT_EQ(read.right, chapter.test.rightAnswer(q));
        EXPECT_EQ(read.feedback, chapter.test.explanations[std::size_t(q - 1)]);
    }
}

// With ten questions of four answers, there are 10 answers at fraction 100 and 30 at 0. The five
// questions without an explanation carry empty general feedback.
TEST(MoodleExport, XmlHoldsEachQuestionOnceWithOneRightAnswer) {
    const std::string xml = questionsXml({trickyChapter()});
    const auto count = [&xml](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = xml.find(text); at != std::string::npos; at = xml.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<question type=\"multichoice\">"), 10u);
    EXPECT_EQ(count("fraction=\"100\""), 10u);
    EXPECT_EQ(count("fraction=\"0\""), 30u);
    EXPECT_EQ(count("<single>true</single>"), 10u);
    EXPECT_EQ(count("<shuffleanswers>1</shuffleanswers>"), 10u);
    // The text is HTML inside XML: escaped twice.
    EXPECT_NE(xml.find("2 &amp;lt; 3 &amp;amp;&amp;amp; a=b"), std::string::npos);
    // The even-numbered questions have no explanation, which gives these five empty feedbacks.
    EXPECT_EQ(count("<generalfeedback format=\"html\"><text></text>"), 5u);
}

// An entry whose definition is only "Véase X." with X in the glossary becomes an alias of X and
// loses its own concept. An entry with other text besides "Véase", or whose target is absent,
// stays a concept. The "&" in a definition is escaped twice, as HTML inside XML.
TEST(MoodleExport, GlossaryCrossReferencesBecomeAliases) {
    const std::vector<glossary::GlossaryEntry> entries = {
        {"Punto muerto", "Volumen de ventas en que el beneficio es 0 & no hay pérdidas."},
        {"Umbral de rentabilidad", "Véase Punto muerto."},
        {"Margen", "Diferencia entre precio y coste. Véase Punto muerto."},
        {"Huérfana", "Véase Nada."},
    };
    const std::string xml = glossaryXml(entries);
    EXPECT_NE(xml.find("<CONCEPT>Punto muerto</CONCEPT>"), std::string::npos);
    EXPECT_NE(xml.find("<ALIASES>\n          <ALIAS><NAME>Umbral de rentabilidad</NAME></ALIAS>\n        </ALIASES>"),
              std::string::npos);
    EXPECT_EQ(xml.find("<CONCEPT>Umbral de rentabilidad</CONCEPT>"), std::string::npos);
    EXPECT_NE(xml.find("<CONCEPT>Margen</CONCEPT>"), std::string::npos);
    EXPECT_NE(xml.find("<CONCEPT>Huérfana</CONCEPT>"), std::string::npos);  // its target is not in the glossary
    EXPECT_NE(xml.find("es 0 &amp;amp; no hay"), std::string::npos);
}

TEST(MoodleExport, ClozeAnswersAreTheKeysWithTheirTolerances) {
    const KitExercise& demand = *findKitExercise("demand");
    // Three versions from seed 10 give 3 × 4 = 12 numerical answers. Version k matches studentCase
    // with seed 10 + k and the "moodle" tag.
    const std::string xml = casesCloze(demand, 3, 10);
    const std::regex answer(R"(\{1:NUMERICAL:=([^:}]+):([^}]+)\})");
    std::vector<std::pair<double, double>> found;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), answer); it != std::sregex_iterator(); ++it)
        found.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    ASSERT_EQ(found.size(), 12u);
    for (int k = 0; k < 3; ++k) {
        const core::PersonalCase c = studentCase(demand, 10 + std::uint64_t(k), "moodle");
        for (std::size_t col = 0; col < 4; ++col) {
            const auto [value, tolerance] = found[std::size_t(k) * 4 + col];
            EXPECT_EQ(value, c.key[col]);
            // The first column is exact (tolerance 0); the others allow 1% of the key's size. The
            // small margin covers the tolerance's round trip through text.
            EXPECT_NEAR(tolerance, col == 0 ? 0 : 0.01 * std::fabs(c.key[col]), 1e-12);
        }
    }
    // Figures are written with a point and no exponent, even for a seven-digit value.
    EXPECT_EQ(answerFigure(0.1), "0.1");
    EXPECT_EQ(answerFigure(-1234567.25), "-1234567.25");
}

}  // namespace
}  // namespace vendora::kit

// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/MoodleExport.h"

#include "core/Trim.h"
#include "quiz/ChapterList.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace vendora::kit {
namespace {

// Only a definition that opens with this prefix, once blanks and tabs are trimmed, can be a
// cross-reference; the comparison is byte for byte and case-sensitive.
constexpr std::string_view kSeeAlso = "Véase ";

// Only one-digit numbers get a leading zero (4 gives "04", 12 gives "12"), so "Capítulo 04" sorts
// before "Capítulo 12" when category names are compared as text.
std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// A text as an HTML paragraph, escaped once as HTML and once more for the XML element holding it.
std::string htmlText(std::string_view text) {
    // The order matters. The HTML escape runs before the <p> tags are added, so the tags stay
    // markup. The XML escape then turns the whole paragraph into character data: "a<b" becomes
    // "&lt;p&gt;a&amp;lt;b&lt;/p&gt;".
    return "<text>" + xmlEscaped("<p>" + htmlEscaped(text) + "</p>") + "</text>";
}

// The search resumes after the inserted text, so a replacement that contains `from` is not scanned
// again. Replacing "/" with "//" in "a/b" gives "a//b" and stops.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Works byte by byte. The specials are ASCII, and ASCII bytes never occur inside a multibyte UTF-8
// sequence, so accented letters are copied untouched. With specials ":" the text "a:b" becomes
// "a\:b".
std::string escapedWith(std::string_view text, std::string_view specials) {
    std::string out;
    for (const char c : text) {
        if (specials.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// In Moodle XML a category pseudo-question puts every question after it into `path`, until the
// next category element.
std::string categoryXml(const std::string& path) {
    return "  <question type=\"category\">\n    <category><text>" + xmlEscaped(path) +
           "</text></category>\n  </question>\n";
}

std::string answerText(const BankChapter& chapter, int q, int a) {
    return quiz::withoutPadding(chapter.test.answer(q, a));
}

// Explanations are stored 0-based while questions are numbered from 1, hence q - 1. An explanation
// of only blanks and tabs comes back empty, and both writers treat that as having no feedback.
std::string explanationOf(const BankChapter& chapter, int q) {
    return core::trimmed(chapter.test.explanations[static_cast<std::size_t>(q - 1)], " \t");
}

// The headword a pure cross-reference names: "Véase Punto muerto." gives "Punto muerto".
std::optional<std::string> crossReference(std::string_view definition) {
    std::string text = core::trimmed(definition, " \t");
    // rfind with position 0 only tests whether the text starts with the prefix.
    if (text.rfind(kSeeAlso, 0) != 0) return std::nullopt;
    text.erase(0, kSeeAlso.size());
    // Only one final period is removed, so "Véase Punto muerto." and "Véase Punto muerto" name the
    // same headword.
    if (!text.empty() && text.back() == '.') text.pop_back();
    text = core::trimmed(text, " \t");
    // A ". " left in the text means a sentence follows the reference, as in "Véase Precio. Se
    // usa…", so the entry keeps its own definition. "Véase ." leaves nothing after trimming and is
    // rejected too.
    if (text.empty() || text.find(". ") != std::string::npos) return std::nullopt;
    return text;
}

}  // namespace

// This stops at the first chapter that fails and discards the ones already read. On success
// `error` is never written, so the caller must start with it empty.
std::vector<BankChapter> readBankChapters(const std::filesystem::path& bank, const std::vector<int>& chapters,
                                          std::string& error) {
    std::vector<BankChapter> result;
    for (const int number : chapters) {
        quiz::ChapterRead read = quiz::readChapterTest(bank, number);
        if (!read.test) {
            error = read.error;
            return {};
        }
        // The chapter list is 0-based and `at` throws std::out_of_range, so every number must lie
        // within the list's size.
        const std::string& item = quiz::chapterListItems().at(static_cast<std::size_t>(number - 1));
        // The title as the list shows it, less the blank that separates it from the number.
        result.push_back({number, core::trimmed(quiz::withoutPadding(quiz::chapterTitle(item)), " "), *read.test});
    }
    return result;
}

std::vector<glossary::GlossaryEntry> readGlossaryEntries(const std::filesystem::path& path, std::string& error) {
    // The file is checked before it is opened, so GlossaryFile only reads a file that
    // glossaryFileProblem accepted.
    if (const std::optional<std::string> problem = glossary::glossaryFileProblem(path)) {
        error = *problem;
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    glossary::GlossaryFile file(in);
    std::vector<glossary::GlossaryEntry> entries;
    // Records are numbered from 1 to count(). The entries keep the file's order, and glossaryXml
    // writes them in that order.
    for (int k = 1; k <= file.count(); ++k) {
        const glossary::GlossaryRecord record = file.record(k);
        entries.push_back({record.termText(), record.definitionTrimmed()});
    }
    return entries;
}

std::optional<std::vector<int>> chapterSelection(std::string_view list) {
    std::set<int> chosen;
    std::size_t start = 0;
    // `comma` is clamped to the end of the list, so the last item runs to the end. `start` then
    // becomes size + 1 and the loop stops. An empty list, or one with a trailing comma such as
    // "1,", yields an empty item, which fails the number test.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = core::trimmed(list.substr(start, comma - start), " ");
        const std::size_t dash = item.find('-');
        int first = 0, last = 0;
        // A number must fill its whole text. "3 " and "" fail, and so does a value too large for
        // int, because from_chars then reports result_out_of_range. Only the item as a whole is
        // trimmed, so "3 - 5" is rejected.
        const auto number = [](std::string_view text, int& value) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return !text.empty() && error == std::errc() && end == text.data() + text.size();
        };
        if (dash == std::string::npos) {
            if (!number(item, first)) return std::nullopt;
            last = first;
        } else if (!number(std::string_view(item).substr(0, dash), first) ||
                   !number(std::string_view(item).substr(dash + 1), last)) {
            return std::nullopt;
        }
        // "1,3-5" passes as 1..1 and 3..5. "5-3", "0" and "-3" are refused; "-3" fails because its
        // empty first half is not a number.
        if (first < 1 || last > quiz::kChapters || first > last) return std::nullopt;
        // The set removes repeats and sorts, so "2,1-3" gives 1, 2, 3.
        for (int c = first; c <= last; ++c) chosen.insert(c);
        start = comma + 1;
    }
    return std::vector<int>(chosen.begin(), chosen.end());
}

// Chapter 4 with the title "A/B" gives "$course$/Vendora/Capítulo 04. A//B". The doubled slash
// keeps the title one level instead of splitting it into two.
std::string chapterCategory(int chapter, std::string_view title) {
    return "$course$/Vendora/Capítulo " + twoDigits(chapter) + ". " + replaceAll(std::string(title), "/", "//");
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// Unlike xmlEscaped, quotes are left alone. In this file its output only goes into element
// content, never into an attribute value.
std::string htmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string giftEscaped(std::string_view text) {
    // Escaping comes before the line-break conversion. The other way round, the backslash of each
    // "\n" would itself be doubled. "a:b" plus a line break plus "c" becomes "a\:b\nc".
    return replaceAll(escapedWith(text, "\\~=#{}:"), "\n", "\\n");
}

std::string clozeEscaped(std::string_view text) {
    return escapedWith(text, "\\}#~/\"");
}

// For each chapter, a category comes first, then all kQuestions questions, named
// "chapter.question", for example "4.7".
std::string questionsXml(const std::vector<BankChapter>& chapters) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const BankChapter& chapter : chapters) {
        xml += categoryXml(chapterCategory(chapter.number, chapter.title));
        for (int q = 1; q <= quiz::kQuestions; ++q) {
            xml += "  <question type=\"multichoice\">\n";
            xml += "    <name><text>" + std::to_string(chapter.number) + "." + std::to_string(q) + "</text></name>\n";
            xml += "    <questiontext format=\"html\">" + htmlText(quiz::withoutPadding(chapter.test.question(q))) +
                   "</questiontext>\n";
            const std::string explanation = explanationOf(chapter, q);
            // With no explanation, an empty text element is written instead of an empty paragraph.
            xml += "    <generalfeedback format=\"html\">" +
                   (explanation.empty() ? std::string("<text></text>") : htmlText(explanation)) +
                   "</generalfeedback>\n";
            xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
            xml += "    <single>true</single>\n    <shuffleanswers>1</shuffleanswers>\n";
            xml += "    <answernumbering>abc</answernumbering>\n";
            // Only the answer equal to rightAnswer(q) scores 100; each of the others scores 0.
            for (int a = 1; a <= quiz::kAnswers; ++a)
                xml += std::string("    <answer fraction=\"") + (a == chapter.test.rightAnswer(q) ? "100" : "0") +
                       "\" format=\"html\">" + htmlText(answerText(chapter, q, a)) +
                       "<feedback format=\"html\"><text></text></feedback></answer>\n";
            xml += "  </question>\n";
        }
    }
    return xml + "</quiz>\n";
}

std::string questionsGift(const std::vector<BankChapter>& chapters) {
    std::string gift;
    for (const BankChapter& chapter : chapters) {
        gift += "$CATEGORY: " + chapterCategory(chapter.number, chapter.title) + "\n\n";
        for (int q = 1; q <= quiz::kQuestions; ++q) {
            // "[html]" sets the text format. The text is HTML-escaped first, and the entities that
            // produces contain none of GIFT's special characters, so the GIFT escape leaves them
            // intact.
            gift += "::" + std::to_string(chapter.number) + "." + std::to_string(q) + "::[html]" +
                    giftEscaped(htmlEscaped(quiz::withoutPadding(chapter.test.question(q)))) + " {\n";
            for (int a = 1; a <= quiz::kAnswers; ++a)
                gift += std::string(a == chapter.test.rightAnswer(q) ? "=" : "~") +
                        giftEscaped(htmlEscaped(answerText(chapter, q, a))) + "\n";
            const std::string explanation = explanationOf(chapter, q);
            // "=" marks the right answer and "~" a wrong one; "####" opens the general feedback,
            // which is omitted when there is no explanation.
            if (!explanation.empty()) gift += "####" + giftEscaped(htmlEscaped(explanation)) + "\n";
            gift += "}\n\n";
        }
    }
    return gift;
}

std::string glossaryXml(const std::vector<glossary::GlossaryEntry>& entries) {
    // All headwords are collected first, so a reference can name an entry that comes later in the
    // file. A reference to a missing headword, or to its own headword, stays an ordinary entry,
    // "Véase" text included.
    std::set<std::string> headwords;
    for (const glossary::GlossaryEntry& entry : entries) headwords.insert(entry.term);
    std::map<std::string, std::vector<std::string>> aliases;
    std::set<std::string> references;
    for (const glossary::GlossaryEntry& entry : entries)
        if (const std::optional<std::string> target = crossReference(entry.definition);
            target && headwords.count(*target) && *target != entry.term) {
            // If "Break-even" reads "Véase Punto muerto." and "Punto muerto" exists, Break-even
            // gets no entry of its own. It is written instead as an ALIAS of Punto muerto. Aliases
            // keep the input order.
            aliases[*target].push_back(entry.term);
            references.insert(entry.term);
        }

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GLOSSARY>\n  <INFO>\n";
    xml += "    <NAME>Glosario de términos de marketing</NAME>\n";
    xml += "    <INTRO></INTRO>\n    <INTROFORMAT>1</INTROFORMAT>\n";
    xml += "    <ALLOWDUPLICATEDENTRIES>0</ALLOWDUPLICATEDENTRIES>\n    <DISPLAYFORMAT>dictionary</DISPLAYFORMAT>\n";
    xml += "    <SHOWSPECIAL>1</SHOWSPECIAL>\n    <SHOWALPHABET>1</SHOWALPHABET>\n    <SHOWALL>1</SHOWALL>\n";
    xml += "    <ALLOWCOMMENTS>0</ALLOWCOMMENTS>\n    <USEDYNALINK>1</USEDYNALINK>\n";
    xml += "    <DEFAULTAPPROVAL>1</DEFAULTAPPROVAL>\n    <GLOBALGLOSSARY>0</GLOBALGLOSSARY>\n";
    xml += "    <ENTBYPAGE>10</ENTBYPAGE>\n    <ENTRIES>\n";
    for (const glossary::GlossaryEntry& entry : entries) {
        if (references.count(entry.term)) continue;
        xml += "      <ENTRY>\n";
        xml += "        <CONCEPT>" + xmlEscaped(entry.term) + "</CONCEPT>\n";
        // The same double escape as htmlText uses: the definition first as HTML, then the whole
        // paragraph as XML character data.
        xml += "        <DEFINITION>" + xmlEscaped("<p>" + htmlEscaped(entry.definition) + "</p>") + "</DEFINITION>\n";
        xml += "        <FORMAT>1</FORMAT>\n        <USEDYNALINK>1</USEDYNALINK>\n";
        xml += "        <CASESENSITIVE>0</CASESENSITIVE>\n        <FULLMATCH>1</FULLMATCH>\n";
        xml += "        <TEACHERENTRY>1</TEACHERENTRY>\n";
        const auto found = aliases.find(entry.term);
        if (found != aliases.end()) {
            xml += "        <ALIASES>\n";
            for (const std::string& alias : found->second)
                xml += "          <ALIAS><NAME>" + xmlEscaped(alias) + "</NAME></ALIAS>\n";
            xml += "        </ALIASES>\n";
        }
        xml += "      </ENTRY>\n";
    }
    return xml + "    </ENTRIES>\n  </INFO>\n</GLOSSARY>\n";
}

// to_chars with no format gives the shortest form that reads back to the same double, with "." as
// the decimal point whatever the locale: 0.1 gives "0.1".
std::string answerFigure(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

double answerTolerance(double key, const Tolerance& tolerance) {
    switch (tolerance.kind) {
    // A Relative tolerance scales with the magnitude of the key: a key of -250 with an amount of
    // 0.01 allows 2.5. A key of 0 allows nothing. Exact and NotGraded fall to the default and give
    // 0.
    case Tolerance::Relative: return tolerance.amount * std::fabs(key);
    case Tolerance::Absolute: return tolerance.amount;
    default: return 0;
    }
}

std::string casesCloze(const KitExercise& exercise, int versions, std::uint64_t seed) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    xml += categoryXml("$course$/Vendora/Casos/" + replaceAll(exercise.title, "/", "//"));
    for (int k = 0; k < versions; ++k) {
        // The addition is unsigned and wraps modulo 2^64, so any seed gives `versions` consecutive
        // cases that can be reproduced.
        const core::PersonalCase c = studentCase(exercise, seed + std::uint64_t(k), "moodle");
        std::string html = "<p>" + htmlEscaped(c.task) + "</p>\n<table border=\"1\">\n";
        for (std::size_t r = 0; r < c.data.rows.size(); ++r) {
            html += "<tr>";
            for (const core::TableCell& tableCell : c.data.rows[r])
                html += (r == 0 ? "<th>" : "<td>") + htmlEscaped(tableCell.text()) + (r == 0 ? "</th>" : "</td>");
            html += "</tr>\n";
        }
        html += "</table>\n";
        for (std::size_t col = 0; col < exercise.columns.size(); ++col) {
            const KeyColumn& column = exercise.columns[col];
            if (column.tolerance.kind == Tolerance::NotGraded) continue;
            // c.key is indexed by the column's position in exercise.columns, NotGraded ones
            // included, so skipping a column keeps the two aligned.
            const double key = c.key[col];
            // Cloze syntax: weight 1, NUMERICAL, "=" before the right value, then ":" and the
            // absolute tolerance. to_chars output contains none of the cloze specials, so the
            // figures normally pass through the escape unchanged.
            html += "<p>" + htmlEscaped(column.name) + ": {1:NUMERICAL:=" + clozeEscaped(answerFigure(key)) + ":" +
                    clozeEscaped(answerFigure(answerTolerance(key, column.tolerance))) + "}</p>\n";
        }
        xml += "  <question type=\"cloze\">\n";
        xml += "    <name><text>" + xmlEscaped(exercise.title + " " + std::to_string(k + 1)) + "</text></name>\n";
        // The question HTML is built unescaped and escaped once for XML here, so its tags reach
        // Moodle as markup.
        xml += "    <questiontext format=\"html\"><text>" + xmlEscaped(html) + "</text></questiontext>\n";
        xml += "    <generalfeedback format=\"html\"><text>" +
               xmlEscaped("<pre>" + htmlEscaped(core::solutionText(c)) + "</pre>") + "</text></generalfeedback>\n";
        xml += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
    }
    return xml + "</quiz>\n";
}

}  // namespace vendora::kit

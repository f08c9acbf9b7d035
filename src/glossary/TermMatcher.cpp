// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/TermMatcher.h"

#include "core/Cp1252.h"
#include "glossary/SpanishOrder.h"

#include <algorithm>
#include <fstream>

namespace vendora::glossary {
namespace {

bool isSmall(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C || c == 0x9E;
}

std::vector<TermMatcher::Word> wordsOf(std::string_view utf8) {
    const std::string bytes = core::utf8ToCp1252Lossy(utf8);
    std::vector<TermMatcher::Word> words;
    TermMatcher::Word word;
    bool small = false;
    const auto close = [&] {
        if (word.folded.empty()) return;
        word.capitals = !small;
        words.push_back(std::move(word));
        word = {};
        small = false;
    };
    const std::string folded = foldSpanish(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (!isWordByte(folded[i])) {
            close();
            continue;
        }
        word.folded += folded[i];
        // An acronym's word compares letter for letter with its case, accents aside: each letter
        // followed by its case.
        word.exact += folded[i];
        word.exact += isSmall(c) ? 's' : 'C';
        if (isSmall(c)) small = true;
    }
    close();
    return words;
}

// The headword as it is looked for: without a remark in parentheses or after a comma.
std::string_view lookedFor(std::string_view headword) {
    const std::size_t end = headword.find_first_of("(,");
    return end == std::string_view::npos ? headword : headword.substr(0, end);
}

// The text's word is the headword's word or a plural of it, as the glossary's search reads
// plurals.
bool plainWordMatches(const std::string& textWord, const std::string& word) {
    if (textWord == word) return true;
    const std::vector<std::string> singulars = singularForms(textWord);
    return std::find(singulars.begin(), singulars.end(), word) != singulars.end();
}

}  // namespace

TermMatcher::TermMatcher(std::vector<std::string> headwords) : headwords_(std::move(headwords)) {
    words_.reserve(headwords_.size());
    for (const std::string& headword : headwords_) {
        std::vector<Word> words = wordsOf(lookedFor(headword));
        std::size_t characters = 0;
        bool capitals = !words.empty();
        bool letters = false;
        for (const Word& word : words) {
            characters += word.folded.size();
            capitals = capitals && word.capitals;
            for (const char c : word.folded) letters = letters || !(c >= '0' && c <= '9');
        }
        // "I", "A" or a bare number would be found in almost any text.
        if (characters < 2 || !letters) words.clear();
        // One capital letter followed by small ones is a name, not an acronym: "Test" is matched
        // as a word. A word with no small letter at all ("IVA", "B2B", "R2") is an acronym.
        acronym_.push_back(capitals);
        words_.push_back(std::move(words));
    }
}

std::vector<std::size_t> TermMatcher::find(std::string_view text) const {
    const std::vector<Word> textWords = wordsOf(text);
    struct Found {
        std::size_t headword;
        std::size_t start;
        std::size_t length;
    };
    std::vector<Found> found;
    for (std::size_t h = 0; h < words_.size(); ++h) {
        const std::vector<Word>& words = words_[h];
        if (words.empty() || words.size() > textWords.size()) continue;
        for (std::size_t start = 0; start + words.size() <= textWords.size(); ++start) {
            bool matches = true;
            for (std::size_t i = 0; i < words.size() && matches; ++i) {
                const Word& textWord = textWords[start + i];
                matches = acronym_[h] ? textWord.exact == words[i].exact
                                      : plainWordMatches(textWord.folded, words[i].folded);
            }
            if (matches) found.push_back({h, start, words.size()});
        }
    }
    // A match that lies inside a longer one is part of that term, not a term of its own.
    std::vector<Found> kept;
    for (const Found& f : found) {
        const bool inside = std::any_of(found.begin(), found.end(), [&f](const Found& other) {
            return other.length > f.length && other.start <= f.start &&
                   f.start + f.length <= other.start + other.length;
        });
        if (!inside) kept.push_back(f);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Found& a, const Found& b) { return a.start < b.start; });
    std::vector<std::size_t> indexes;
    for (const Found& f : kept)
        if (std::find(indexes.begin(), indexes.end(), f.headword) == indexes.end()) indexes.push_back(f.headword);
    return indexes;
}

std::vector<std::string> TermMatcher::findTerms(std::string_view text) const {
    std::vector<std::string> terms;
    for (const std::size_t index : find(text)) terms.push_back(headwords_[index]);
    return terms;
}

std::vector<std::string> glossaryTerms(RecordSource& records) {
    std::vector<std::string> terms;
    terms.reserve(static_cast<std::size_t>(std::max(0, records.count())));
    for (int k = 1; k <= records.count(); ++k) terms.push_back(records.record(k).termText());
    return terms;
}

GlossaryTermsRead readGlossaryTerms(const std::filesystem::path& path) {
    if (const auto problem = glossaryFileProblem(path)) return {{}, *problem};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "no se puede leer"};
    GlossaryFile file(in);
    if (file.count() == 0) return {{}, "el fichero está vacío"};
    return {glossaryTerms(file), {}};
}

InstalledTermMatcher installedTermMatcher(const core::DataLocations& locations) {
    InstalledTermMatcher installed;
    const std::optional<std::filesystem::path> path = locations.findInstalled(kGlossaryFileName);
    if (!path) {
        installed.problem = kGlossaryNotFound;
        return installed;
    }
    installed.path = *path;
    GlossaryTermsRead read = readGlossaryTerms(*path);
    if (read.problem.empty())
        installed.matcher.emplace(std::move(read.terms));
    else
        installed.problem = std::move(read.problem);
    return installed;
}

}  // namespace vendora::glossary

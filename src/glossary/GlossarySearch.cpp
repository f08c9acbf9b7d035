// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossarySearch.h"

#include "core/Cp1252.h"
#include "glossary/SpanishOrder.h"

#include <optional>
#include <string>
#include <vector>

namespace vendora::glossary {
namespace {

// Plural readings tried at most, so that a long text of plurals cannot make one keystroke slow.
constexpr std::size_t kMostReadings = 64;

struct Found {
    int item = -1;        // 0-based list item selected
    bool begins = false;  // that term begins with the text
};

// The bisection and the walk back, on the key s. Whether the selected term begins with s is
// known from a record already read, except after a bisection that found no equal beginning:
// then the selected record is read once more.
Found bisect(RecordSource& records, const std::string& s) {
    const int n = records.count();
    const auto prefix = [&](int k) {
        return collationKey(std::string_view(records.record(k).term).substr(0, s.size()));
    };

    int m = static_cast<int>(n / 2.0 + 0.5);
    int lo = 0;
    int hi = n;
    std::optional<std::string> atM;  // P(m), when read
    for (int step = 0; step < 20; ++step) {
        std::string p = prefix(m);
        if (p == s) {
            atM = std::move(p);
            break;
        }
        // Keys compare as unsigned bytes, which std::string does.
        if (p < s)
            lo = m;
        else
            hi = m;
        m = lo + static_cast<int>((hi - lo) / 2.0 + 0.5);
    }
    while (m > 1) {
        std::string p = prefix(m - 1);
        if (p < s) break;
        --m;
        atM = std::move(p);
    }
    if (!atM) atM = prefix(m);
    return {m - 1, *atM == s};
}

// The words of a folded text (blank-separated), each with the forms it is tried in: its
// singulars first, then itself.
std::vector<std::vector<std::string>> readings(const std::string& folded) {
    std::vector<std::vector<std::string>> words;
    std::size_t at = 0;
    while (at <= folded.size()) {
        const std::size_t end = std::min(folded.find(' ', at), folded.size());
        std::string word = folded.substr(at, end - at);
        std::vector<std::string> forms = singularForms(word);
        forms.push_back(std::move(word));
        words.push_back(std::move(forms));
        at = end + 1;
    }
    return words;
}

}  // namespace

int searchGlossary(RecordSource& records, std::string_view searchText) {
    if (records.count() <= 0) return -1;

    std::string text = core::utf8ToCp1252Lossy(searchText);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    const Found found = bisect(records, collationKey(text));
    if (found.begins || text.empty()) return found.item;

    // Every combination of the words' forms, the all-singular one first, the text itself last
    // (already tried). The folded forms are keys once ñ is moved, as collationKey does.
    const std::vector<std::vector<std::string>> words = readings(foldSpanish(text));
    std::vector<std::size_t> choice(words.size(), 0);
    for (std::size_t tried = 0; tried < kMostReadings; ++tried) {
        bool itself = true;
        std::string reading;
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0) reading += ' ';
            reading += words[w][choice[w]];
            itself = itself && choice[w] + 1 == words[w].size();
        }
        if (itself) break;
        if (const Found singular = bisect(records, collationKey(reading)); singular.begins) return singular.item;
        // The next combination, the last word's forms turning fastest.
        std::size_t w = words.size();
        while (w > 0 && ++choice[w - 1] == words[w - 1].size()) choice[--w] = 0;
    }
    return found.item;
}

}  // namespace vendora::glossary

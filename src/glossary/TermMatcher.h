// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which glossary entries a text names: the headwords found in it as whole words. The review of
// the questions answered wrong lists, under each right answer, the entries it names, so the
// student can read up on exactly those terms.
//
// A headword is found when its words stand one after another in the text, compared as the
// glossary's search compares them (glossary/SpanishOrder.h): without case and without accents
// ("PROMOCION" names "Promoción"; ñ stays apart from n), and a word of three or more letters also
// matches its plural ("canales de distribución" names "Canal de distribución").
// An acronym (a headword in capitals, such as "IVA" or "B2B") matches only in capitals, so that
// ordinary words that spell the same are not taken for it. A headword is looked for without its
// trailing remark: "Coeficiente de determinación (R2)" as "Coeficiente de determinación",
// "Levitt, Theodore" as "Levitt". Headwords of fewer than two letters or digits are never looked
// for. Where a longer headword is found, the shorter ones inside it are not listed:
// "concepto de marketing" names "Concepto de marketing", not also "Marketing".

#include "core/DataFiles.h"
#include "glossary/GlossaryFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendora::glossary {

class TermMatcher {
public:
    // The headwords in UTF-8, as the glossary's list shows them.
    explicit TermMatcher(std::vector<std::string> headwords);

    // The indexes of the headwords the text (UTF-8) names, in the order they first appear in it,
    // each once.
    std::vector<std::size_t> find(std::string_view text) const;
    // The same as the headwords themselves.
    std::vector<std::string> findTerms(std::string_view text) const;

    const std::vector<std::string>& headwords() const { return headwords_; }

    struct Word {
        std::string folded;     // foldSpanish: lower case, accents removed (code page 1252)
        bool capitals = false;  // written in capitals: an acronym's word
        std::string exact;      // for acronyms: each folded letter followed by its case, 's' or 'C'
    };

private:
    std::vector<std::string> headwords_;
    std::vector<std::vector<Word>> words_;  // per headword; empty: never looked for
    std::vector<bool> acronym_;
};

// Every term of the glossary, in record order (list item k − 1 is record k).
std::vector<std::string> glossaryTerms(RecordSource& records);

// The terms of the glossary file at `path`, or why they cannot be had (Spanish, short): the
// file is refused as the glossary window refuses it, and an empty file holds no terms.
struct GlossaryTermsRead {
    std::vector<std::string> terms;
    std::string problem;
};
GlossaryTermsRead readGlossaryTerms(const std::filesystem::path& path);

// The matcher of the installed glossary (current folder first, then the data folder), for the
// review window and `vendora-cli quiz --terms` alike. Without a matcher, `problem` says why: the
// glossary is not installed (kGlossaryNotFound) or its file is refused; `path` is the file found.
struct InstalledTermMatcher {
    std::optional<TermMatcher> matcher;
    std::filesystem::path path;
    std::string problem;
};
InstalledTermMatcher installedTermMatcher(const core::DataLocations& locations);

}  // namespace vendora::glossary

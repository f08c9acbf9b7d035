// SPDX-License-Identifier: GPL-3.0-or-later
#include "glossary/GlossarySource.h"

#include "core/Cp1252.h"
#include "core/Trim.h"

#include <cstdio>

namespace vendora::glossary {
namespace {

// The first character of a line that code page 1252 cannot hold, described for the message.
std::optional<std::string> unholdableCharacter(const std::string& line) {
    // If the whole line converts there is nothing to report. Otherwise the line is walked one
    // UTF-8 sequence at a time up to the first character that fails alone.
    if (core::utf8ToCp1252(line)) return std::nullopt;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const std::size_t length = core::utf8SequenceLength(lead);
        const std::string character = line.substr(at, length);
        if (!core::utf8ToCp1252(character)) {
            // A lead byte below 0xC0 is ASCII or a continuation byte, so such a failure means
            // malformed UTF-8 rather than a missing character.
            if (core::utf8Length(character) != 1 || lead < 0xC0)
                return std::string("la línea no es texto UTF-8 válido");
            // The lead byte keeps 5, 4 or 3 bits for sequences of 2, 3 or 4 bytes, and each
            // continuation byte adds 6 bits. C5 91 gives (0x05 << 6) | 0x11 = U+0151.
            char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            for (std::size_t i = 1; i < character.size(); ++i) code = (code << 6) | (character[i] & 0x3F);
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
            return "el carácter «" + character + "» (" + hex + ") no existe en la página de códigos 1252";
        }
        at += length;
    }
    // Reached when the line fails as a whole but no single character fails alone.
    return std::string("la línea no es texto UTF-8 válido");
}

}  // namespace

// `fail` returns the entries read so far together with the problem. `finish` checks only the last
// entry, and it runs when the next "=" line begins and at the end, so each entry is judged once
// complete and reported at its "= Term" line. A term with no definition lines fails there.
GlossarySource readGlossarySource(std::istream& in) {
    GlossarySource source;
    std::string line;
    int lineNumber = 0;
    bool afterBlank = true;  // a definition line must follow its term or another definition line
    const auto fail = [&](int at, std::string text) {
        source.problem = SourceProblem{at, std::move(text)};
        return source;
    };
    const auto finish = [&]() -> std::optional<SourceProblem> {
        if (source.entries.empty()) return std::nullopt;
        const SourceEntry& last = source.entries.back();
        if (const std::string problem = entryProblem(last.entry); !problem.empty())
            return SourceProblem{last.line, problem};
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // Files with CRLF endings leave a '\r' that getline does not remove.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A byte order mark is removed from the first line only.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (const auto bad = unholdableCharacter(line)) return fail(lineNumber, *bad);
        const std::string text = core::trimmed(line, core::kSpacesAndTabs);
        if (text.empty()) {
            afterBlank = true;
            continue;
        }
        if (text.front() == '=') {
            if (const auto problem = finish()) return fail(problem->line, problem->text);
            const std::string term = core::trimmed(text.substr(1), core::kSpacesAndTabs);
            if (term.empty()) return fail(lineNumber, "falta el término después de «=»");
            source.entries.push_back({{term, {}}, lineNumber});
            afterBlank = false;
            continue;
        }
        if (source.entries.empty() || afterBlank)
            return fail(lineNumber, "texto fuera de una entrada: cada entrada empieza con una línea «= Término»");
        std::string& definition = source.entries.back().entry.definition;
        // Definition lines join with one blank: "Precio que" and "cambia." give "Precio que
        // cambia.".
        if (!definition.empty()) definition += ' ';
        definition += text;
    }
    if (const auto problem = finish()) return fail(problem->line, problem->text);
    return source;
}

}  // namespace vendora::glossary

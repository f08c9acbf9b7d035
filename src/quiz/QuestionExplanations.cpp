// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionExplanations.h"

#include "core/CaseFile.h"
#include "core/Cp1252.h"
#include "core/ValueReader.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace vendora::quiz {

namespace {

// Room for every question's explanation with its key, and no more: a larger file is not ours.
constexpr std::uintmax_t kFileLimit = kChapters * kQuestions * (kExplanationBytes + 16);

// "4.2" into chapter 4, question 2; false when the key is anything else.
bool parseKey(std::string_view key, int& chapter, int& question) {
    // The key is split at the first dot, so "4.2.1" fails because "2.1" is not all digits.
    const auto dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    // Each part must be non-empty and consumed entirely by from_chars, so "4a.2" or " 4.2" is
    // rejected.
    const auto whole = [](std::string_view digits, int& value) {
        const char* end = digits.data() + digits.size();
        const auto [at, error] = std::from_chars(digits.data(), end, value);
        return !digits.empty() && error == std::errc() && at == end;
    };
    return whole(key.substr(0, dot), chapter) && whole(key.substr(dot + 1), question);
}

}  // namespace

// Only non-empty explanations get a line, numbered by vector index plus one. The function stops at
// the first bad explanation, leaving the lines already written in `out`.
std::string writeExplanations(std::ostream& out, const std::vector<ChapterTest>& chapters) {
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        for (int q = 1; q <= kQuestions; ++q) {
            const std::string& text = chapters[c].explanation(q);
            if (text.empty()) continue;
            const std::string where = "tema " + std::to_string(c + 1) + ", explicación " + std::to_string(q);
            const auto bytes = core::utf8ToCp1252(text);
            if (!bytes) return where + ": un carácter no cabe en la página de códigos 1252";
            if (bytes->size() > kExplanationBytes)
                return where + ": el texto ocupa " + std::to_string(bytes->size()) + " bytes (máximo " +
                       std::to_string(kExplanationBytes) + ")";
            // A line break inside the text would end its line early.
            if (bytes->find_first_of("\r\n") != std::string::npos) return where + ": el texto tiene un salto de línea";
            // Chapter 4, question 2 is written as "4.2", a tab, the code page 1252 text, then
            // '\n'.
            out << (c + 1) << '.' << q << '\t' << *bytes << '\n';
        }
    }
    return out ? std::string() : std::string("no se pudo escribir el fichero");
}

ChapterExplanations readExplanations(std::istream& in, int chapter) {
    ChapterExplanations result;
    std::string line;
    // The whole file is scanned on every call. When two lines share a key, the later one wins.
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        int c = 0;
        int q = 0;
        if (!parseKey(std::string_view(line).substr(0, tab), c, q) || c != chapter || q < 1 || q > kQuestions) continue;
        std::string_view text = std::string_view(line).substr(tab + 1);
        // Drops the carriage return of a CRLF line end, which getline leaves in place.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // Over-long texts are cut to kExplanationBytes here rather than refused as on writing.
        text = text.substr(0, kExplanationBytes);
        result[static_cast<std::size_t>(q - 1)] = core::withoutControlCharacters(core::cp1252ToUtf8(text));
    }
    return result;
}

ChapterExplanations readExplanations(const std::filesystem::path& file, int chapter) {
    core::ReadResult<std::string> bytes = core::readFileBytes(file, {kFileLimit});
    // Any read failure, including a file over kFileLimit, gives all-empty explanations.
    if (!bytes) return {};
    std::istringstream in(std::move(*bytes), std::ios::binary);
    return readExplanations(in, chapter);
}

}  // namespace vendora::quiz

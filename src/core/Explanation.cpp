// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Explanation.h"

#include <sstream>

namespace vendora::core {
namespace {

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and every other byte starts one, so "ción"
    // counts 4 characters though it is 5 bytes.
    for (const unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::string explanationText(const Explanation& explanation) {
    std::string text;
    for (const std::string& paragraph : explanation) {
        // The separator goes only between paragraphs, so an empty explanation gives an empty text
        // and a single paragraph comes back unchanged.
        if (!text.empty()) text += "\n\n";
        text += paragraph;
    }
    return text;
}

std::vector<std::string> wrapWords(const std::string& paragraph, std::size_t width) {
    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    std::size_t lineLength = 0;
    // Extraction with >> splits at any whitespace, so runs of blanks collapse to one and leading
    // or trailing blanks vanish.
    while (words >> word) {
        const std::size_t wordLength = characterCount(word);
        // The line.empty() test keeps an overlong word from closing an empty line first. At width
        // 10, "una casa" is 8 characters, and adding " roja" would make 13, so "roja" starts a new
        // line.
        if (!line.empty() && lineLength + 1 + wordLength > width) {
            lines.push_back(line);
            line.clear();
            lineLength = 0;
        }
        if (!line.empty()) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += wordLength;
    }
    // An empty or blank-only paragraph yields no lines at all.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void appendExplanation(StyledReport& report, const Explanation& explanation, std::size_t width) {
    if (explanation.empty()) return;
    // The bold state is saved so that the paragraphs go back to the caller's style rather than the
    // heading's bold.
    const bool wasBold = report.style().bold;
    report.endLine();
    report.setBold(true);
    report.print("Explicación:").endLine();
    report.setBold(wasBold);
    bool first = true;
    for (const std::string& paragraph : explanation) {
        // Each later paragraph gets one extra endLine after the previous paragraph's last line,
        // and the first paragraph follows the heading directly.
        if (!first) report.endLine();
        first = false;
        for (const std::string& line : wrapWords(paragraph, width)) report.print(line).endLine();
    }
}

}  // namespace vendora::core

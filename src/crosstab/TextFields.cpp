// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosstab/TextFields.h"

#include "core/Cp1252.h"

namespace vendora::crosstab {
namespace {

// Byte offset of the character `index` (from 0), or the text's size past its end.
std::size_t offsetOf(std::string_view utf8, std::size_t index) {
    // Walks the text one character at a time, moving the offset by the sequence length its lead
    // byte declares; the loop stops early once the offset reaches the end.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && offset < utf8.size(); ++i)
        offset += core::utf8SequenceLength(static_cast<unsigned char>(utf8[offset]));
    // A last sequence cut short could carry the offset past the size; the clamp keeps the result
    // usable as an end for substr.
    return std::min(offset, utf8.size());
}

// ASCII and Latin-1 small letters sit 0x20 above their capitals, so é (0xE9) becomes É (0xC9); ÷
// shares that range but is no letter, and the four letters below have capitals elsewhere.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ except ÷
    switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return c;
    }
}

}  // namespace

std::string characters(std::string_view utf8, std::size_t first, std::size_t count) {
    // A first of 0 is read as 1, so first − 1 below cannot wrap around.
    if (first == 0) first = 1;
    const std::size_t begin = offsetOf(utf8, first - 1);
    // The count is taken inside the rest of the text: "abcdef" with first 2 and count 3 gives
    // begin 1 and end 1 + 3 = 4, that is "bcd".
    const std::size_t end = begin + offsetOf(utf8.substr(begin), count);
    return std::string(utf8.substr(begin, end - begin));
}

std::string leftField(std::string_view utf8, std::size_t width) {
    std::string text = characters(utf8, 1, width);
    // The cut text holds at most `width` characters and gets the blanks it lacks: "abc" in width 5
    // gets two.
    text.append(width - core::utf8Length(text), ' ');
    return text;
}

std::string rightField(std::string_view utf8, std::size_t width) {
    const std::string text = characters(utf8, 1, width);
    return std::string(width - core::utf8Length(text), ' ') + text;
}

std::string upperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = core::utf8SequenceLength(lead);
        if (length == 2 && i + 1 < utf8.size()) {
            // Two-byte sequences are decoded so that upper can map them: five bits of the lead and
            // six of the next byte, so C3 A9 gives 0xE9.
            const char32_t c = (char32_t(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            core::appendUtf8(out, upper(c));
        } else if (length == 1) {
            // A one-byte lead of 0x80 or more is not ASCII and is copied as it is.
            out += static_cast<char>(lead < 0x80 ? upper(lead) : lead);
        } else {
            // Longer sequences are copied unchanged; every letter upper maps lies below 0x800,
            // within two bytes.
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace vendora::crosstab
